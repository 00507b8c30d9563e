#pragma once
#include <QObject>
#include <QString>

// The client's view of network reachability. Each status report sets the fields and posts
// NFCK_NetWorkChange. Statuses: -1 unknown, 0 not reachable, 1 wide-area link, 2 Wi-Fi or Ethernet.
class NetInfoManager final : public QObject {
    Q_OBJECT
public:
    explicit NetInfoManager(QObject* parent = nullptr);

    qint64 netStatus = 0;
    QString netStatusStr;  // "Unknown", "NotReachable", "4g" or "wifi"; null before the first report
    bool hasNet = false;
    bool isWifi = false;

    // Starts following the system's reachability (not in test mode, where reports come from tests).
    void netStatusWork();
    // Applies one status report.
    void reportStatus(qint64 status);
};
