#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class SocketConfigMo;

// The quote feed's front: keeps the transport list of the start-up reply, decides which transport
// is active, moves to the next entry when the active one gives up, and forwards connect and
// subscription calls to the active transport. Main thread only.
class SocketManager final {
public:
    static SocketManager& sharedSocketServe();

    // The transport entries of the start-up reply, in the order received; restarts at the first.
    void setQuoConnMethod(const QVariantList& entries);
    QVariantList quoConnMethod() const { return m_entries; }
    const QList<std::shared_ptr<SocketConfigMo>>& configs() const { return m_configs; }

    void setCurSocketConfig(const std::shared_ptr<SocketConfigMo>& config);
    // Stores the transport type and reconnects, also when the type stays the same.
    void setIsWS(bool isWS);

    bool isWS = false;
    std::shared_ptr<SocketConfigMo> curSocketConfig;
    std::shared_ptr<SocketConfigMo> lastWSConfig;   // the first WebSocket entry of the run (URL source)
    std::shared_ptr<SocketConfigMo> lastRTCConfig;  // the first TCP entry of the run (host and port source)
    qint64 configIdx = 0;

    // Connects the active transport (and cuts the other one).
    static void connectSocket();
    // Failover: makes the next entry current (round robin) and reconnects.
    static void nextSocket();
    // Subscribes the comma-terminated quote keys; every call replaces the whole subscription.
    // An empty text is ignored: clearing goes through stopRTC.
    static void sendRTC(const QString& codes);
    // Sends the last subscription again.
    static void sendLastRTC();
    // Clears the subscription.
    static void stopRTC();
    // Cuts the active transport.
    static void cutOffSocket();

    // Where the TCP feed connects and where the WebSocket feed opens.
    static QString getHost();
    static int getPort();
    static QString getHostUrl();
    // The plain quote token of the current entry, or the stored fallback without one.
    static QString getToken();
    // MD5 of "rtc_<t>_4_<version>".
    static QString socketRTCAuth(qint64 timeMs);

    // The "rtc" message body; the trade token goes only over an encrypted transport.
    static QString rtcJson(const QString& codes, bool encrypted);
    // The common members of every quote and push message: "t", "device", "version", "uuid", "token".
    static QVariantMap baseParams(qint64 timeMs, bool encrypted);

    // Back to the state at program start (tests).
    void resetRunState();

private:
    SocketManager() = default;
    QVariantList m_entries;
    QList<std::shared_ptr<SocketConfigMo>> m_configs;
    QString m_lastCodes;   // the subscription last asked for, handed to a transport taking over
};
