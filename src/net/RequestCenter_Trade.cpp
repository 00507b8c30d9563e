// Trading endpoints: market and pending orders, positions, histories, K-line bars, product details,
// chart drawings, price alerts and the wallet's lists.
#include "net/RequestCenter.h"

#include "foundation/NSString_LTABStr.h"
#include "model/LTPublicData.h"
#include "model/ZeroSpreadMo.h"
#include "net/LTRequest.h"
#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;

// Market orders, positions and closing
const Row kOrderCreateBefore{"api/trade/create/order/before", ""};
const Row kAskPrice{"api/trade/ask/price", "*"};
const Row kOrderCreateV3{"api/trade/positions/create/V3", "*"};
const Row kOrderCreateV2{"api/trade/positions/create/V2", "*"};
const Row kOrderClose{"api/trade/positions/close/V2", "orderId price requestTime methodVersion=1"};
const Row kOrderBatchClose{"api/trade/batch/positions/close", "orderIds requestTime orderSource"};
const Row kHoldUpdate{"api/trade/positions/update", "*"};
const Row kLeverChange{"api/trade/product/lever/change", "lever productCode isJuan"};
// Pending orders
const Row kEntrustCreateV2{"api/trade/entrust/create/v2", "*"};
const Row kEntrustCreate{"api/trade/entrust/create", "*"};
const Row kEntrustUpdateV2{"api/trade/entrust/update/v2", "*"};
const Row kEntrustUpdate{"api/trade/entrust/update", "*"};
const Row kEntrustDelete{"api/trade/entrust/delete", "orderId reason"};
// Lists, histories and account
const Row kHoldList{"api/trade/positions/hold/list/v2", ""};
const Row kEntrustList{"api/trade/entrust/hold/list/v2", ""};
const Row kHoldHistory{"api/trade/positions/history/list", "page pageSize=100 listType startType modelType startId code"};
const Row kEntrustHistory{"api/trade/entrust/history/list/v2",
                          "page pageSize=100 startId listType status modelType startType code reqId reqTime"};
const Row kAccountExp{"api/user/account/exp", ""};
const Row kAccountInfo{"api/user/account/info/V2", ""};
// Products and charts
const Row kKLine{"api/quotation/kChart/v2", "excode code!^ type priceType spreadType? spreadCodes?"};
const Row kKLineMore{"api/quotation/kChart/more/v2", "*"};
const Row kStockPk{"api/product/des/stockpk", "code"};
const Row kStockInfo{"api/product/des/info", "code"};
// Chart drawings
const Row kDrawList{"api/drawtool/list", "drawKey code!^"};
const Row kDrawAdd{"api/drawtool/add", "drawKey drawData code!^"};
// Price alerts
const Row kRemindSetting{"api/quotation/reminder/product/setting", "code excode"};
const Row kRemindAdd{"api/quotation/reminder/add", "*"};
const Row kRemindUpdate{"api/quotation/reminder/update", "*"};
// Wallet
const Row kWalletAmounts{"api/user/voucher/amounts", "exchangeId=7"};
const Row kWalletReceived{"api/user/voucher/receive/history", "page type exchangeId=7 pageSize=20"};
const Row kWalletUsed{"api/user/voucher/used/history", "page exchangeId=7 pageSize=20"};
const Row kRedeemCode{"api/activity/redeem/code/set", "code"};

using RC = RequestCatalogue;

} // namespace

void RequestCenter::reqOrderCreateBefore(LTResponseBlock finish) { RC::send(kOrderCreateBefore, {}, std::move(finish)); }
void RequestCenter::reqBuySellPrice(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kAskPrice, dict, std::move(finish)); }
void RequestCenter::reqOrderCreateV3(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kOrderCreateV3, dict, std::move(finish)); }
void RequestCenter::reqOrderCreate(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kOrderCreateV2, dict, std::move(finish)); }

void RequestCenter::reqOrderCloseWithOrderId(const QString& orderId, const QVariant& price, const QVariant& requestTime,
                                             bool isTradeHall, LTResponseBlock finish)
{
    Q_UNUSED(isTradeHall)
    RC::send(kOrderClose, {orderId, price, requestTime}, std::move(finish));
}

void RequestCenter::reqOrderCloseWithOrderIds(const QStringList& orderIds, const QVariant& requestTime, qint64 orderSource,
                                              LTResponseBlock finish)
{
    RC::send(kOrderBatchClose, {orderIds.join(u','), requestTime, orderSource}, std::move(finish));
}

void RequestCenter::reqHoldUpdateNew(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kHoldUpdate, dict, std::move(finish)); }

void RequestCenter::reqUpdateLever(const QVariant& lever, const QString& code, bool isJuan, LTResponseBlock finish)
{
    RC::send(kLeverChange, {lever, code, isJuan}, std::move(finish));
}

void RequestCenter::reqGuaDanOrderV3(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kEntrustCreateV2, dict, std::move(finish)); }
void RequestCenter::reqGuaDanOrder(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kEntrustCreate, dict, std::move(finish)); }
void RequestCenter::reqGuaDanOrderUpdateV2(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kEntrustUpdateV2, dict, std::move(finish)); }
void RequestCenter::reqGuaDanOrderUpdate(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kEntrustUpdate, dict, std::move(finish)); }

void RequestCenter::reqGuaDanOrderDeleteWithOrderID(const QString& orderId, const QString& reason, LTResponseBlock finish)
{
    RC::send(kEntrustDelete, {orderId, reason}, std::move(finish));
}

