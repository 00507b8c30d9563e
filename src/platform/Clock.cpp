#include "platform/Clock.h"

#include "platform/Scheduler.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {
bool g_manual = false;
qint64 g_manualNow = 0;

QElapsedTimer& monotonic()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t;
}
} // namespace

namespace Clock {

qint64 nowMs()
{
    return g_manual ? g_manualNow : QDateTime::currentMSecsSinceEpoch();
}

qint64 monotonicMs()
{
    return g_manual ? g_manualNow : monotonic().elapsed();
}

void useManualClock(qint64 startMs)
{
    g_manual = true;
    g_manualNow = startMs;
    Scheduler::shared().reschedule();
}

void useSystemClock()
{
    g_manual = false;
    Scheduler::shared().reschedule();
}

bool isManual() { return g_manual; }

void setManualNow(qint64 ms)
{
    if (g_manual && ms > g_manualNow) g_manualNow = ms;
}

void advance(qint64 ms)
{
    if (!g_manual) return;
    const qint64 target = g_manualNow + qMax<qint64>(0, ms);
    Scheduler::shared().runDue(target);
    g_manualNow = target;
}

} // namespace Clock
