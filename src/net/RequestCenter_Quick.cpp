// Quick-trading endpoints: the tab's set-up, products, demo account, option orders and their notices.
#include "net/RequestCenter.h"

#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;
constexpr auto Login = RequestCatalogue::LoginGuard;

const Row kInit{"api/option/init", ""};
const Row kSimulation{"api/option/user/simulation", ""};
const Row kProducts{"api/option/product/list", ""};
const Row kHolds{"api/option/hold/list", ""};
const Row kHoldsOfContract{"api/option/hold/list", "contract"};
const Row kCreateBefore{"api/option/create/order/before", "", Login};
const Row kCreate{"api/option/order/create", "*", Login};
const Row kHistory{"api/option/history/list", "* page=1 pageSize=1000", Login};
const Row kNotifyList{"api/option/notify/list", ""};
const Row kNotifyShow{"api/option/notify/show", "orderId"};
const Row kVoucher{"api/option/voucher", "contract"};
const Row kSimBalanceList{"api/option/sim/balance/list", ""};
const Row kSimAddBalance{"api/option/add/sim/balance", "amount simulation=1"};

} // namespace

void RequestCenter::reqOptionInit(LTResponseBlock finish) { RC::send(kInit, {}, std::move(finish)); }
void RequestCenter::reqOptionSimulation(LTResponseBlock finish) { RC::send(kSimulation, {}, std::move(finish)); }
void RequestCenter::reqOptionProducts(LTResponseBlock finish) { RC::send(kProducts, {}, std::move(finish)); }
void RequestCenter::reqOptionHolds(LTResponseBlock finish) { RC::send(kHolds, {}, std::move(finish)); }
void RequestCenter::reqOptionHolds(const QString& contract, LTResponseBlock finish) { RC::send(kHoldsOfContract, {contract}, std::move(finish)); }
void RequestCenter::reqOptionCreateOrderBefore(LTResponseBlock finish) { RC::send(kCreateBefore, {}, std::move(finish)); }
void RequestCenter::reqOptionCreateOrder(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kCreate, dict, std::move(finish)); }
void RequestCenter::reqOptionHistorys(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kHistory, dict, std::move(finish)); }
void RequestCenter::reqOptionNotifyList(LTResponseBlock finish) { RC::send(kNotifyList, {}, std::move(finish)); }
void RequestCenter::reqOptionNotifyShowWithOrderId(const QVariant& orderId, LTResponseBlock finish) { RC::send(kNotifyShow, {orderId}, std::move(finish)); }
void RequestCenter::reqQuickShowCreditWithCode(const QString& contract, LTResponseBlock finish) { RC::send(kVoucher, {contract}, std::move(finish)); }
void RequestCenter::reqSimBalanceList(LTResponseBlock finish) { RC::send(kSimBalanceList, {}, std::move(finish)); }
void RequestCenter::reqSimAddBalance(const QVariant& amount, LTResponseBlock finish) { RC::send(kSimAddBalance, {amount}, std::move(finish)); }
