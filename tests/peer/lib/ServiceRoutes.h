#pragma once

class ApiServer;
class PeerMarket;
class PeerRewards;
class PeerTrading;
struct PeerEndpoints;

// The broker's side of the account, market-list, copy-trading, check-in, message-centre, deposit,
// voucher, task, welfare, quick-trading and strategy endpoints.
namespace ServiceRoutes {

// The switches' welfare tabs are the rewards' `welfareTitles`.
void install(ApiServer& api, const PeerEndpoints& endpoints, PeerMarket& market, PeerTrading& trading, const PeerRewards& rewards);

} // namespace ServiceRoutes
