#include "ui/LTBaseScroller.h"

#include "foundation/NSControl_LT.h"
#include "platform/Clock.h"

#include <QPainter>
#include <QStyleOptionSlider>

LTBaseScroller::LTBaseScroller(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    if (orientation == Qt::Vertical) setFixedWidth(int(scrollerWidthForControlSize()));
    else setFixedHeight(int(scrollerWidthForControlSize()));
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
    m_animation.stop();
    m_target = alpha;
    if (seconds <= 0 || m_alpha == alpha) {
        applyAlpha(alpha);
        return;
    }
    m_from = m_alpha;
    m_duration = seconds;
    m_start = Clock::monotonicMs();
    m_animation.start(this, 1.0 / 60.0, [this] {
        const double t = std::clamp((Clock::monotonicMs() - m_start) / (m_duration * 1000.0), 0.0, 1.0);
        applyAlpha(m_from + (m_target - m_from) * t);
        if (t >= 1.0) m_animation.stop();
    });
}

void LTBaseScroller::cancelPendingFade()
{
    if (m_pendingFade) Scheduler::shared().cancel(m_pendingFade);
    m_pendingFade = 0;
}

void LTBaseScroller::fadeOut() { animateTo(0.0, 0.3); }

void LTBaseScroller::mouseEntered()
{
    animateTo(1.0, 0.1);
    cancelPendingFade();
}

void LTBaseScroller::mouseMoved()
{
    m_animation.stop();
    m_target = 1.0;
    applyAlpha(1.0);
}

void LTBaseScroller::mouseExited() { fadeOut(); }

void LTBaseScroller::setFloatValue()
{
    animateTo(1.0, 0.1);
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
    if (knob.isEmpty() || maximum() <= minimum()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = orientation() == Qt::Vertical ? QRectF(knob).adjusted(4, 2, -4, -2) : QRectF(knob).adjusted(2, 4, -2, -4);
    const double radius = std::min(r.width(), r.height()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128, 160));
    p.drawRoundedRect(r, radius, radius);
}
