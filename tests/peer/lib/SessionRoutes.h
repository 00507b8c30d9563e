#pragma once
#include <memory>

class ApiServer;
struct PeerAccount;

// The login with its demo account, the version offer and the notice pop-up after a login, and the
// market data the data hub keeps: symbols, favourites, product parameters, status and hours.
namespace SessionRoutes {
void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account);
} // namespace SessionRoutes
