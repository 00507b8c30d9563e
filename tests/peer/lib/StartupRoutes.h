#pragma once
#include <QJsonObject>
#include <QString>

class ApiServer;
struct PeerEndpoints;
struct PeerKeys;

// What the client reads while it starts: the region list "pcdomain.json" of the static host,
// and the start-up reply of "api/startup/init" (quote transports pointing at the peer's feeds,
// the quote and push keys in their wire forms, page addresses, the bucket name).
namespace StartupRoutes {

void install(ApiServer& api, const PeerEndpoints& endpoints, const PeerKeys& keys);

QJsonObject startupPayload(const PeerEndpoints& endpoints, const PeerKeys& keys);
QJsonObject regionList(const PeerEndpoints& endpoints);

// A quote-transport token in the form of "k": Base64 of the Base64 text of the second cipher.
QString quoteTokenWireForm(const QString& token, const PeerKeys& keys);

} // namespace StartupRoutes
