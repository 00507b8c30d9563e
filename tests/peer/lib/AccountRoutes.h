#pragma once
#include <memory>

class ApiServer;
struct PeerAccount;

// The logged-in user's account settings, wallet, vouchers, deposit offers, rewards, price alerts,
// unread counts and the calling-code list.
namespace AccountRoutes {
void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account);
} // namespace AccountRoutes
