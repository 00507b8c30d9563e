#include "ui/WQButton.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "platform/Resources.h"
#include "ui/LTTrackingArea.h"

#include <QMouseEvent>
#include <QPointer>

WQButton::WQButton(const QRectF& frame, QWidget* parent) : LTPushButton(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    NSView_SaveImg::lt_makeLayer(this);
    setBordered(false);
    setTitle(QString());
    setBezelStyle(2);
}

LTTrackingArea* WQButton::area()
{
    if (!m_made) {
        m_made = new LTTrackingArea(this, QRectF(0, 0, width(), height()),
                                    LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
        m_made->entered = [this](const QMouseEvent& e) { mouseEntered(e); };
        m_made->exited = [this](const QMouseEvent& e) { mouseExited(e); };
    }
    return m_made;
}

void WQButton::setHasArea(bool has)
{
    if (has && !m_area) {
        m_area = area();
    } else if (!has && m_area) {
        // The area may be reporting to us right now (a tip cleared from mouseInAction).
        m_area->retire();
        m_area = nullptr;
        m_made = nullptr;
    }
}

void WQButton::setMouseTip(const QString& text)
{
    m_mouseTip = text;
    setHasArea(NSString_LTABStr::lt_notemptyString(text));
}

void WQButton::mouseEntered(const QMouseEvent& event)
{
    if (!hasArea()) return;
    mouseInEvent.reset(event.clone());
    QPointer<WQButton> self(this);
    if (mouseInAction) mouseInAction();
    if (!self) return;
    if (NSString_LTABStr::lt_notemptyString(img_in)) setImage(Resources::image(img_in, 2.0));
    if (NSString_LTABStr::lt_notemptyString(m_mouseTip))
        NSView_SaveImg::showMouseTip(m_mouseTip, NSView_SaveImg::mousePointWithEvent(event));
}

void WQButton::mouseExited(const QMouseEvent&)
{
    QPointer<WQButton> self(this);
    if (mouseOutAction) mouseOutAction();
    if (!self) return;
    if (NSString_LTABStr::lt_notemptyString(img_out)) setImage(Resources::image(img_out, 2.0));
    mouseInEvent.reset();
    NSView_SaveImg::hideMouseTip();
}

void WQButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled()) return;
    mouseInEvent.reset(event->clone());
    if (mouseDownAction) mouseDownAction();
}

void WQButton::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
