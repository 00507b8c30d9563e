/*
 * Fades a scroll bar in and out by stepping its opacity on the shared scheduler, and paints only
 * its knob. Pointer events and value changes choose a target opacity, and animateTo starts a chain
 * in which each frame schedules the next until the end time. A separate delayed call starts the
 * fade-out after scrolling. At most one frame call and one delayed call are outstanding, and their
 * ids are zero when none is.
 */
#include "ui/LTBaseScroller.h"

#include "foundation/NSControl_LT.h"
#include "platform/Clock.h"
#include "ui/AnimationGate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <QStyleOptionSlider>

LTBaseScroller::LTBaseScroller(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    if (orientation == Qt::Vertical) setFixedWidth(int(scrollerWidthForControlSize()));
    else setFixedHeight(int(scrollerWidthForControlSize()));
    // Without tracking, moves with no button pressed would not reach mouseMoveEvent.
    setMouseTracking(true);
    applyAlpha(0);
    connect(this, &QScrollBar::valueChanged, this, [this] { setFloatValue(); });
}

void LTBaseScroller::applyAlpha(double alpha)
{
    m_alpha = alpha;
    NSControl_LT::setAlpha(this, alpha);
}

void LTBaseScroller::animateTo(double alpha, double seconds)
{
    // While the bar is kept shown, every requested fade, including a fade-out, becomes a fade to
    // full opacity.
    if (m_staysShown) alpha = 1.0;
    stopAnimation();
    m_target = alpha;
    if (seconds <= 0 || m_alpha == alpha) {
        applyAlpha(alpha);
        return;
    }
    // Starts from the opacity reached so far, so reversing a fade halfway causes no jump.
    m_from = m_alpha;
    m_duration = seconds;
    m_start = Clock::monotonicMs();
    nextFrame();
}

// One frame of the fade, the next one a frame later, the last one exactly at its end; the frames
// of a fade nobody sees are skipped, its end always lands.
void LTBaseScroller::nextFrame()
{
    const qint64 end = m_start + qint64(std::llround(m_duration * 1000.0));
    const qint64 now = Clock::monotonicMs();
    const double t = std::clamp((now - m_start) / (m_duration * 1000.0), 0.0, 1.0);
    if (now >= end) {
        m_frameCall = 0;
        applyAlpha(m_target);
        return;
    }
    // A fade from 1 to 0 over 0.3 s stands at 0.5 after 150 ms. The first call has t = 0 and would
    // change nothing, so it only schedules.
    if (t > 0 && AnimationGate::canPaint(this)) applyAlpha(m_from + (m_target - m_from) * t);
    const qint64 frame = qint64(AnimationGate::kFrameSeconds * 1000.0);
    // With a 33 ms frame and 60 ms left, it waits the whole 60 ms instead of adding a step 27 ms
    // before the end.
    const qint64 wait = end - now < 2 * frame ? end - now : frame;  // no two frames closer than one
    m_frameCall = Scheduler::shared().after(this, wait / 1000.0, [this] { nextFrame(); });
}

void LTBaseScroller::stopAnimation()
{
    if (m_frameCall) Scheduler::shared().cancel(m_frameCall);
    m_frameCall = 0;
}

void LTBaseScroller::cancelPendingFade()
{
    if (m_pendingFade) Scheduler::shared().cancel(m_pendingFade);
    m_pendingFade = 0;
}

void LTBaseScroller::fadeOut() { animateTo(0.0, 0.3); }

void LTBaseScroller::setStaysShown(bool staysShown)
{
    m_staysShown = staysShown;
    if (!staysShown) return;
    // Both calls are cancelled first, or a frame already scheduled could lower the opacity again.
    stopAnimation();
    cancelPendingFade();
    m_target = 1.0;
    applyAlpha(1.0);
}

void LTBaseScroller::mouseEntered()
{
    animateTo(1.0, 0.1);
    // A fade left over from an earlier scroll must not hide the bar under the pointer.
    cancelPendingFade();
}

void LTBaseScroller::mouseMoved()
{
    // Movement shows the bar at once instead of waiting for a running fade to finish.
    stopAnimation();
    m_target = 1.0;
    applyAlpha(1.0);
}

void LTBaseScroller::mouseExited() { fadeOut(); }

void LTBaseScroller::setFloatValue()
{
    animateTo(1.0, 0.1);
    // Each value change restarts the 1.5 s wait, so the bar stays up during continuous scrolling.
    cancelPendingFade();
    m_pendingFade = Scheduler::shared().after(this, 1.5, [this] {
        m_pendingFade = 0;
        // The pointer resting on the scroller keeps it visible until it leaves.
        if (!m_pointerInside) fadeOut();
    });
}

void LTBaseScroller::enterEvent(QEnterEvent* event)
{
    QScrollBar::enterEvent(event);
    m_pointerInside = true;
    mouseEntered();
}

void LTBaseScroller::leaveEvent(QEvent* event)
{
    QScrollBar::leaveEvent(event);
    m_pointerInside = false;
    mouseExited();
}

void LTBaseScroller::mouseMoveEvent(QMouseEvent* event)
{
    QScrollBar::mouseMoveEvent(event);
    mouseMoved();
}

void LTBaseScroller::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // Nothing is drawn when there is no range to scroll.
    if (knob.isEmpty() || maximum() <= minimum()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The knob is inset by 4 on each long side: 15 wide is drawn 7 wide, with a corner radius of
    // 3.5.
    const QRectF r = orientation() == Qt::Vertical ? QRectF(knob).adjusted(4, 2, -4, -2) : QRectF(knob).adjusted(2, 4, -2, -4);
    const double radius = std::min(r.width(), r.height()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128, 160));
    p.drawRoundedRect(r, radius, radius);
}
