#pragma once
#include "net/WebSocketHolder.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWebSocket;

// The account push channel: a WebSocket bound to the logged-in user with a signed "connect"
// message, a 30 s heartbeat, reopening after failures without limit, and the message types turned
// into the notifications of the screens that reload. Main thread only.
class WQSocketPushServer final : public QObject {
public:
    static WQSocketPushServer& sharedSocketServe();
    static bool exists();

    // Opens the channel for the logged-in user (nothing while logged out or already open).
    static void connectSocket();
    // Closes the channel and resets the reopen delay.
    static void cutOffSocket();
    // The bind message and its signature.
    static QString rtcUserJson();
    static QString socketAuth(qint64 timeMs);

    void startConnectSocket();
    void cut();
    void unBindUser() { cut(); }
    void bindUser();
    // Sends a text frame; while there is no socket the latest text waits and is tried every second.
    void sendMessage(const QString& text);
    void startHeartbeat();
    void heartbeatAction();
    void destoryHeartbeat();
    // One received frame: the message handling.
    void analyticData(const QString& text);
    // Hands a notice (type 100) to the push-notice dispatcher.
    void reustWithDic(const QVariantMap& payload, qint64 sendType);
    // The dispatcher notices go to, on the main queue; the shell registers it at start-up. Without
    // one a notice is dropped.
    using NoticeSink = std::function<void(const QVariantMap& payload)>;
    static void setNoticeSink(NoticeSink sink);

    bool conneted = false;
    // The reopen delay in seconds; 1 at program start.
    qint64 reopenDelay = 1;

    bool hasHeartbeat() const { return m_link.hasHeartbeat(); }
    bool hasSocket() const { return m_link.socket() != nullptr; }
    // Back to the state at program start (tests).
    void resetRunState();

    static constexpr double kHeartbeatSeconds = 30;
    static constexpr double kOpenTimeoutSeconds = 60;
    static constexpr double kSendRetrySeconds = 1;

private:
    WQSocketPushServer();
    void onOpened();
    void onEnded(const QString& reason);
    void reConnect();
    bool encrypted() const;

    WebSocketHolder m_link{this};
};
