/*
 * Keeps callbacks by notification name and runs them for each post. addObserver() stores shared
 * entries, and deliver() walks a copy of one name's list, so callbacks may add or remove observers
 * meanwhile. The removal methods mark an entry before erasing it, which is how a delivery in
 * progress learns to skip it.
 */
#include "platform/NotificationCenter.h"

#include "platform/Scheduler.h"

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

// Registering the same owner and name twice keeps both entries, so both callbacks run.
void NotificationCenter::addObserver(QObject* owner, const QString& name, Callback callback)
{
    if (!owner || !callback) return;
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->callback = std::move(callback);
    m_observers[name].push_back(std::move(e));
    if (!m_ownerWatch.contains(owner)) {
        m_ownerWatch.insert(owner, QObject::connect(owner, &QObject::destroyed, [this, owner] {
            // Forgotten here so that a later object at the same address gets a watch of its own.
            m_ownerWatch.remove(owner);
            removeObserver(owner);
        }));
    }
}

void NotificationCenter::removeObserver(QObject* owner)
{
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
        // During destroyed() the QPointer is already null and no longer equals owner, so isNull()
        // is what matches the dying owner's entries.
        for (auto& e : it.value())
            if (e->owner == owner || e->owner.isNull()) e->removed = true;
        std::erase_if(it.value(), [](const auto& e) { return e->removed; });
    }
}

// The watch on owner stays, since it may still observe other names.
void NotificationCenter::removeObserver(QObject* owner, const QString& name)
{
    auto it = m_observers.find(name);
    if (it == m_observers.end()) return;
    for (auto& e : it.value())
        if (e->owner == owner) e->removed = true;
    std::erase_if(it.value(), [](const auto& e) { return e->removed; });
}

int NotificationCenter::observerCount(const QString& name) const
{
    int n = 0;
    for (const auto& e : m_observers.value(name))
        if (!e->removed && e->owner) ++n;
    return n;
}

QStringList NotificationCenter::recordedNames() const
{
    QStringList names;
    for (const auto& n : m_recorded) names << n.name;
    return names;
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    Notification n{name, object, userInfo};
    if (!MainQueue::isMainThread()) {
        MainQueue::async([this, n] { deliver(n); });
        return;
    }
    deliver(n);
}

void NotificationCenter::deliver(const Notification& n)
{
    // Recorded before the lookup, so a post that nobody observes is kept too.
    if (m_recording) m_recorded.append(n);
    auto it = m_observers.find(n.name);
    if (it == m_observers.end()) return;
    // A snapshot: observers added during delivery wait for the next post, and removed ones
    // (their owner destroyed by an earlier callback) are skipped.
    const auto snapshot = it.value();
    for (const auto& e : snapshot) {
        if (e->removed || e->owner.isNull()) continue;
        e->callback(n);
    }
}
