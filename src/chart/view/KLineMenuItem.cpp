/*
 * Builds one clickable row from two stacked children, a rounded background and a button of the
 * same height over it. The row index travels in the button's tag, so a click reads it back from
 * the sender and passes it to selMenuBlock. Hover and selection share the one background: entering
 * paints the hover colour, leaving restores m_cor, and every colour change goes through
 * paintHighlight, which also records the colour shown.
 */
#include "chart/view/KLineMenuItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/LTTrackingArea.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QPointer>

using namespace NSView_SaveImg;

KLineMenuItem::KLineMenuItem(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setFrame(this, frame);
    const double w = frame.width();
    const double h = frame.height();
    // A row 40 high gives bgy 4 and bgh 32.
    const double bgy = h / 10;
    const double bgh = h - 2 * bgy;
    bg = LTSubBase::subBase();
    bg->setParent(this);
    setFrame(bg, QRectF(0, bgy, w, bgh));
    paintHighlight(QColor(Qt::transparent));
    // The guarded pointer turns a click into nothing once the row is destroyed.
    QPointer<KLineMenuItem> self(this);
    btn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget* sender) {
        if (self && self->selMenuBlock) self->selMenuBlock(int(NSView_SaveImg::tag(sender) - kTagBase));
    });
    btn->setParent(this);
    btn->setAlignment(kTextAlignLeft);
    btn->setFont(NSFont_LT::lt_autoFont(16));
    NSButton_LTInit::lt_setTitleColor(btn, DayNightThemeManager::sharedData().Medium2_Title());
    setFrame(btn, QRectF(5, bgy, w - 10, bgh));
    m_area = new LTTrackingArea(this, QRectF(0, 0, w, h),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    m_area->exited = [this](const QMouseEvent&) { mouseExited(); };
}

void KLineMenuItem::setTagIdx(int idx)
{
    // Row 3 puts 168171 on the button and the click subtracts the base to get 3 again, so the tag,
    // not m_tagIdx, decides what is reported.
    m_tagIdx = idx;
    NSView_SaveImg::setTag(btn, kTagBase + idx);
}

void KLineMenuItem::setText(const QString& text)
{
    m_text = text;
    btn->setTitle(text);
}

void KLineMenuItem::setCor(const QColor& cor)
{
    m_cor = cor;
    paintHighlight(cor.isValid() ? cor : QColor(Qt::transparent));
}

void KLineMenuItem::configText(const QString& text, const QString& imgName)
{
    btn->setImagePosition(LTPushButton::ImageLeft);
    if (!imgName.isEmpty()) btn->setImage(Resources::image(imgName, 2.0));
    // text() returns the string with this space in front.
    setText(QStringLiteral(" ") + text);
}

void KLineMenuItem::mouseEntered() { paintHighlight(DayNightThemeManager::sharedData().Lighter_BG()); }

void KLineMenuItem::mouseExited() { paintHighlight(m_cor.isValid() ? m_cor : QColor(Qt::transparent)); }

void KLineMenuItem::paintHighlight(const QColor& color)
{
    m_shown = color;
    lt_layerRadius(bg, 3, color);
}
