#include "StartupRoutes.h"

#include "ApiServer.h"
#include "PeerCipher.h"
#include "PeerEndpoints.h"
#include "PeerKeys.h"

#include <QJsonArray>

namespace {

QJsonObject socketConfig(const QString& key, const QString& host, quint16 port)
{
    return QJsonObject{{QStringLiteral("k"), key},
                       {QStringLiteral("ipList"), QJsonArray{QJsonObject{{QStringLiteral("ip"), host},
                                                                         {QStringLiteral("port"), int(port)}}}}};
}

} // namespace

namespace StartupRoutes {

QString quoteTokenWireForm(const QString& token, const PeerKeys& keys)
{
    const auto cipher = PeerCipher::stringEncrypt(token.toUtf8(), keys.stringKey.toUtf8(), keys.stringIv.toUtf8());
    if (!cipher) return QString();
    return QString::fromLatin1(PeerCipher::toBase64(PeerCipher::toBase64(*cipher)));
}

QJsonObject startupPayload(const PeerEndpoints& e, const PeerKeys& keys)
{
    const QString k = quoteTokenWireForm(keys.quoteToken, keys);
    const QJsonArray transports{
        QJsonObject{{QStringLiteral("k"), k}, {QStringLiteral("url"), e.quoteWsUrl()},
                    {QStringLiteral("port"), int(e.quoteWsPort)}, {QStringLiteral("type"), 2}, {QStringLiteral("sort"), 1}},
        QJsonObject{{QStringLiteral("k"), k}, {QStringLiteral("url"), e.host},
                    {QStringLiteral("port"), int(e.quoteTcpPort)}, {QStringLiteral("type"), 1}, {QStringLiteral("sort"), 2}},
    };
    return QJsonObject{
        // "config"/"k" is the fallback token, used as it stands when no transport entry is current.
        {QStringLiteral("config"), socketConfig(keys.quoteToken, e.host, e.quoteTcpPort)},
        {QStringLiteral("winPushConfig"), socketConfig(keys.servedPushKey, e.host, e.pushPort)},
        {QStringLiteral("quoConnMethod"), transports},
        {QStringLiteral("feedbackUrl"), e.staticSiteUrl() + QStringLiteral("commentsandsuggestions")},
        {QStringLiteral("profileUrl"), e.staticSiteUrl() + QStringLiteral("profile")},
        {QStringLiteral("wsConfig"), QJsonObject{{QStringLiteral("ossBucketName"), keys.ossBucketName}}},
    };
}

QJsonObject regionList(const PeerEndpoints& e)
{
    const QString api = e.apiBaseUrl();
    auto region = [&](const char* countries) {
        return QJsonObject{{QStringLiteral("country"), QString::fromLatin1(countries)}, {QStringLiteral("apiHost"), api}};
    };
    return QJsonObject{
        {QStringLiteral("regions"), QJsonArray{region("CN,HK,MO,TW"), region("DE,AT,CH,FR,IT,ES,PT,GB,NL"),
                                               region("SG,MY,TH,VN,ID,PH"), region("DEFAULT")}},
        {QStringLiteral("default"), api},
    };
}

void install(ApiServer& api, const PeerEndpoints& endpoints, const PeerKeys& keys)
{
    const QJsonObject payload = startupPayload(endpoints, keys);
    api.route(QStringLiteral("api/startup/init"), [payload](const ApiCall&) { return ApiReply::ok(payload); });
}

} // namespace StartupRoutes
