#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <unordered_map>

// Delayed calls and timers on the main thread, all driven by Clock.
// A call whose receiver has been destroyed is dropped without running.
class Scheduler final : public QObject {
    Q_OBJECT
public:
    static Scheduler& shared();

    using Id = quint64;

    // Runs fn after `seconds` (0 or less: at the next turn of the loop), unless receiver dies first.
    Id after(QObject* receiver, double seconds, std::function<void()> fn);
    void cancel(Id id);
    bool isPending(Id id) const;

    // The platform's performSelector:withObject:afterDelay: — always adds a pending call,
    // so two calls with different arguments both run.
    Id performAfterDelay(QObject* receiver, const QString& key, const QVariant& arg, double seconds,
                         std::function<void()> fn);
    // Cancels every pending call of receiver with key (and with an equal arg, in the second form).
    void cancelPrevious(QObject* receiver, const QString& key);
    void cancelPrevious(QObject* receiver, const QString& key, const QVariant& arg);
    void cancelAll(QObject* receiver);

    int pendingCount() const { return int(m_entries.size()); }
    // Tests only: forgets every pending call, so a test does not run the calls an earlier test left.
    void dropPendingForTests();

    // Called by Clock when the manual clock moves.
    void runDue(qint64 untilMono);
    void reschedule();

private:
    Scheduler();
    struct Entry {
        Id id = 0;
        qint64 due = 0;
        bool hasReceiver = false;
        QPointer<QObject> receiver;
        QString key;
        QVariant arg;
        std::function<void()> fn;
    };
    using Entries = std::map<std::pair<qint64, Id>, Entry>;
    void fire();
    void runEntry(Entry& e);
    Entries::iterator erase(Entries::iterator it);
    template<typename Pred> void eraseWhere(Pred pred);

    Entries m_entries;  // by due time, then by id
    std::unordered_map<Id, qint64> m_dueOf;  // each pending id's due time: its key in m_entries
    Id m_nextId = 1;
    class QTimer* m_timer = nullptr;
};

// A repeating timer on Clock (the platform's scheduled NSTimer). Stops when destroyed.
class RepeatingTimer final {
public:
    RepeatingTimer() = default;
    ~RepeatingTimer() { stop(); }
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    // Fires every `seconds` while the context object lives; restarts when already running.
    void start(QObject* context, double seconds, std::function<void()> fn);
    void stop();
    bool isActive() const { return m_active; }
    double interval() const { return m_seconds; }

private:
    void arm();
    QPointer<QObject> m_context;
    double m_seconds = 0;
    std::function<void()> m_fn;
    Scheduler::Id m_pending = 0;
    bool m_active = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The main queue: runs fn on the main thread at the next turn of its event loop; callable from any thread.
namespace MainQueue {
void async(std::function<void()> fn);
void async(QObject* context, std::function<void()> fn);
bool isMainThread();
} // namespace MainQueue
