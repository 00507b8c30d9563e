#include "DeployFile.h"

#include "PeerEndpoints.h"
#include "PeerKeys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
// The API and the web site on both names of the loopback host; a trusted entry names its port.
QJsonArray trustedHosts(const PeerEndpoints& e)
{
    QJsonArray hosts;
    for (const char* host : {"127.0.0.1", "localhost"}) {
        for (quint16 port : {e.apiPort, e.staticPort}) hosts.append(QStringLiteral("%1:%2").arg(QLatin1String(host)).arg(port));
    }
    return hosts;
}
} // namespace

namespace DeployFile {

QJsonObject build(const PeerEndpoints& e, const PeerKeys& keys, const QString& caFile)
{
    return QJsonObject{
        {QStringLiteral("apiBaseUrl"), e.apiBaseUrl()},
        {QStringLiteral("marketBaseUrl"), e.apiBaseUrl()},
        {QStringLiteral("mpushBaseUrl"), e.apiBaseUrl()},
        {QStringLiteral("staticSiteUrl"), e.staticSiteUrl()},
        {QStringLiteral("staticHostUrl"), e.staticHostUrl()},
        {QStringLiteral("authPageUrl"), e.staticSiteUrl()},
        {QStringLiteral("regionListUrl"), e.regionListUrl()},
        {QStringLiteral("ipLookupUrl"), e.ipLookupUrl()},
        {QStringLiteral("ipLookupKey"), keys.ipLookupKey},
        {QStringLiteral("analyticsUrl"), e.analyticsUrl()},
        {QStringLiteral("quoteTcpHost"), e.host},
        {QStringLiteral("quoteTcpPort"), int(e.quoteTcpPort)},
        {QStringLiteral("quoteTcpTls"), e.socketTls},
        {QStringLiteral("quoteWsUrl"), e.quoteWsUrl()},
        {QStringLiteral("pushWsUrl"), e.pushWsUrl()},
        {QStringLiteral("objectStoreEndpoint"), e.objectStoreEndpoint()},
        {QStringLiteral("objectStoreRegion"), keys.objectStoreRegion},
        {QStringLiteral("ossBucketName"), keys.ossBucketName},
        {QStringLiteral("stsTokenUrl"), e.stsTokenUrl()},
        {QStringLiteral("bodyKey"), keys.bodyKey},
        {QStringLiteral("bodyIv"), keys.bodyIv},
        {QStringLiteral("stringKey"), keys.stringKey},
        {QStringLiteral("stringIv"), keys.stringIv},
        {QStringLiteral("pushKey"), keys.pushKey},
        {QStringLiteral("trustedWebHosts"), trustedHosts(e)},
        {QStringLiteral("caFile"), caFile},
    };
}

bool write(const QString& path, const QJsonObject& settings, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(settings).toJson(QJsonDocument::Indented));
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace DeployFile
