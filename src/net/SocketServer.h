#pragma once
#include "net/QuoteTcpConnection.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

class QThread;

// The quote feed over TCP: authenticates with "connect", subscribes with "rtc", keeps the
// connection alive with a heartbeat, hands every quote line to the hub and retries with a growing
// delay before failing over. The socket runs on the "socketQueue" thread; every decision and
// every hand-over to the hub is made here, on the main thread.
class SocketServer final : public QObject {
public:
    static SocketServer& sharedSocketServe();
    // Whether the instance has been created (the cut of a transport never used creates nothing).
    static bool exists();

    static void connectSocket();
    // Cuts the connection, an attempt being set up and a pending retry.
    static void cutOffSocket();
    // Stores the key set (without keys of records that have no codes) and sends it when connected.
    static void sendRTC(const QString& codes);
    static void stopRTC();
    static void sendLastRTC();
    static void sendConnect();

    void startConnectSocket();
    void addHeartBeatTimer(double seconds);
    void clearHeartBeatTimer();
    void sendHeartbeat();
    void sendMessage(const QString& text);

    // What the feed does with one control reply (each frame that is not a quote line); open so that
    // the fuzzing build can hand it replies without a connection.
    void receiveControl(const QVariantMap& reply) { onControl(reply); }

    // The "connect" message body; the trade token goes only over TLS.
    static QString connectJson(bool encrypted);

    bool conneted = false;
    bool userDisConnect = false;
    int connectNum = 0;
    QString codes;

    bool hasHeartbeat() const { return m_heartbeat.isActive(); }
    bool isConnecting() const { return m_phase == Phase::Connecting; }
    // Back to the state at program start (tests).
    void resetRunState();
    // Ends the socket thread; at application exit.
    static void stopThread();

    static constexpr double kHeartbeatSeconds = 60;
    static constexpr int kRetriesBeforeFailover = 6;
    // The connect and, over TLS, the handshake must end within this; a server that never answers
    // (or answers a TLS hello in plain TCP) is a failed attempt, retried and failed over like a drop.
    static constexpr double kConnectTimeoutSeconds = 10;

private:
    SocketServer();
    ~SocketServer() override;
    enum class Phase { Idle, Connecting, Connected };

    void cut();
    void openConnection();
    void retryLater(std::function<void()> step);
    // Counts one consecutive failure; false when the run of failures has ended in a failover.
    bool countFailure();
    void onConnected(quint64 attempt);
    void onConnectTimeout(quint64 attempt);
    void onDisconnected(quint64 attempt, const QString& reason);
    void onFrames(quint64 attempt, const std::vector<QuoteTcpConnection::Frame>& frames);
    void onControl(const QVariantMap& reply);
    void markHealthy();
    void write(const QString& text);

    QThread* m_thread = nullptr;
    QuoteTcpConnection* m_connection = nullptr;
    Phase m_phase = Phase::Idle;
    quint64 m_attempt = 0;
    bool m_encrypted = false;
    bool m_healthy = false;          // this connection has stayed up or delivered a quote
    Scheduler::Id m_retry = 0;
    Scheduler::Id m_healthyAfter = 0;
    Scheduler::Id m_connectDeadline = 0;
    RepeatingTimer m_heartbeat;
};
