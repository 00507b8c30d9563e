#pragma once
#include "platform/Scheduler.h"

#include <QEasingCurve>
#include <QObject>

#include <functional>

// A short animation of the kit, driven by Clock so that tests step it with the manual clock.
// It belongs to its owner (a child object), runs step(progress) up to 30 times a second with
// progress eased from 0 to 1 (steps of an owner widget in a minimised window are skipped, the last one never),
// calls done once at the end and deletes itself. Deleting it stops it.
class LTAnimation final : public QObject {
    Q_OBJECT
public:
    LTAnimation(QObject* owner, double seconds, QEasingCurve::Type easing, std::function<void(double)> step,
                std::function<void()> done = {});

    // Stops every animation of the owner (their done is not called).
    static void stopAll(QObject* owner);
    static bool isAnimating(const QObject* owner);

private:
    void tick();
    void scheduleTick();

    double m_seconds;
    qint64 m_start;
    QEasingCurve m_curve;
    std::function<void(double)> m_step;
    std::function<void()> m_done;
    Scheduler::Id m_tick = 0;
};
