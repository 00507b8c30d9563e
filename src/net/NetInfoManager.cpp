#include "net/NetInfoManager.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QNetworkInformation>

NetInfoManager::NetInfoManager(QObject* parent) : QObject(parent) { netStatusWork(); }

void NetInfoManager::netStatusWork()
{
    if (qEnvironmentVariableIntValue("QV_TEST_MODE") == 1) return;
    if (!QNetworkInformation::loadDefaultBackend() && !QNetworkInformation::load(QNetworkInformation::Feature::Reachability))
        return;
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return;
    auto report = [this, info] {
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Online:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Local: {
            const auto medium = info->transportMedium();
            reportStatus(medium == QNetworkInformation::TransportMedium::Cellular ? 1 : 2);
            break;
        }
        case QNetworkInformation::Reachability::Disconnected: reportStatus(0); break;
        case QNetworkInformation::Reachability::Unknown: reportStatus(-1); break;
        }
    };
    connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    connect(info, &QNetworkInformation::transportMediumChanged, this, report);
    report();
}

void NetInfoManager::reportStatus(qint64 status)
{
    netStatus = status;
    switch (status) {
    case -1: netStatusStr = QStringLiteral("Unknown"); qInfo() << "当前Unknown"; hasNet = false; break;
    case 0: netStatusStr = QStringLiteral("NotReachable"); qInfo() << "当前NotReachable"; hasNet = false; break;
    case 1: qInfo() << "当前设备蜂窝移动网络"; netStatusStr = QStringLiteral("4g"); hasNet = true; break;
    case 2: qInfo() << "当前设备Wi-Fi网络"; netStatusStr = QStringLiteral("wifi"); hasNet = true; break;
    default: break;
    }
    isWifi = netStatus == 2;
    NotificationCenter::defaultCenter().post(NFCK_NetWorkChange);
}
