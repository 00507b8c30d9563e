#pragma once
#include <QVariantMap>

// Push notices: the platform's remote and local notices and the push channel's type-100 messages
// carry one payload, which becomes a desktop notice and the action of its type (expiry, analytics,
// per-type action, then its link as a web window or an in-app link).
class PushNoticeCenter final {
public:
    // Presentation options badge, sound and alert: a notice arriving while active is shown too.
    static constexpr int kPresentAll = 7;

    // The user clicked a notice (its default action): dispatched with "isRemoteAPNS" set.
    static void didReceiveNotificationResponse(const QVariantMap& userInfo);
    // A notice arrives while the client is active; a remote one is dispatched at once (not as a click).
    static int willPresentNotification(const QVariantMap& userInfo, bool fromRemotePush);
    // Picks the payload from the notice's user info and dispatches it.
    static void showClickPushNotice(const QVariantMap& dictionary);
    static void fireBasePushType(qint64 type, const QVariantMap& dic, bool isPush);
    // Shows the payload as a desktop notice whose click comes back to showClickPushNotice.
    static void localPushNotice(const QVariantMap& payload);
    // What the push channel calls for a type-100 message: the notice, then the dispatch of types up to 94.
    static void receivePushChannelNotice(const QVariantMap& payload);

    // The payload of a notice's user info: its "data" when that is JSON text of an object, else the user info.
    static QVariantMap payloadOfUserInfo(const QVariantMap& userInfo);
    // The link a payload opens: "url" when "pcDlgType" is 2, else a non-empty "pushDlgUrl", else "accessUrl".
    static QString linkOfPayload(const QVariantMap& payload);

    // Test hook (remote notices cannot be registered on Linux): delivers a payload as the push channel
    // does, or as a remote notice arriving while the client is active (its payload as JSON text in "data").
    enum class Path { PushChannel, RemoteNotice };
    static void deliverTestPayload(const QVariantMap& payload, Path path);

    // Routes desktop-notice clicks and the push channel's notices here; called once at start-up.
    static void install();

private:
    PushNoticeCenter() = delete;
};
