#pragma once
#include <memory>

class ApiServer;
class PeerTrading;
class SocketSessions;
struct PeerAccount;

// The login with its demo account, the version offer and the notice pop-up after a login, and the
// market data the data hub keeps: symbols, favourites, product parameters, status and hours.
namespace SessionRoutes {
// The parts of the broker a login opens to the user: its trade token is accepted by the
// real-time servers and by the trading account from then on.
struct Broker {
    PeerTrading& trading;
    SocketSessions& sessions;
};
void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account, const Broker& broker);
} // namespace SessionRoutes
