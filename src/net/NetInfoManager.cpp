#include "net/NetInfoManager.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>

NetInfoManager::NetInfoManager(QObject* parent) : QObject(parent) { netStatusWork(); }

void NetInfoManager::netStatusWork()
{
    if (qEnvironmentVariableIntValue("QV_TEST_MODE") == 1) return;
    bool loaded = QNetworkInformation::loadDefaultBackend();
    for (const QString& name : QNetworkInformation::availableBackends()) {
        if (loaded) break;
        loaded = QNetworkInformation::loadBackendByName(name);
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!loaded || !info) {
        qInfo() << "reachability: no backend; requests are sent without a reachability check";
        return;
    }
    connect(info, &QNetworkInformation::reachabilityChanged, this, &NetInfoManager::backendChanged);
    connect(info, &QNetworkInformation::transportMediumChanged, this, &NetInfoManager::backendChanged);
    backendChanged();
    qInfo().noquote() << QStringLiteral("curNetStr====%1").arg(curNetStr());
}

QString NetInfoManager::curNetStr() const
{
    if (isWifi) return QStringLiteral("wifi");
    if (netStatus == 1) return QStringLiteral("lan");
    return QString();
}

std::optional<qint64> NetInfoManager::statusFor(QNetworkInformation::Reachability reachability,
                                                QNetworkInformation::TransportMedium medium)
{
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    switch (reachability) {
    case R::Unknown: return std::nullopt;
    case R::Disconnected: return 0;
    case R::Local:
    case R::Site:
    case R::Online: return (medium == M::Cellular || medium == M::Bluetooth) ? 1 : 2;
    }
    return std::nullopt;
}

void NetInfoManager::injectReachability(QNetworkInformation::Reachability reachability,
                                        QNetworkInformation::TransportMedium medium)
{
    const auto status = statusFor(reachability, medium);
    if (status) reportStatus(*status);
    else clearReport();
}

void NetInfoManager::backendChanged()
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info) injectReachability(info->reachability(), info->transportMedium());
}

void NetInfoManager::reportStatus(qint64 status)
{
    netStatus = status;
    switch (status) {
    case -1:
        netStatusStr = QStringLiteral("Unknown");
        qInfo() << "当前Unknown";
        hasNet = false;
        break;
    case 0:
        netStatusStr = QStringLiteral("NotReachable");
        qInfo() << "当前NotReachable";
        hasNet = false;
        break;
    case 1:
        qInfo() << "当前设备蜂窝移动网络";
        netStatusStr = QStringLiteral("4g");
        hasNet = true;
        break;
    case 2:
        qInfo() << "当前设备Wi-Fi网络";
        netStatusStr = QStringLiteral("wifi");
        hasNet = true;
        break;
    default: break;
    }
    isWifi = netStatus == 2;
    NotificationCenter::defaultCenter().post(NFCK_NetWorkChange);
}

void NetInfoManager::clearReport()
{
    netStatus = 0;
    netStatusStr = QString();
    hasNet = false;
    isWifi = false;
    NotificationCenter::defaultCenter().post(NFCK_NetWorkChange);
}
