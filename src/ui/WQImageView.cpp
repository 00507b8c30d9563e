#include "ui/WQImageView.h"

#include "foundation/NSString_LTABStr.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/LTTrackingArea.h"

#include <QMouseEvent>
#include <QPointer>

WQImageView::WQImageView(QWidget* parent) : LTBaseIV(parent) {}

void WQImageView::addTrackingArea()
{
    if (m_area) return;
    m_area = new LTTrackingArea(this, QRectF(0, 0, width(), height()),
                                LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::MouseMoved | LTTrackingArea::ActiveInKeyWindow);
    m_area->entered = [this](const QMouseEvent& e) { mouseEntered(e); };
    m_area->exited = [this](const QMouseEvent& e) { mouseExited(e); };
}

void WQImageView::setMouseTip(const QString& text)
{
    m_mouseTip = text;
    if (NSString_LTABStr::lt_notemptyString(text)) {
        addTrackingArea();
    } else if (m_area) {
        // The area may be reporting to us right now (a tip cleared from mouseInAction).
        m_area->retire();
        m_area = nullptr;
    }
}

void WQImageView::mouseEntered(const QMouseEvent& event)
{
    if (NSString_LTABStr::lt_notemptyString(m_mouseTip))
        NSView_SaveImg::showMouseTip(m_mouseTip, NSView_SaveImg::mousePointWithEvent(event));
    if (mouseInAction) mouseInAction();
}

void WQImageView::mouseExited(const QMouseEvent&)
{
    NSView_SaveImg::hideMouseTip();
    if (mouseOutAction) mouseOutAction();
}

void WQImageView::mousePressEvent(QMouseEvent* event)
{
    if (!m_action) {
        LTBaseIV::mousePressEvent(event);
        return;
    }
    event->accept();
    if (m_hasTarget && !m_target) return;
    m_action(this);
}
