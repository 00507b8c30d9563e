#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// The app-wide notification centre. Delivery is synchronous on the main thread, in registration order;
// a post from another thread is queued to the main thread. An observer goes away with its owner.
class NotificationCenter final {
public:
    using Callback = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    void addObserver(QObject* owner, const QString& name, Callback callback);
    void removeObserver(QObject* owner);
    void removeObserver(QObject* owner, const QString& name);

    void post(const QString& name, const QVariant& object = QVariant(), const QVariantMap& userInfo = {});

    int observerCount(const QString& name) const;

    // Every post, in order, for tests that check which notifications a flow sent.
    void setRecording(bool on) { m_recording = on; if (!on) m_recorded.clear(); }
    const QList<Notification>& recorded() const { return m_recorded; }
    QStringList recordedNames() const;
    void clearRecorded() { m_recorded.clear(); }

private:
    NotificationCenter() = default;
    struct Entry {
        QPointer<QObject> owner;
        Callback callback;
        bool removed = false;
    };
    void deliver(const Notification& n);
    void prune(const QString& name);

    QHash<QString, std::vector<std::shared_ptr<Entry>>> m_observers;
    QHash<QObject*, QMetaObject::Connection> m_ownerWatch;
    bool m_recording = false;
    QList<Notification> m_recorded;
};
