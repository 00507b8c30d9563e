/*
 * Builds the addresses of a peer's listeners from one host, a port for each service and two TLS
 * switches: httpOrigin and wsOrigin give the scheme, host and port, and the other methods append a
 * service's path to them, so a changed port or switch shows in the next call.
 */
#include "PeerEndpoints.h"

QString PeerEndpoints::httpOrigin(quint16 port) const
{
    return QStringLiteral("%1://%2:%3").arg(httpTls ? u"https" : u"http", host).arg(port);
}

QString PeerEndpoints::wsOrigin(quint16 port) const
{
    return QStringLiteral("%1://%2:%3").arg(socketTls ? u"wss" : u"ws", host).arg(port);
}

QString PeerEndpoints::apiBaseUrl() const { return httpOrigin(apiPort) + u'/'; }
QString PeerEndpoints::staticSiteUrl() const { return httpOrigin(staticPort) + QStringLiteral("/h5/"); }
QString PeerEndpoints::staticHostUrl() const { return httpOrigin(staticPort) + QStringLiteral("/static/"); }
QString PeerEndpoints::regionListUrl() const { return staticHostUrl() + QStringLiteral("config/pcdomain.json"); }
QString PeerEndpoints::ipLookupUrl() const { return httpOrigin(ipLookupPort) + QStringLiteral("/json"); }
QString PeerEndpoints::analyticsUrl() const { return httpOrigin(analyticsPort) + u'/'; }
QString PeerEndpoints::objectStoreEndpoint() const { return httpOrigin(objectStorePort); }
QString PeerEndpoints::stsTokenUrl() const { return staticSiteUrl() + QStringLiteral("activity/treasure/profile/sts/token"); }
QString PeerEndpoints::quoteWsUrl() const { return wsOrigin(quoteWsPort) + QStringLiteral("/ws"); }
QString PeerEndpoints::pushWsUrl() const { return wsOrigin(pushPort) + QStringLiteral("/ws"); }
