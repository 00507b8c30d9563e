/*
 * Builds a clickable row from a background with a flat button over it. The index given to
 * setTagIdx() travels as the button's tag, and a click turns the tag back into the index and hands
 * it to menuItemBlock. A tracking area over the whole row switches the background's colour as the
 * pointer enters and leaves. The geometry is worked out once, from the constructor's frame.
 */
#include "ui/LTMenuItem.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "platform/Resources.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTTrackingArea.h"

#include <QPointer>

using namespace NSView_SaveImg;

LTMenuItem::LTMenuItem(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setFrame(this, frame);
    const double w = frame.width(), h = frame.height();
    bg = LTSubBase::subBase();
    bg->setParent(this);
    // A row 30 high gets a background 24 high that starts at 3.
    setFrame(bg, QRectF(0, h / 10, w, h - 2 * h / 10));
    lt_layerRadius(bg, 3, QColor(Qt::transparent));
    // The button's action holds a guarded pointer, so it does nothing once the row is gone; a row
    // without a menuItemBlock ignores clicks too.
    QPointer<LTMenuItem> self(this);
    btn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget* sender) {
        if (self && self->menuItemBlock) self->menuItemBlock(NSView_SaveImg::tag(sender) - LTBaseMenuItem::kTagBase);
    });
    btn->setParent(this);
    btn->setAlignment(kTextAlignLeft);
    btn->setFont(NSFont_LT::lt_autoFont(16));
    NSButton_LTInit::lt_setTitleColor(btn, DayNightThemeManager::sharedData().Medium2_Title());
    setFrame(btn, QRectF(5, h / 10, w - 10, h - 2 * h / 10));
    m_area = new LTTrackingArea(this, QRectF(0, 0, w, h),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    m_area->exited = [this](const QMouseEvent&) { mouseExited(); };
}

void LTMenuItem::setTagIdx(qint64 idx)
{
    tagIdx = idx;
    // The offset must match the one the click handler subtracts, or owners would receive a shifted
    // index.
    NSView_SaveImg::setTag(btn, idx + LTBaseMenuItem::kTagBase);
}

void LTMenuItem::setText(const QString& title)
{
    text = title;
    btn->setTitle(title);
}

void LTMenuItem::configText(const QString& title, const QString& imgName)
{
    btn->setImagePosition(LTPushButton::ImageLeft);
    btn->setImage(Resources::image(imgName, 2.0));
    // The leading space widens the gap to the image. It also ends up in `text`, which reads "
    // Copy" for the title "Copy".
    setText(QStringLiteral(" %1").arg(title));
}

// The colour is read at each entry, so a theme change shows the next time the pointer comes in.
void LTMenuItem::mouseEntered() { lt_layerRadius(bg, 3, DayNightThemeManager::sharedData().Lighter_BG()); }

void LTMenuItem::mouseExited() { lt_layerRadius(bg, 3, QColor(Qt::transparent)); }
