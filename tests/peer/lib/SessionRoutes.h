#pragma once
#include <memory>

class ApiServer;
class PeerTrading;
class SocketSessions;
class StaticSite;
class QJsonObject;
class QString;
struct PeerAccount;

// The login with its demo account and the accounts registered here, registration and its codes, the version offer and the notice pop-up after a login, and the
// market data the data hub keeps: symbols, favourites, product parameters, status and hours.
namespace SessionRoutes {
// The parts of the broker a login opens to the user: its trade token is accepted by the
// real-time servers and by the trading account from then on.
struct Broker {
    PeerTrading& trading;
    SocketSessions& sessions;
};
void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account, const Broker& broker);
// A new session of the demo account and its user record, its trade modes named in `language`.
QJsonObject demoSession(PeerAccount& account, const Broker& broker, const QString& telCode, const QString& language = QStringLiteral("en-US"));
// The outside-account login page's end: "vantropcstatic/authlogin/session.json" on the web site.
void installAuthPage(StaticSite& site, const std::shared_ptr<PeerAccount>& account, const Broker& broker);
} // namespace SessionRoutes
