/*
 * Gives pop-ups their turns through one shared queue. A request either starts at once or waits
 * under its key; while one is up, the queue watches its widget for a hide or a deletion, and
 * either one ends the turn and posts an advance to the event loop. That advance starts waiting
 * entries in order until one really shows. A non-empty m_currentKey marks a running turn.
 */
#include "ui/PopupQueue.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QEvent>
#include <QMetaObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

struct Waiting {
    QString key;
    std::function<QWidget*()> show;
};

class Queue final : public QObject {
public:
    static Queue& shared()
    {
        static Queue* queue = new Queue;   // lives to the end of the process
        return *queue;
    }

    bool present(const QString& key, std::function<QWidget*()> show, bool next)
    {
        if (!m_currentKey.isEmpty() && !m_current) endTurn();   // deleted under us
        if (!m_currentKey.isEmpty() && key == m_currentKey) {
            if (show) show();
            return true;
        }
        for (Waiting& w : m_waiting)
            if (w.key == key) {
                // The newer callback takes over but the place in line stays, so a key waits at
                // most once.
                w.show = std::move(show);
                return false;
            }
        // Nothing is ahead, so it starts at once. A show that yields no visible widget returns
        // false here and isn't put in the queue.
        if (m_currentKey.isEmpty() && m_waiting.isEmpty()) return start({key, std::move(show)});
        // With A on screen and B, C waiting, D asked for as next gives D, B, C; otherwise B, C, D.
        if (next) m_waiting.prepend({key, std::move(show)});
        else m_waiting.append({key, std::move(show)});
        // Between two turns: the ones waiting longer go first.
        if (m_currentKey.isEmpty()) queueAdvance();
        return false;
    }

    void withdraw(const QString& key)
    {
        m_waiting.removeIf([&](const Waiting& w) { return w.key == key; });
    }

    bool isWaiting(const QString& key) const
    {
        return std::any_of(m_waiting.cbegin(), m_waiting.cend(), [&](const Waiting& w) { return w.key == key; });
    }

    QString onScreen() const { return m_current ? m_currentKey : QString(); }

    void reset()
    {
        m_waiting.clear();
        // Clears the turn without posting an advance, as there is nothing left to start.
        forgetCurrent();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A minimised window is hidden by the desktop but still open: only our own hiding counts.
        if (watched == m_current.data() && event->type() == QEvent::Hide && !event->spontaneous() && !m_current->isVisible()) {
            endTurn();
        }
        return false;
    }

private:
    Queue()
    {
        // The pop-ups belong to the user who leaves; the windows hide themselves.
        NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { reset(); });
    }

    bool start(const Waiting& w)
    {
        QWidget* shown = w.show ? w.show() : nullptr;
        // A pop-up may decline its turn by returning null or a hidden widget. No turn is recorded
        // then, and the advance loop moves on to the next entry.
        if (!shown || !shown->isVisible()) return false;
        m_current = shown;
        m_currentKey = w.key;
        shown->installEventFilter(this);
        m_destroyed = connect(shown, &QObject::destroyed, this, [this] { endTurn(); });
        return true;
    }

    void forgetCurrent()
    {
        // The filter and the destroyed connection go together, so a later hide or deletion of this
        // widget can't end the turn of the one after it.
        if (m_current) m_current->removeEventFilter(this);
        disconnect(m_destroyed);
        m_current = nullptr;
        m_currentKey.clear();
    }

    // The next one shows from the event loop, after whatever closed this one has finished.
    void endTurn()
    {
        forgetCurrent();
        queueAdvance();
    }

    void queueAdvance()
    {
        // Several endings before the event loop runs share one posted advance.
        if (m_advanceQueued) return;
        m_advanceQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before the loop, so an advance asked for while a show callback runs is
            // posted and not lost.
            m_advanceQueued = false;
            while (m_currentKey.isEmpty() && !m_waiting.isEmpty()) start(m_waiting.takeFirst());
        }, Qt::QueuedConnection);
    }

    QPointer<QWidget> m_current;
    QString m_currentKey;
    QMetaObject::Connection m_destroyed;
    QList<Waiting> m_waiting;
    bool m_advanceQueued = false;
};

} // namespace

namespace PopupQueue {

bool present(const QString& key, std::function<QWidget*()> show, bool next) { return Queue::shared().present(key, std::move(show), next); }
void withdraw(const QString& key) { Queue::shared().withdraw(key); }
bool isWaiting(const QString& key) { return Queue::shared().isWaiting(key); }
QString onScreen() { return Queue::shared().onScreen(); }
void reset() { Queue::shared().reset(); }

} // namespace PopupQueue
