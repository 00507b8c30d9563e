#include "ui/LTAnimation.h"

#include "platform/Clock.h"
#include "ui/AnimationGate.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

LTAnimation::LTAnimation(QObject* owner, double seconds, QEasingCurve::Type easing, std::function<void(double)> step,
                         std::function<void()> done)
    : QObject(owner), m_seconds(seconds), m_start(Clock::monotonicMs()), m_curve(easing), m_step(std::move(step)),
      m_done(std::move(done))
{
    setObjectName(QStringLiteral("lt_animation"));
    if (m_seconds <= 0) {
        // Nothing to animate: land at once, and go away on the next turn of the loop.
        if (m_step) m_step(1.0);
        auto doneNow = std::move(m_done);
        m_done = nullptr;
        m_step = nullptr;
        deleteLater();
        if (doneNow) doneNow();
        return;
    }
    scheduleTick();
}

void LTAnimation::scheduleTick()
{
    // A frame later, or at the end exactly when less than two frames are left, so the last step
    // lands on time and no two steps come closer than a frame.
    const qint64 end = m_start + qint64(std::llround(m_seconds * 1000.0));
    const qint64 frame = qint64(AnimationGate::kFrameSeconds * 1000.0);
    const qint64 left = std::max<qint64>(0, end - Clock::monotonicMs());
    const qint64 wait = left < 2 * frame ? left : frame;
    m_tick = Scheduler::shared().after(this, wait / 1000.0, [this] {
        m_tick = 0;
        tick();
    });
}

void LTAnimation::tick()
{
    const double t = std::clamp((Clock::monotonicMs() - m_start) / (m_seconds * 1000.0), 0.0, 1.0);
    if (t < 1.0) {
        // The steps of a minimised window are skipped; the last one always lands. (A hidden widget
        // or a window not exposed yet keeps them: Qt draws nothing there, and what follows the
        // widget's frame stays current.)
        const auto* widget = qobject_cast<const QWidget*>(parent());
        if (m_step && !(widget && widget->window()->isMinimized())) m_step(m_curve.valueForProgress(t));
        scheduleTick();
        return;
    }
    if (m_step) m_step(m_curve.valueForProgress(t));
    auto done = std::move(m_done);
    m_done = nullptr;
    m_step = nullptr;
    deleteLater();
    if (done) done();
}

void LTAnimation::stopAll(QObject* owner)
{
    if (!owner) return;
    for (LTAnimation* a : owner->findChildren<LTAnimation*>(QString(), Qt::FindDirectChildrenOnly)) {
        a->m_step = nullptr;
        a->m_done = nullptr;
        Scheduler::shared().cancel(a->m_tick);
        a->m_tick = 0;
        a->setParent(nullptr);
        a->deleteLater();
    }
}

bool LTAnimation::isAnimating(const QObject* owner)
{
    if (!owner) return false;
    for (LTAnimation* a : owner->findChildren<LTAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        if (a->m_step) return true;
    return false;
}
