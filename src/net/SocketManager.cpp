#include "net/SocketManager.h"

#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "net/SocketConfigMo.h"
#include "net/SocketServer.h"
#include "net/WQSocketServer.h"
#include "platform/DeploySettings.h"
#include "platform/Clock.h"

#include <QDebug>

namespace {
const QString kWsUrlKey = QStringLiteral("wsSocketUrlKey");
const QString kRtcUrlKey = QStringLiteral("rtcSocketUrlKey");
constexpr int kDefaultPort = 9999;
constexpr int kDeviceType = 4;

QString storedText(const QString& key)
{
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(key);
    return NSString_LTABStr::lt_emptyString(v) ? QString() : v.toString();
}
} // namespace

SocketManager& SocketManager::sharedSocketServe()
{
    static SocketManager instance;
    return instance;
}

void SocketManager::setQuoConnMethod(const QVariantList& entries)
{
    m_entries = entries;
    m_configs = SocketConfigMo::objsWithList(entries);
    for (const auto& config : m_configs) {
        if (lastWSConfig && lastRTCConfig) break;
        if (config->isWS()) {
            if (lastWSConfig) continue;
            lastWSConfig = config;
            if (!config->url.isEmpty()) NSUserDefaults_LT::lt_setObj(config->url, kWsUrlKey);
        } else {
            if (lastRTCConfig) continue;
            lastRTCConfig = config;
            if (!config->url.isEmpty()) NSUserDefaults_LT::lt_setObj(config->url, kRtcUrlKey);
        }
    }
    configIdx = 0;
    if (!m_configs.isEmpty()) setCurSocketConfig(m_configs.first());
    else setIsWS(false);
}

void SocketManager::setCurSocketConfig(const std::shared_ptr<SocketConfigMo>& config)
{
    curSocketConfig = config;
    setIsWS(config && config->isWS());
}

void SocketManager::setIsWS(bool ws)
{
    isWS = ws;
    connectSocket();
}

void SocketManager::connectSocket()
{
    // The transport taking over subscribes what the client last asked for.
    const QString codes = sharedSocketServe().m_lastCodes;
    if (sharedSocketServe().isWS) {
        SocketServer::cutOffSocket();
        WQSocketServer::sharedSocketServe().codes = codes;
        WQSocketServer::connectSocket();
    } else {
        WQSocketServer::cutOffSocket();
        SocketServer::sharedSocketServe().codes = codes;
        SocketServer::connectSocket();
    }
}

void SocketManager::nextSocket()
{
    SocketManager& m = sharedSocketServe();
    const qint64 count = m.m_configs.size();
    m.configIdx = m.configIdx + 1 < count ? m.configIdx + 1 : 0;
    m.setCurSocketConfig(count > 0 ? m.m_configs.at(m.configIdx) : nullptr);
}

void SocketManager::sendRTC(const QString& codes)
{
    if (NSString_LTABStr::lt_emptyString(codes)) return;
    sharedSocketServe().m_lastCodes = codes;
    if (sharedSocketServe().isWS) WQSocketServer::sendRTC(codes);
    else SocketServer::sendRTC(codes);
}

void SocketManager::sendLastRTC()
{
    if (sharedSocketServe().isWS) WQSocketServer::sendLastRTC();
    else SocketServer::sendLastRTC();
}

void SocketManager::stopRTC()
{
    sharedSocketServe().m_lastCodes.clear();
    if (sharedSocketServe().isWS) WQSocketServer::stopRTC();
    else SocketServer::stopRTC();
}

void SocketManager::cutOffSocket()
{
    if (sharedSocketServe().isWS) WQSocketServer::cutOffSocket();
    else SocketServer::cutOffSocket();
}

QString SocketManager::getHost()
{
    const auto& tcp = sharedSocketServe().lastRTCConfig;
    if (tcp && !tcp->url.isEmpty()) return tcp->url;
    const QString stored = storedText(kRtcUrlKey);
    if (!stored.isEmpty()) return stored;
    return DeploySettings::shared().string(QStringLiteral("quoteTcpHost"));
}

int SocketManager::getPort()
{
    // A number outside 1-65535 is no port: it would be cut to another one, so the next source is used.
    const auto isPort = [](qint64 port) { return port >= 1 && port <= 65535; };
    const auto& tcp = sharedSocketServe().lastRTCConfig;
    if (tcp && isPort(tcp->port)) return int(tcp->port);
    if (tcp) qWarning() << "quote feed (TCP): the transport entry's port" << tcp->port << "is not a port; not used";
    const int deployed = DeploySettings::shared().integer(QStringLiteral("quoteTcpPort"), kDefaultPort);
    return isPort(deployed) ? deployed : kDefaultPort;
}

QString SocketManager::getHostUrl()
{
    const auto& ws = sharedSocketServe().lastWSConfig;
    if (ws && !ws->url.isEmpty()) return ws->url;
    const QString stored = storedText(kWsUrlKey);
    if (!stored.isEmpty()) return stored;
    return DeploySettings::shared().string(QStringLiteral("quoteWsUrl"));
}

QString SocketManager::getToken()
{
    const auto& cur = sharedSocketServe().curSocketConfig;
    if (!cur) return LTUser::quoteKey();
    // "k" is Base64 of the cipher's Base64 text; the cipher decodes the inner Base64 itself.
    const auto outer = NSString_LTABStr::lt_base64DecodeStrict(cur->k);
    if (!outer) return QString();
    return NSString_LTABStr::AES128Decrypt(QString::fromUtf8(*outer)).value_or(QString());
}

QString SocketManager::socketRTCAuth(qint64 timeMs)
{
    return NSString_LTABStr::md5(QStringLiteral("rtc_%1_%2_%3").arg(timeMs).arg(kDeviceType).arg(appVersionString()));
}

QVariantMap SocketManager::baseParams(qint64 timeMs, bool encrypted)
{
    const QString token = encrypted ? LTUser::tradeToken() : QString();
    return QVariantMap{
        {QStringLiteral("t"), timeMs},
        {QStringLiteral("device"), kDeviceType},
        {QStringLiteral("version"), appVersionString()},
        {QStringLiteral("uuid"), LTUser::hasLogin() ? LTUser::userId() : QString()},
        {QStringLiteral("token"), token},
    };
}

QString SocketManager::rtcJson(const QString& codes, bool encrypted)
{
    const qint64 t = Clock::nowMs();
    QVariantMap p = baseParams(t, encrypted);
    p.insert(QStringLiteral("codes"), codes);
    p.insert(QStringLiteral("auth"), socketRTCAuth(t));
    return NSObject_LTJson::lt_toJsonString(QVariantMap{{QStringLiteral("type"), QStringLiteral("rtc")}, {QStringLiteral("p"), p}});
}

void SocketManager::resetRunState()
{
    SocketServer::cutOffSocket();
    WQSocketServer::cutOffSocket();
    m_entries.clear();
    m_configs.clear();
    m_lastCodes.clear();
    curSocketConfig.reset();
    lastWSConfig.reset();
    lastRTCConfig.reset();
    configIdx = 0;
    isWS = false;
}
