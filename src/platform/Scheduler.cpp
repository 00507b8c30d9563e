/*
 * Runs delayed calls in order of due time from one single-shot timer, which reschedule() sets for
 * the earliest entry. Under the real clock the timer calls fire(); under the manual clock it stays
 * stopped, and runDue() steps the time and runs the calls. m_entries and m_dueOf must hold the
 * same ids, so each addition or removal touches both. RepeatingTimer builds on this with one
 * pending call at a time, while MainQueue posts straight to Qt's event loop.
 */
#include "platform/Scheduler.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cmath>

Scheduler& Scheduler::shared()
{
    static Scheduler* s = new Scheduler();  // lives for the whole run
    return *s;
}

Scheduler::Scheduler()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Scheduler::fire);
}

Scheduler::Id Scheduler::after(QObject* receiver, double seconds, std::function<void()> fn)
{
    return performAfterDelay(receiver, QString(), QVariant(), seconds, std::move(fn));
}

Scheduler::Id Scheduler::performAfterDelay(QObject* receiver, const QString& key, const QVariant& arg,
                                           double seconds, std::function<void()> fn)
{
    Entry e;
    e.id = m_nextId++;
    // A negative, NaN or infinite delay becomes 0; others are rounded to whole milliseconds, so
    // 1.2346 s gives 1235.
    const double ms = std::isfinite(seconds) ? std::max(0.0, seconds * 1000.0) : 0.0;
    e.due = Clock::monotonicMs() + qint64(std::llround(ms));
    // Tells a call made without a receiver, which still runs, from one whose receiver has died and
    // left the pointer null.
    e.hasReceiver = receiver != nullptr;
    e.receiver = receiver;
    e.key = key;
    e.arg = arg;
    e.fn = std::move(fn);
    const Id id = e.id;
    m_dueOf.emplace(id, e.due);
    // Ids grow, so calls due in the same millisecond run in the order they were added.
    m_entries.emplace(std::make_pair(e.due, e.id), std::move(e));
    reschedule();
    return id;
}

Scheduler::Entries::iterator Scheduler::erase(Entries::iterator it)
{
    m_dueOf.erase(it->second.id);
    return m_entries.erase(it);
}

template<typename Pred>
void Scheduler::eraseWhere(Pred pred)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) it = pred(it->second) ? erase(it) : std::next(it);
}

// An id that has already run or been cancelled is not found, and nothing changes.
void Scheduler::cancel(Id id)
{
    const auto due = m_dueOf.find(id);
    if (due == m_dueOf.end()) return;
    m_entries.erase(std::make_pair(due->second, id));
    m_dueOf.erase(due);
    reschedule();
}

bool Scheduler::isPending(Id id) const { return m_dueOf.contains(id); }

void Scheduler::cancelPrevious(QObject* receiver, const QString& key)
{
    eraseWhere([&](const Entry& e) { return e.hasReceiver && e.receiver == receiver && e.key == key; });
    reschedule();
}

void Scheduler::cancelPrevious(QObject* receiver, const QString& key, const QVariant& arg)
{
    eraseWhere([&](const Entry& e) { return e.hasReceiver && e.receiver == receiver && e.key == key && e.arg == arg; });
    reschedule();
}

void Scheduler::cancelAll(QObject* receiver)
{
    eraseWhere([&](const Entry& e) { return e.hasReceiver && e.receiver == receiver; });
    reschedule();
}

void Scheduler::dropPendingForTests()
{
    m_entries.clear();
    m_dueOf.clear();
    reschedule();
}

void Scheduler::runEntry(Entry& e)
{
    if (e.hasReceiver && !e.receiver) return;  // receiver died: the call is dropped
    if (e.fn) e.fn();
}

// With calls due at 100 and 250 and untilMono 300, a call added at 100 for 50 ms later runs at
// 150, before the one at 250.
void Scheduler::runDue(qint64 untilMono)
{
    // Under the manual clock: step time to each due call in order, so calls scheduled while running
    // inside the window also run at their own due time.
    while (!m_entries.empty()) {
        auto it = m_entries.begin();
        if (it->first.first > untilMono) break;
        Entry e = std::move(it->second);
        // The move leaves the numeric id in place, and erase() still reads it.
        erase(it);
        Clock::setManualNow(e.due);
        runEntry(e);
    }
    reschedule();
}

void Scheduler::fire()
{
    if (Clock::isManual()) return;
    const qint64 now = Clock::monotonicMs();
    // Run only what is due now; calls added while running wait for the next turn.
    std::vector<Entry> due;
    while (!m_entries.empty() && m_entries.begin()->first.first <= now) {
        due.push_back(std::move(m_entries.begin()->second));
        erase(m_entries.begin());
    }
    for (auto& e : due) runEntry(e);
    reschedule();
}

void Scheduler::reschedule()
{
    if (Clock::isManual() || m_entries.empty()) {
        m_timer->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, m_entries.begin()->first.first - Clock::monotonicMs());
    // The cap keeps the wait within int. For a call due in 30 hours the timer wakes after 24,
    // fire() finds nothing due, and the timer is set for the other 6.
    m_timer->start(int(std::min<qint64>(wait, 24LL * 3600 * 1000)));
}

// ---------------------------------------------------------------- RepeatingTimer

void RepeatingTimer::start(QObject* context, double seconds, std::function<void()> fn)
{
    stop();
    m_context = context;
    m_seconds = seconds;
    m_fn = std::move(fn);
    m_active = true;
    arm();
}

void RepeatingTimer::stop()
{
    if (m_pending) Scheduler::shared().cancel(m_pending);
    m_pending = 0;
    m_active = false;
}

void RepeatingTimer::arm()
{
    std::weak_ptr<int> alive = m_alive;
    m_pending = Scheduler::shared().after(m_context, m_seconds, [this, alive] {
        // stop() cannot recall a call that fire() has already taken out of the queue, so the
        // timer's life is checked before its members are used.
        if (alive.expired() || !m_active) return;
        m_pending = 0;
        arm();  // re-arm first, so the callback may stop the timer
        // A copy, because the callback may call start(), which replaces m_fn, or destroy the
        // timer.
        auto fn = m_fn;
        if (fn) fn();
    });
}

// ---------------------------------------------------------------- MainQueue

namespace MainQueue {

bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void async(std::function<void()> fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void async(QObject* context, std::function<void()> fn)
{
    if (!context) return;
    // Qt drops the queued call if context is destroyed before it runs.
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

} // namespace MainQueue
