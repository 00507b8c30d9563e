#pragma once
#include "model/QuoteLineReader.h"
#include "net/WebSocketHolder.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWebSocket;

// The quote feed over WebSocket: subscribes with "rtc" text frames, sends a heartbeat every 30 s,
// reads one quote line per binary frame and reopens with a growing delay before failing over.
// Main thread only.
class WQSocketServer final : public QObject {
public:
    static WQSocketServer& sharedSocketServe();
    static bool exists();

    static void connectSocket();
    static void cutOffSocket();
    static void sendRTC(const QString& codes);
    static void stopRTC();
    static void sendLastRTC();

    void startConnectSocket();
    void cut();
    void checkRebindUser();
    void unBindUser() { cut(); }
    // Sends a text frame; while there is no socket the latest text waits and is tried every 2 s.
    void sendMessage(const QString& text);
    void startHeartbeat();
    void heartbeatAction();
    void destoryHeartbeat();
    void socketConnectSuccessConfig();
    void sendData(const QString& line);

    bool conneted = false;
    QString codes;
    // The reopen delay in seconds; 1 at program start.
    qint64 reopenDelay = 1;

    bool hasHeartbeat() const { return m_link.hasHeartbeat(); }
    bool hasSocket() const { return m_link.socket() != nullptr; }
    bool hasPendingMessage() const { return m_link.hasPendingMessage(); }
    // Back to the state at program start (tests).
    void resetRunState();

    static constexpr double kHeartbeatSeconds = 30;
    static constexpr double kOpenTimeoutSeconds = 20;
    static constexpr double kSendRetrySeconds = 2;

private:
    WQSocketServer();
    void onOpened();
    void onEnded(bool failed, const QString& reason);
    void reConnect();

    WebSocketHolder m_link{this};
    bool m_encrypted = false;
    bool m_healthy = false;
    QuoteLineReader m_reader{QuoteLineReader::Transport::WebSocket};
};
