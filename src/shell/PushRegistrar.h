#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Registration for remote notices with the platform's push service. This desktop has none, so a
// registration always ends in the failure callback (on the main queue, as a real service would answer)
// and no device token is ever handed out; the client then works without remote notices.
class PushRegistrar final {
public:
    static bool isAvailable() { return false; }

    static void registerForRemoteNotifications(std::function<void(const QByteArray& deviceToken)> registered,
                                               std::function<void(const QString& error)> failed);

    static inline const QString kUnavailable = QStringLiteral("remote notifications are not available on this system");

private:
    PushRegistrar() = delete;
};
