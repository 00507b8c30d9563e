#include "TradeRoutes.h"

#include "PeerAlerts.h"

#include "EndpointRules.h"
#include "PeerMarket.h"
#include "PeerTexts.h"
#include "PeerTrading.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>

namespace {

using EndpointRules::LoggedIn;
using EndpointRules::Open;
using EndpointRules::page;

ApiReply loginLost() { return ApiReply::error(EndpointRules::kNotLoggedIn, QStringLiteral("please log in")); }
ApiReply failed(const PeerTrading::Result& r) { return ApiReply::error(r.errorCode, r.error); }
// A close reply's "compensationModel": the account's grant, or null when it has none.
QJsonValue compensationOf(const PeerTrading::Account& a)
{
    return a.closeCompensation.isEmpty() ? QJsonValue() : QJsonValue(a.closeCompensation);
}

bool truthy(const ApiCall& c, const char* key)
{
    const QJsonValue v = c.params.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : (v.toString() == u"1" || v.toString() == u"true" || v.toDouble() == 1);
}

} // namespace

namespace TradeRoutes {

void install(ApiServer& api, PeerMarket& market, PeerTrading& trading, const std::shared_ptr<PeerAlerts>& alerts)
{
    using EndpointRules::route;

    // ---- Orders
    route(api, QStringLiteral("api/trade/create/order/before"), "", LoggedIn, [&trading](const ApiCall& c) {
        const auto* a = trading.account(c);
        return ApiReply::ok(QJsonObject{{QStringLiteral("content"), a ? a->preOrderContent : QString()}});
    });

    route(api, QStringLiteral("api/trade/ask/price"), "code:t! buyType:s tradeType:s createPrice:s productId:s", LoggedIn,
          [&market, &trading](const ApiCall& c) {
              const auto* p = market.product(c.text(QStringLiteral("code")));
              if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
              const auto* a = trading.account(c);
              const auto q = market.quote(*p);
              return ApiReply::ok(QJsonObject{{QStringLiteral("status"), a ? a->priceStatus : 1},
                                              {QStringLiteral("buy"), PeerMarket::priceText(*p, q.ask)},
                                              {QStringLiteral("sell"), PeerMarket::priceText(*p, q.bid)},
                                              {QStringLiteral("requestTime"), QString::number(market.nowMs())}});
          });

    using Lots = PeerTrading::Lots;
    auto create = [&trading, &market](const char* lotsKey, Lots kind) {
        return [&trading, &market, lotsKey, kind](const ApiCall& c) {
            auto* a = trading.account(c);
            if (!a) return loginLost();
            if (!a->createErrorCode.isEmpty()) return ApiReply::error(a->createErrorCode, a->createErrorMessage);
            const auto r = trading.open(*a, c.text(QStringLiteral("productId")), c.text(QStringLiteral("type")), c.text(QLatin1String(lotsKey)),
                                        c.text(QStringLiteral("stopLoss")), c.text(QStringLiteral("stopProfit")), truthy(c, "deferred"),
                                        truthy(c, "isJuan"), c.text(QStringLiteral("lever")), kind,
                                        trading.quotedMoment(c.text(QStringLiteral("requestTime"))));
            if (!r.ok()) return failed(r);
            // A copy keeps the id of the published order it follows; an order its owner publishes
            // joins the copy feed as placed.
            if (truthy(c, "isCopy")) a->positions.last().copyId = c.text(QStringLiteral("copyId"));
            else if (truthy(c, "copyIsSelf")) a->positions.last().published = true;
            const QJsonObject held = trading.positionJson(a->positions.last());
            Q_UNUSED(market)
            trading.announceTo(*a, PeerTrading::kPushPositions);
            return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Order placed"), c.language())},
                                            {QStringLiteral("createPrice"), held.value(u"createPrice")},
                                            {QStringLiteral("credit"), a->createCredit},
                                            {QStringLiteral("orderId"), r.orderId},
                                            {QStringLiteral("treasure"), a->createTreasure}});
        };
    };
    route(api, QStringLiteral("api/trade/positions/create/V3"),
          "number:s! type:s! deferred:s price:s isJuan:a requestTime:s productId:s! stopProfit:s stopLoss:s "
          "copyIsSelf:a copyId:a isCopy:a reason:t voucherIds:a lever:s",
          LoggedIn, create("number", Lots::Fractional));
    route(api, QStringLiteral("api/trade/positions/create/V2"),
          "orderNumber:s! type:s! deferred:s price:s isJuan:a requestTime:s productId:s! stopProfit:s stopLoss:s rebate:a "
          "copyIsSelf:a copyId:a isCopy:a reason:t voucherIds:a",
          LoggedIn, create("orderNumber", Lots::Whole));

    route(api, QStringLiteral("api/trade/positions/close/V2"), "orderId:s! price:s! requestTime:s! methodVersion:n!", LoggedIn,
          [&trading](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              const auto r = trading.close(*a, c.text(QStringLiteral("orderId")));
              if (!r.ok()) return failed(r);
              const QJsonObject done = trading.closedJson(a->history.first());
              trading.announceTo(*a, PeerTrading::kPushPositions);
              trading.announceTo(*a, PeerTrading::kPushBalance);
              return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Position closed"), c.language())},
                                              {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Closed"), c.language())},
                                              {QStringLiteral("code"), done.value(u"code")},
                                              {QStringLiteral("price"), done.value(u"closePrice")},
                                              {QStringLiteral("closePrice"), done.value(u"closePrice")},
                                              {QStringLiteral("profitLoss"), done.value(u"profitLoss")},
                                              {QStringLiteral("pushDlgUrl"), QString()},
                                              {QStringLiteral("compensationModel"), compensationOf(*a)}});
          });

    route(api, QStringLiteral("api/trade/batch/positions/close"), "orderIds:t! requestTime:s orderSource:n", LoggedIn,
          [&trading](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              int ok = 0, failedCount = 0;
              for (const QString& id : c.text(QStringLiteral("orderIds")).split(u',', Qt::SkipEmptyParts))
                  (trading.close(*a, id.trimmed()).ok() ? ok : failedCount)++;
              if (ok > 0) {
                  trading.announceTo(*a, PeerTrading::kPushPositions);
                  trading.announceTo(*a, PeerTrading::kPushBalance);
              }
              return ApiReply::ok(QJsonObject{{QStringLiteral("successNum"), ok}, {QStringLiteral("failNum"), failedCount},
                                              {QStringLiteral("compensationModel"), ok > 0 ? compensationOf(*a) : QJsonValue()}});
          });

    route(api, QStringLiteral("api/trade/positions/update"),
          "orderId:s! deferred:s stopProfit:s stopLoss:s slType:s updateType:s slTypeLastPrice:s stopLossPrice:s", LoggedIn,
          [&trading](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              if (const auto refusal = a->refuseUpdates.constFind(QStringLiteral("api/trade/positions/update")); refusal != a->refuseUpdates.cend())
                  return ApiReply::error(refusal->first, refusal->second);
              const QString slType = c.text(QStringLiteral("slType"));
              const auto r = trading.updateStops(*a, c.text(QStringLiteral("orderId")), c.text(QStringLiteral("stopLoss")),
                                                 c.text(QStringLiteral("stopProfit")), c.text(QStringLiteral("deferred")),
                                                 slType.isEmpty() ? 1 : slType.toInt(), c.text(QStringLiteral("stopLossPrice")));
              return r.ok() ? ApiReply::ok() : failed(r);
          });

    route(api, QStringLiteral("api/trade/product/lever/change"), "lever:s! productCode:t! isJuan:b", LoggedIn,
          [&trading, &market](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              const auto* p = market.product(c.text(QStringLiteral("productCode")));
              const int lever = c.text(QStringLiteral("lever")).toInt();
              if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
              // The reply's data says whether the change was made: a leverage the product does not
              // offer is refused with false, not with an error.
              if (!p->levers.contains(lever)) return ApiReply::ok(false);
              a->levers.insert(p->code, lever);
              return ApiReply::ok(true);
          });

    // ---- Pending orders
    auto placePending = [&trading](const char* lotsKey, Lots kind) {
        return [&trading, lotsKey, kind](const ApiCall& c) {
            auto* a = trading.account(c);
            if (!a) return loginLost();
            const auto r = trading.placePending(*a, c.text(QStringLiteral("productId")), c.text(QStringLiteral("type")),
                                                c.text(QLatin1String(lotsKey)), c.text(QStringLiteral("price")),
                                                c.text(QStringLiteral("stopLoss")), c.text(QStringLiteral("stopProfit")),
                                                c.text(QStringLiteral("lever")), kind);
            if (!r.ok()) return failed(r);
            if (truthy(c, "copyIsSelf") && !truthy(c, "isCopy"))
                for (PeerTrading::Pending& o : a->pending)
                    if (o.orderId == r.orderId) o.published = true;
            trading.announceTo(*a, PeerTrading::kPushPending);
            return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Pending order placed"), c.language())},
                                            {QStringLiteral("desc"), QString()},
                                            {QStringLiteral("orderId"), r.orderId},
                                            {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Placed"), c.language())}});
        };
    };
    route(api, QStringLiteral("api/trade/entrust/create/v2"),
          "productId:s! number:s! price:s! offset:s type:s! stopProfit:s stopLoss:s copyIsSelf:a isCopy:a copyId:a reason:t lever:s",
          LoggedIn, placePending("number", Lots::Fractional));
    route(api, QStringLiteral("api/trade/entrust/create"),
          "productId:s! orderNumber:s! price:s! offset:s type:s! stopProfit:s stopLoss:s copyIsSelf:a isCopy:a copyId:a reason:t",
          LoggedIn, placePending("orderNumber", Lots::Whole));

    auto updatePending = [&trading](const char* path, const char* lotsKey) {
        return [&trading, path, lotsKey](const ApiCall& c) {
            auto* a = trading.account(c);
            if (!a) return loginLost();
            if (const auto refusal = a->refuseUpdates.constFind(QLatin1String(path)); refusal != a->refuseUpdates.cend())
                return ApiReply::error(refusal->first, refusal->second);
            // The client's change always names its price: an empty one is refused, not read as "keep".
            if (c.text(QStringLiteral("price")).trimmed().isEmpty())
                return ApiReply::error(QStringLiteral("30005"), QStringLiteral("The price must be a positive number"));
            const auto r = trading.updatePending(*a, c.text(QStringLiteral("orderId")), c.text(QLatin1String(lotsKey)),
                                                 c.text(QStringLiteral("price")), c.text(QStringLiteral("stopLoss")),
                                                 c.text(QStringLiteral("stopProfit")), c.text(QStringLiteral("type")),
                                                 c.text(QStringLiteral("productId")));
            if (!r.ok()) return failed(r);
            trading.announceTo(*a, PeerTrading::kPushPending);
            return ApiReply::ok();
        };
    };
    route(api, QStringLiteral("api/trade/entrust/update/v2"),
          "productId:s orderId:s! number:s price:s type:s stopProfit:s stopLoss:s offset:s isJuan:a", LoggedIn,
          updatePending("api/trade/entrust/update/v2", "number"));
    route(api, QStringLiteral("api/trade/entrust/update"),
          "productId:s orderId:s! orderNumber:s price:s type:s stopProfit:s stopLoss:s offset:s isJuan:a", LoggedIn,
          updatePending("api/trade/entrust/update", "orderNumber"));

    route(api, QStringLiteral("api/trade/entrust/delete"), "orderId:s! reason:t", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        if (a->refuseCancelIds.contains(c.text(QStringLiteral("orderId"))))
            return ApiReply::error(QStringLiteral("40010"), a->refuseCancelWithMessage ? QStringLiteral("The order is being filled") : QString());
        const auto r = trading.cancelPending(*a, c.text(QStringLiteral("orderId")), c.text(QStringLiteral("reason")));
        if (!r.ok()) return failed(r);
        trading.announceTo(*a, PeerTrading::kPushPending);
        return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), PeerTexts::translated(QStringLiteral("Pending order cancelled"), c.language())},
                                        {QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Cancelled"), c.language())}});
    });

    // ---- Lists, histories and account
    route(api, QStringLiteral("api/trade/positions/hold/list/v2"), "", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        if (!a->accountErrorCode.isEmpty()) return ApiReply::error(a->accountErrorCode, a->accountErrorMessage);
        return ApiReply::ok(trading.accountJson(*a));
    });
    route(api, QStringLiteral("api/trade/entrust/hold/list/v2"), "", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        QJsonArray list;
        for (const auto& o : a->pending) list.append(trading.pendingJson(o));
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/trade/positions/history/list"),
          "page:n! pageSize:n! listType:n startType:n modelType:n startId:s code:t", LoggedIn, [&trading](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              const QString code = c.text(QStringLiteral("code"));
              QJsonArray all;
              // The client asks by product name, as its product menu lists the closed positions.
              for (const auto& h : a->history) {
                  const QJsonObject j = trading.closedJson(h);
                  if (code.isEmpty() || j.value(u"productName").toString() == code) all.append(j);
              }
              return ApiReply::ok(QJsonObject{{QStringLiteral("orders"), page(all, c.params.value(u"page").toInteger(),
                                                                               c.params.value(u"pageSize").toInteger())}});
          });
    route(api, QStringLiteral("api/trade/entrust/history/list/v2"),
          "page:n! pageSize:n! startId:s listType:n status:n modelType:n startType:n code:t reqId:s reqTime:s", LoggedIn,
          [&trading](const ApiCall& c) {
              auto* a = trading.account(c);
              if (!a) return loginLost();
              const QString code = c.text(QStringLiteral("code"));
              const qint64 status = c.params.value(u"status").toInteger(0);
              const qint64 modelType = c.params.value(u"modelType").toInteger(0);
              QJsonArray all;
              for (const auto& o : a->pendingHistory)
                  if ((code.isEmpty() || o.code == code) && (status <= 0 || o.status == status) &&
                      (modelType <= 0 || o.modelType == 0 || o.modelType == modelType))
                      all.append(trading.pendingJson(o, c.language()));
              return ApiReply::ok(QJsonObject{{QStringLiteral("list"), page(all, c.params.value(u"page").toInteger(),
                                                                             c.params.value(u"pageSize").toInteger())}});
          });
    route(api, QStringLiteral("api/user/account/exp"), "", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        return ApiReply::ok(QJsonObject{{QStringLiteral("uuid"), a->uuid}, {QStringLiteral("level"), 1},
                                        {QStringLiteral("exp"), qint64(a->history.size()) * 10},
                                        {QStringLiteral("balance"), PeerTrading::money(a->balanceCents)}});
    });
    route(api, QStringLiteral("api/user/account/info/V2"), "", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        QJsonObject summary = trading.accountJson(*a);
        summary.remove(QStringLiteral("holdList"));
        return ApiReply::ok(summary);
    });

    // ---- Products and charts
    EndpointRules::routeIfFree(api, QStringLiteral("api/trade/product/list"), "code:t", Open, [&market, &trading](const ApiCall& c) {
        const QString code = c.text(QStringLiteral("code"));
        const auto* a = trading.accountOf(c.uuid());
        QJsonArray list;
        for (const auto& p : market.products())
            if (code.isEmpty() || code.split(u',').contains(p.code))
                list.append(market.productInfo(p, a ? a->levers.value(p.code, p.defaultLever) : p.defaultLever));
        return ApiReply::ok(list);
    });
    // The catalogue: the exchange groups in a fixed order, each with its products in market order.
    route(api, QStringLiteral("api/quotation/symbol/list"), "", Open, [&market](const ApiCall& c) {
        struct Group {
            const char* name;
            qint64 type;
            QStringList codes;
        };
        const QList<Group> groups{{"Forex", 1, {"EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "USDX"}},
                                  {"Metals", 2, {"XAUUSD"}},
                                  {"Energy", 3, {"USOIL", "UKOIL"}},
                                  {"Crypto", 4, {"BTCUSD", "ETHUSD"}},
                                  {"US stocks", 6, {"AAPL", "TSLA"}}};
        QJsonArray list;
        for (const Group& g : groups) {
            QJsonArray codeList;
            for (const QString& code : g.codes)
                if (const auto* p = market.product(code)) {
                    QJsonObject record = market.quotationRecord(*p);
                    if (g.type == 6) record.insert(QStringLiteral("subType"), 1);
                    codeList.append(record);
                }
            list.append(QJsonObject{{QStringLiteral("exchangeName"), PeerTexts::translated(QString::fromLatin1(g.name), c.language())},
                                    {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                    {QStringLiteral("type"), g.type},
                                    {QStringLiteral("codeList"), codeList}});
        }
        return ApiReply::ok(list);
    });

    auto kLine = [&market](const ApiCall& c, qint64 beforeSec, int count) {
        const auto* p = market.product(c.text(QStringLiteral("code")));
        if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
        const qint64 period = PeerMarket::periodSeconds(c.text(QStringLiteral("type")));
        if (period == 0) return ApiReply::error(QStringLiteral("30008"), QStringLiteral("unknown period"));
        return ApiReply::ok(market.bars(*p, period, beforeSec, count));
    };
    route(api, QStringLiteral("api/quotation/kChart/v2"), "excode:t! code:t! type:t! priceType:b spreadType:n spreadCodes:t", Open,
          [&market, kLine](const ApiCall& c) { return kLine(c, market.nowMs() / 1000 + 1, 300); });
    route(api, QStringLiteral("api/quotation/kChart/more/v2"),
          "count:n! type:t! code:t! excode:t ut:n! priceType:b spreadType:n spreadCodes:t", Open, [kLine](const ApiCall& c) {
              const int count = int(std::clamp<qint64>(c.params.value(u"count").toInteger(), 1, 1000));
              ApiReply reply = kLine(c, c.params.value(u"ut").toInteger(), count);
              // A page comes newest first (the full history oldest first).
              if (reply.success && reply.data.isArray()) {
                  const QJsonArray bars = reply.data.toArray();
                  QJsonArray newestFirst;
                  for (auto it = bars.end(); it != bars.begin();) newestFirst.append(*--it);
                  reply.data = newestFirst;
              }
              return reply;
          });
    // Quote statistics of a product, {"lable", "value"} each, in the order the details window shows
    // them: seven for a share, the price ones for anything else.
    route(api, QStringLiteral("api/product/des/stockpk"), "code:t!", Open, [&market](const ApiCall& c) {
        const auto* p = market.product(c.text(QStringLiteral("code")));
        if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
        const auto q = market.quote(*p);
        const qint64 open = market.dayOpen(*p);
        auto item = [](const char* lable, const QString& value) {
            return QJsonObject{{QStringLiteral("lable"), QString::fromLatin1(lable)}, {QStringLiteral("value"), value}};
        };
        QJsonArray list{item("Open", PeerMarket::priceText(*p, open)), item("Bid", PeerMarket::priceText(*p, q.bid)),
                        item("Ask", PeerMarket::priceText(*p, q.ask))};
        if (p->unit == u"share") {
            list.append(item("Prev. close", PeerMarket::priceText(*p, open)));
            list.append(item("Volume", QString::number(1'200'000 + (market.nowMs() / 1000) % 5000)));
            list.append(item("Market cap", QStringLiteral("2.91T")));
            list.append(item("P/E", QStringLiteral("29.4")));
        }
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/product/des/info"), "code:t!", Open, [&market](const ApiCall& c) {
        const auto* p = market.product(c.text(QStringLiteral("code")));
        if (!p) return ApiReply::error(QStringLiteral("30001"), QStringLiteral("unknown product"));
        const bool share = p->unit == u"share";
        const QJsonObject company{{QStringLiteral("listedDate"), share ? QStringLiteral("12/12/1980") : QString()},
                                  {QStringLiteral("exchagenName"), share ? QStringLiteral("NASDAQ") : QString()},
                                  {QStringLiteral("description"), QStringLiteral("%1 (%2).").arg(p->name, p->code)},
                                  {QStringLiteral("companyName"), p->name},
                                  {QStringLiteral("companyCreateDate"), share ? QStringLiteral("01/04/1976") : QString()},
                                  {QStringLiteral("belonged"), share ? QStringLiteral("Technology") : QString()}};
        return ApiReply::ok(QJsonObject{{QStringLiteral("currencyDesObj"), QStringLiteral("USD")}, {QStringLiteral("stockDesObj"), company}});
    });

    // ---- Price alerts, in the store the alert list and deletes use too
    route(api, QStringLiteral("api/quotation/reminder/product/setting"), "code:t! excode:t", LoggedIn, [alerts](const ApiCall& c) {
        const QString code = c.text(QStringLiteral("code"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("list"), alerts->list(c.uuid(), code)}});
    });
    constexpr const char* kAlertKeys = "code:t! excode:t buyType:s cycleType:s floatPoint:s customizedProfit:s";
    route(api, QStringLiteral("api/quotation/reminder/add"), kAlertKeys, LoggedIn, [alerts, &market](const ApiCall& c) {
        if (alerts->failing.contains(QStringLiteral("api/quotation/reminder/add")))
            return ApiReply::error(PeerAlerts::kFailCode, QStringLiteral("alerts are unavailable"));
        const auto* product = market.product(c.text(QStringLiteral("code")));
        const auto added = alerts->add(c.uuid(), c.params, product ? product->name : QString(), market.nowMs());
        if (!added) return ApiReply::error(PeerAlerts::kLimitCode, QStringLiteral("this product holds its most alerts"));
        return ApiReply::ok(*added);
    });
    route(api, QStringLiteral("api/quotation/reminder/update"),
          "code:t! excode:t buyType:s cycleType:s floatPoint:s customizedProfit:s pid:s!", LoggedIn, [alerts, &market](const ApiCall& c) {
              if (alerts->failing.contains(QStringLiteral("api/quotation/reminder/update")))
                  return ApiReply::error(PeerAlerts::kFailCode, QStringLiteral("alerts are unavailable"));
              const auto changed = alerts->update(c.uuid(), c.text(QStringLiteral("pid")), c.params, market.nowMs());
              if (!changed) return ApiReply::error(QStringLiteral("30040"), QStringLiteral("no such alert"));
              return ApiReply::ok(*changed);
          });

    // ---- Wallet
    route(api, QStringLiteral("api/user/voucher/amounts"), "exchangeId:n!", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        return ApiReply::ok(QJsonObject{{QStringLiteral("balance"), PeerTrading::money(a->balanceCents)},
                                        {QStringLiteral("voucherAmount"), QStringLiteral("0.00")},
                                        {QStringLiteral("creditAmount"), QStringLiteral("0.00")}});
    });
    auto walletHistory = [](const ApiCall& c) {
        QJsonArray all;
        for (int i = 0; i < 3; ++i)
            all.append(QJsonObject{{QStringLiteral("id"), QString::number(700 + i)}, {QStringLiteral("amount"), QStringLiteral("5.00")},
                                   {QStringLiteral("title"), QStringLiteral("Trading voucher")},
                                   {QStringLiteral("createTime"), QString::number(1'765'000'000'000LL + i * 86'400'000LL)}});
        return ApiReply::ok(page(all, c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger(20)));
    };
    route(api, QStringLiteral("api/user/voucher/receive/history"), "page:n! type:n exchangeId:n pageSize:n", LoggedIn, walletHistory);
    route(api, QStringLiteral("api/user/voucher/used/history"), "page:n! exchangeId:n pageSize:n", LoggedIn, walletHistory);
    route(api, QStringLiteral("api/activity/redeem/code/set"), "code:t!", LoggedIn, [&trading](const ApiCall& c) {
        auto* a = trading.account(c);
        if (!a) return loginLost();
        if (c.text(QStringLiteral("code")).trimmed().compare(u"WELCOME10", Qt::CaseInsensitive) != 0)
            return ApiReply::error(QStringLiteral("70001"), QStringLiteral("this code is not valid"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("amount"), QStringLiteral("10.00")}, {QStringLiteral("type"), 1}});
    });
}

} // namespace TradeRoutes