void RequestCenter::reqHoldList(LTResponseBlock finish) { RC::send(kHoldList, {}, std::move(finish)); }
void RequestCenter::reqGDList(LTResponseBlock finish) { RC::send(kEntrustList, {}, std::move(finish)); }

void RequestCenter::reqHoldHisListPage(qint64 page, qint64 listType, const QString& code, const QVariant& startId,
                                       qint64 startType, qint64 modelType, LTResponseBlock finish)
{
    RC::send(kHoldHistory, {page, listType, startType, modelType, startId, code}, std::move(finish));
}

void RequestCenter::reqGDHisListPage(qint64 page, qint64 listType, qint64 status, const QString& code, qint64 type,
                                     qint64 modelType, const QVariant& reqId, const QVariant& reqTime,
                                     const QVariant& historyTime, qint64 startType, LTResponseBlock finish)
{
    Q_UNUSED(type)
    RC::send(kEntrustHistory, {page, historyTime, listType, status, modelType, startType, code, reqId, reqTime},
             std::move(finish));
}

void RequestCenter::reqAccountExp(LTResponseBlock finish) { RC::send(kAccountExp, {}, std::move(finish)); }
void RequestCenter::reqAccountInfo(LTResponseBlock finish) { RC::send(kAccountInfo, {}, std::move(finish)); }

QString RequestCenter::kLinePeriodCode(const QString& periodName)
{
    static const QHash<QString, QString> codes{
        {QStringLiteral("sec1"), QStringLiteral("11")}, {QStringLiteral("sec5"), QStringLiteral("12")},
        {QStringLiteral("min1"), QStringLiteral("10")}, {QStringLiteral("min5"), QStringLiteral("2")},
        {QStringLiteral("min15"), QStringLiteral("3")}, {QStringLiteral("min30"), QStringLiteral("4")},
        {QStringLiteral("min60"), QStringLiteral("5")}, {QStringLiteral("hr4"), QStringLiteral("9")},
        {QStringLiteral("day"), QStringLiteral("6")},   {QStringLiteral("week"), QStringLiteral("7")},
    };
    if (periodName.isEmpty()) return QStringLiteral("");
    return codes.value(periodName);
}

void RequestCenter::reqKLineCharts(const QString& excode, const QString& code, const QString& type, LTResponseBlock finish)
{
    const LTPublicData& hub = LTPublicData::sharedData();
    QVariant spreadType;
    QVariant spreadCodes;
    if (const auto& spread = hub.zeroSpread) {
        spreadType = spread->type;
        if (NSString_LTABStr::lt_notemptyString(spread->specialCodes)) spreadCodes = spread->specialCodes;
        else if (NSString_LTABStr::lt_notemptyString(spread->excludeCodes)) spreadCodes = spread->excludeCodes;
    }
    RC::send(kKLine, {excode, code, kLinePeriodCode(type), hub.buyLineTyp, spreadType, spreadCodes}, std::move(finish));
}

void RequestCenter::reqKLineChartMore(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kKLineMore, dict, std::move(finish)); }
void RequestCenter::reqDesStockpk(const QString& code, LTResponseBlock finish) { RC::send(kStockPk, {code}, std::move(finish)); }
void RequestCenter::reqDesStockInfo(const QString& code, LTResponseBlock finish) { RC::send(kStockInfo, {code}, std::move(finish)); }

void RequestCenter::reqKLineDrawListWithDrawKey(const QString& drawKey, const QString& code, LTResponseBlock finish)
{
    RC::send(kDrawList, {drawKey, code}, std::move(finish));
}

void RequestCenter::reqKLineDrawAddWithDrawKey(const QString& drawKey, const QString& code, const QString& drawData,
                                               LTResponseBlock finish)
{
    RC::send(kDrawAdd, {drawKey, drawData, code}, std::move(finish));
}

void RequestCenter::reqRemindSetting(const QString& code, const QString& excode, LTResponseBlock finish)
{
    RC::send(kRemindSetting, {code, excode}, std::move(finish));
}

void RequestCenter::reqRemindAdd(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kRemindAdd, dict, std::move(finish)); }
void RequestCenter::reqRemindUpdate(const QVariantMap& dict, LTResponseBlock finish) { RC::sendDict(kRemindUpdate, dict, std::move(finish)); }

void RequestCenter::reqWalletAmountInfo(LTResponseBlock finish) { RC::send(kWalletAmounts, {}, std::move(finish)); }

void RequestCenter::reqWalletReceiveHisListPage(qint64 page, qint64 type, LTResponseBlock finish)
{
    RC::send(kWalletReceived, {page, type}, std::move(finish));
}

void RequestCenter::reqWalletUsedHisListPage(qint64 page, LTResponseBlock finish) { RC::send(kWalletUsed, {page}, std::move(finish)); }
void RequestCenter::reqActivityRedeemCode(const QString& code, LTResponseBlock finish) { RC::send(kRedeemCode, {code}, std::move(finish)); }

void RequestCenter::reqSetBuySellLineType(const QVariant& type, LTResponseBlock finish)
{
    Q_UNUSED(type)
    LTRequest::refuse(std::move(finish));
}

void RequestCenter::reqSelectBuySellLineType(LTResponseBlock finish) { LTRequest::refuse(std::move(finish)); }
