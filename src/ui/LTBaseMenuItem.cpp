/*
 * Draws one menu row as a title button over a coloured plate and reports clicks by index. The
 * plate's colour follows two inputs, selection and hover: entering shows the hover colour, and
 * leaving returns to the colour of the selection state. The owner sets the tag before clicks can
 * be decoded, and sets colours before the selection, because changing a colour field repaints
 * nothing.
 */
#include "ui/LTBaseMenuItem.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTTrackingArea.h"

#include <QPointer>

using namespace NSView_SaveImg;

LTBaseMenuItem::LTBaseMenuItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const auto& t = DayNightThemeManager::sharedData();
    bgColor = t.Line_BG();
    selColor = t.Lighter_BG();
    mouseColor = t.Lighter_BG();
    // Must be set before createView, which gives this colour to the button's title.
    titColor = t.Medium2_Title();
    createView();
}

void LTBaseMenuItem::createView()
{
    // The size is read once here for the plate, button and hover area, so the row must be
    // constructed with its final frame.
    m_w = lt_w(this);
    m_h = lt_h(this);
    bg = LTSubBase::subBase();
    bg->setParent(this);
    setFrame(bg, QRectF(0, 0, m_w, m_h));
    paintPlate(QColor(Qt::transparent));
    QPointer<LTBaseMenuItem> self(this);
    btn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget* sender) {
        auto* b = qobject_cast<LTPushButton*>(sender);
        // Takes the index back out of the button's tag: 369170 - 369168 reports row 2.
        if (self && b && self->menuItemBlock) self->menuItemBlock(NSView_SaveImg::tag(b) - kTagBase);
    });
    btn->setParent(this);
    btn->setAlignment(kTextAlignLeft);
    btn->setFont(NSFont_LT::lt_autoFont(16));
    NSButton_LTInit::lt_setTitleColor(btn, titColor);
    setFrame(btn, QRectF(5, 0, m_w - 10, m_h));
    addTrackingArea();
}

void LTBaseMenuItem::addTrackingArea()
{
    m_area = new LTTrackingArea(this, QRectF(0, 0, m_w, m_h),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    m_area->exited = [this](const QMouseEvent&) { mouseExited(); };
}

void LTBaseMenuItem::paintPlate(const QColor& color)
{
    m_plate = color;
    lt_layerRadius(bg, 3, color);
}

void LTBaseMenuItem::setTagIdx(qint64 idx)
{
    tagIdx = idx;
    NSView_SaveImg::setTag(btn, idx + kTagBase);
}

void LTBaseMenuItem::setText(const QString& title)
{
    text = title;
    btn->setTitle(title);
}

void LTBaseMenuItem::setAbs(const LTAttributedString& title)
{
    abs = title;
    btn->setAttributedTitle(title);
}

void LTBaseMenuItem::configText(const QString& title, const QString& imgName)
{
    btn->setImagePosition(LTPushButton::ImageLeft);
    btn->setImage(Resources::image(imgName, 2.0));
    // The leading space separates the title from the image on its left, and it is stored in text
    // as well.
    setText(QStringLiteral(" %1").arg(title));
}

void LTBaseMenuItem::setIsSelected(bool selected)
{
    isSelected = selected;
    paintPlate(selected ? selColor : bgColor);
}

void LTBaseMenuItem::mouseEntered() { paintPlate(mouseColor); }

// Hovering never touches isSelected, so a selected row gets its colour back here.
void LTBaseMenuItem::mouseExited() { paintPlate(isSelected ? selColor : bgColor); }

void LTBaseMenuItem::changeThemeColor()
{
    // Used as a repaint from the current colours; a hovered row loses its hover colour until the
    // next entry.
    mouseExited();
    NSButton_LTInit::lt_setTitleColor(btn, titColor);
}
