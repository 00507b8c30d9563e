#pragma once
#include <QNetworkInformation>
#include <QObject>
#include <QString>

#include <optional>

// The client's view of network reachability, from the platform's network information backend.
// Statuses: -1 unknown, 0 not reachable, 1 reachable over a cellular or other wide-area link,
// 2 reachable over Wi-Fi or Ethernet. Before the first report every field is zero or empty, and the
// request layer sends as usual; after a report of -1 or 0 it sends nothing until 1 or 2 arrives.
class NetInfoManager final : public QObject {
    Q_OBJECT
public:
    // Starts monitoring at once.
    explicit NetInfoManager(QObject* parent = nullptr);

    qint64 netStatus = 0;
    QString netStatusStr;     // "Unknown", "NotReachable", "4g" or "wifi"; null before the first report
    bool hasNet = false;
    bool isWifi = false;

    // Loads the platform's backend (the default one, else any that loads) and follows it; in test
    // mode reports come from the tests only.
    void netStatusWork();
    // "wifi", "lan" for a wide-area route, else "".
    QString curNetStr() const;

    // One status report: sets the fields and posts NFCK_NetWorkChange.
    void reportStatus(qint64 status);
    // Back to the state before any report: requests go out again.
    void clearReport();

    // The report for what the backend says; nothing for Unknown, which counts as no report at all.
    // Local and Site are reachable: the broker may be on this machine or this network.
    static std::optional<qint64> statusFor(QNetworkInformation::Reachability reachability,
                                           QNetworkInformation::TransportMedium medium);
    // Test hook: handles a backend report as if the backend had sent it.
    void injectReachability(QNetworkInformation::Reachability reachability,
                            QNetworkInformation::TransportMedium medium = QNetworkInformation::TransportMedium::Ethernet);

private:
    void backendChanged();
};
