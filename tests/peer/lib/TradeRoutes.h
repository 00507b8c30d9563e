#pragma once

#include <memory>

class ApiServer;
class PeerAlerts;
class PeerMarket;
class PeerTrading;

// The broker's side of the trading endpoints: quotes for orders, market and pending orders,
// positions and their stops, closing, histories, the account, product details and leverage,
// K-line bars, price alerts and the wallet's lists.
namespace TradeRoutes {

void install(ApiServer& api, PeerMarket& market, PeerTrading& trading, const std::shared_ptr<PeerAlerts>& alerts);

} // namespace TradeRoutes
