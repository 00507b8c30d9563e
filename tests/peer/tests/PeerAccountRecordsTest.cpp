// What the broker's records say of an account, over loopback as the client asks for them: the
// volume of a position, a pending order and a closed position is the quantity it trades; each
// account keeps its own favourites; a newly registered account holds what its records say it paid
// in; and a stop that closes a position is named with the price it filled at, the price the history
// and the balance have.
#include "HandCaller.h"

#include "Peer.h"
#include "PeerOffers.h"
#include "PeerAccount.h"
#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const QString kUser = QStringLiteral("u-records-1");
const QString kToken = QStringLiteral("tok-records-1");

class PeerAccountRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        peer.setAccountPushes(false);
        client = std::make_unique<HandCaller>(peer);
    }
    QJsonObject call(const QString& path, const QJsonObject& params = {}) { return client->call(path, params, kUser, kToken); }
    QJsonValue data(const QString& path, const QJsonObject& params = {}) { return call(path, params).value(u"data"); }
    QJsonObject holdList(const QString& uuid = kUser, const QString& token = kToken)
    {
        return client->data(QStringLiteral("api/trade/positions/hold/list/v2"), {}, uuid, token).toObject();
    }
    QJsonArray history()
    {
        return data(QStringLiteral("api/trade/positions/history/list"), {{"page", 1}, {"pageSize", 20}}).toObject().value(u"orders").toArray();
    }
    const PeerMarket::Product& product(const QString& code) { return *peer.market().product(code); }

    Peer peer;
    std::unique_ptr<HandCaller> client;
};

// ---------------------------------------------------------------- the volume

// The fault: a position's and a pending order's "weight" was the product's quantity per hundredth
// of a lot, so the records of a 0.10-lot position read "1000EUR" where the order forms said 10000.
struct VolumeCase {
    const char* name;
    const char* code;
    bool wholeLots;        // the old trade mode's whole lots of a lot type
    const char* lotType;   // the lot type's id after the product's own ("" the first one)
    const char* lots;
    const char* weight;    // what the records show with the unit
    const char* unit;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class TradedVolume : public PeerAccountRecords, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(TradedVolume, IsTheQuantityTradedInEveryRecordOfTheOrder)
{
    const VolumeCase& c = GetParam();
    const auto& p = product(QLatin1String(c.code));
    const QString productId = p.id + QLatin1String(c.lotType);
    const QString lotsKey = c.wholeLots ? QStringLiteral("orderNumber") : QStringLiteral("number");
    // The old trade mode's orders name no leverage.
    QJsonObject order{{"productId", productId}, {"type", "2"}, {lotsKey, c.lots}};
    if (!c.wholeLots) order.insert("lever", "100");
    const QJsonObject opened = call(c.wholeLots ? QStringLiteral("api/trade/positions/create/V2") : QStringLiteral("api/trade/positions/create/V3"), order);
    ASSERT_TRUE(opened.value(u"success").toBool()) << opened.value(u"errorInfo").toString().toStdString();
    const QString orderId = opened.value(u"data").toObject().value(u"orderId").toString();

    const QJsonArray holds = holdList().value(u"holdList").toArray();
    ASSERT_EQ(holds.size(), 1);
    EXPECT_EQ(holds.first().toObject().value(u"weight").toString() + holds.first().toObject().value(u"unit").toString(),
              QString::fromLatin1(c.weight) + QLatin1String(c.unit))
        << "position";

    const QString below = PeerMarket::priceText(p, peer.market().quote(p).ask * 9 / 10);
    order.insert("price", below);
    const QJsonObject placed = call(c.wholeLots ? QStringLiteral("api/trade/entrust/create") : QStringLiteral("api/trade/entrust/create/v2"), order);
    ASSERT_TRUE(placed.value(u"success").toBool()) << placed.value(u"errorInfo").toString().toStdString();
    const QJsonArray pending = data(QStringLiteral("api/trade/entrust/hold/list/v2")).toArray();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().toObject().value(u"weight").toString(), QLatin1String(c.weight)) << "pending order";

    ASSERT_TRUE(call(QStringLiteral("api/trade/positions/close/V2"), {{"orderId", orderId}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}})
                    .value(u"success").toBool());
    const QJsonArray closed = history();
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.first().toObject().value(u"weight").toString(), QLatin1String(c.weight)) << "closed position";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TradedVolume,
    ::testing::Values(VolumeCase{"EuroTenthOfALot", "EURUSD", false, "", "0.10", "10000", "EUR"},
                      VolumeCase{"GoldTenthOfALot", "XAUUSD", false, "", "0.1", "10", "oz"},
                      VolumeCase{"DollarYenTwoLots", "USDJPY", false, "", "2", "200000", "USD"},
                      VolumeCase{"EuroWholeLotOfTheDoubleLotType", "EURUSD", true, "-2", "1", "2000", "EUR"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- favourites

QStringList favouriteCodes(const QJsonObject& envelope)
{
    QStringList codes;
    for (const QJsonValue& group : envelope.value(u"data").toArray())
        for (const QJsonValue& q : group.toObject().value(u"codeList").toArray()) codes << q.toObject().value(u"code").toString();
    return codes;
}

// The fault: one list for the whole broker, so a product a new account added headed the demo
// account's favourites after its next login.
TEST_F(PeerAccountRecords, EachAccountKeepsItsOwnFavourites)
{
    const QJsonObject demo = client->logInDemo();
    const QJsonObject fresh = client->registerAccount(QStringLiteral("fav@example.test"), QStringLiteral("fav-pass-1"));
    const QString demoToken = demo.value(u"tradeToken").toString(), freshUuid = fresh.value(u"uuid").toString();
    const QString freshToken = fresh.value(u"tradeToken").toString();
    ASSERT_FALSE(demoToken.isEmpty());
    ASSERT_FALSE(freshToken.isEmpty());
    auto favourites = [&](const QString& uuid, const QString& token) {
        return favouriteCodes(client->call(QStringLiteral("api/quotation/favorite/list"), {}, uuid, token));
    };
    auto update = [&](const QString& uuid, const QString& token, const char* products) {
        return client->call(QStringLiteral("api/quotation/favorite/update"), {{"products", products}}, uuid, token).value(u"success").toBool();
    };
    const QStringList standard{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")};
    EXPECT_EQ(favourites(freshUuid, freshToken), standard) << "a new account starts with the broker's list";

    ASSERT_TRUE(update(freshUuid, freshToken, "BTCUSD,EURUSD,XAUUSD"));
    EXPECT_EQ(favourites(PeerAccount::kDemoUuid, client->logInDemo().value(u"tradeToken").toString()), standard)
        << "the demo account's list after its next login";
    const QString demoAgain = peer.socketSessions().tokenOf(PeerAccount::kDemoUuid);
    ASSERT_TRUE(update(PeerAccount::kDemoUuid, demoAgain, "GBPUSD"));
    EXPECT_EQ(favourites(PeerAccount::kDemoUuid, demoAgain), QStringList{QStringLiteral("GBPUSD")});
    EXPECT_EQ(favourites(freshUuid, freshToken), QStringList({"BTCUSD", "EURUSD", "XAUUSD"}));
}

// ---------------------------------------------------------------- a new account's money

// The fault: every trading account opened with $10,000, so a newly registered one held it while its
// deposit records said it had paid nothing in and every pop-up asked for a first deposit.
TEST_F(PeerAccountRecords, ANewlyRegisteredAccountHoldsWhatItsRecordsSayItPaidIn)
{
    const QJsonObject fresh = client->registerAccount(QStringLiteral("new@example.test"), QStringLiteral("new-pass-1"));
    const QString uuid = fresh.value(u"uuid").toString(), token = fresh.value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    const QJsonObject account = holdList(uuid, token);
    for (const char* figure : {"balance", "equity", "freeMargin"}) EXPECT_EQ(account.value(QLatin1String(figure)).toString(), "0.00") << figure;
    EXPECT_TRUE(client->sitePage(QStringLiteral("vantropcstatic/pcfund/records.json"), uuid, token).value(u"records").toArray().isEmpty());
    // Nothing to trade with yet: no money, and no new-user voucher before its first deposit.
    const QJsonObject market = client->call(QStringLiteral("api/trade/positions/create/V3"),
                                            {{"productId", product(QStringLiteral("EURUSD")).id}, {"type", "2"}, {"number", "0.01"}, {"lever", "100"}},
                                            uuid, token);
    EXPECT_EQ(market.value(u"errorCode").toVariant().toString(), "30020") << "not enough free margin";
    auto voucherOrder = [&] {
        return client->call(QStringLiteral("api/trade/positions/regvoucher/create"),
                            {{"orderNumber", 1}, {"productId", product(QStringLiteral("EURUSD")).id}, {"type", 2},
                             {"voucherIds", PeerOffers::welcomeVoucherId()}},
                            uuid, token);
    };
    EXPECT_FALSE(voucherOrder().value(u"success").toBool());

    // A deposit is what it then holds, and its welcome voucher pays a position that needs no money of its own.
    ASSERT_TRUE(peer.ledger().deposit(uuid, 10'000, QStringLiteral("Bank card")).isEmpty());
    EXPECT_EQ(holdList(uuid, token).value(u"balance").toString(), "100.00");
    EXPECT_EQ(client->sitePage(QStringLiteral("vantropcstatic/pcfund/records.json"), uuid, token).value(u"records").toArray().size(), 1);
    const QJsonObject voucher = voucherOrder();
    EXPECT_TRUE(voucher.value(u"success").toBool()) << voucher.value(u"errorInfo").toString().toStdString();
    EXPECT_EQ(holdList(uuid, token).value(u"balance").toString(), "100.00");

    // The demo account, a customer from before, still brings its balance.
    const QString demoToken = client->logInDemo().value(u"tradeToken").toString();
    EXPECT_EQ(holdList(PeerAccount::kDemoUuid, demoToken).value(u"balance").toString(), PeerTrading::money(PeerTrading::kStartBalanceCents));
}

// ---------------------------------------------------------------- stops

// The fault: a position its stop closed a little past the stop, at the market's price, was named
// "closed at the stop-loss price"; the message now names the price it filled at, which is the
// history's close price and the one the balance moved by.
struct StopCase {
    const char* name;
    bool sell;
    bool takeProfit;
    int closeType;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopClose : public PeerAccountRecords, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopClose, IsNamedWithThePriceItFilledAtAsTheHistoryAndTheBalanceHaveIt)
{
    const StopCase& c = GetParam();
    auto clockMs = std::make_shared<qint64>(1'790'000'000'000);
    peer.market().setClock([clockMs] { return *clockMs; });
    const auto& p = product(QStringLiteral("EURUSD"));
    const QJsonObject opened = call(QStringLiteral("api/trade/positions/create/V3"),
                                    {{"productId", p.id}, {"type", c.sell ? "1" : "2"}, {"number", "0.5"}, {"lever", "100"},
                                     {c.takeProfit ? "stopProfit" : "stopLoss", "5"}});
    ASSERT_TRUE(opened.value(u"success").toBool()) << opened.value(u"errorInfo").toString().toStdString();
    const PeerTrading::Account* account = peer.trading().accountOf(kUser);
    const PeerTrading::Position held = account->positions.first();
    const qint64 stop = c.takeProfit ? held.stopProfit : held.stopLoss;
    const qint64 balanceBefore = account->balanceCents;

    // Time runs on until the price that closes the position has passed its stop.
    const qint64 spread = peer.market().quote(p).ask - peer.market().quote(p).bid;
    const qint64 bidStop = c.sell ? stop - spread : stop;
    const bool downwards = c.sell == c.takeProfit;
    const auto reached = peer.market().firstBidOutside(p, *clockMs, *clockMs + 30LL * 86'400'000, downwards ? bidStop - 2 : 0,
                                                       downwards ? std::numeric_limits<qint64>::max() : bidStop + 2);
    ASSERT_TRUE(reached.has_value()) << "the price never reaches the stop";
    *clockMs = *reached;
    peer.settleAccounts();
    ASSERT_TRUE(account->positions.isEmpty()) << "the stop did not close the position";

    const QJsonObject closed = history().first().toObject();
    EXPECT_EQ(closed.value(u"closeType").toInt(), c.closeType);
    const QString closePrice = closed.value(u"closePrice").toString();
    EXPECT_NE(closePrice, PeerMarket::priceText(p, stop)) << "this test wants a fill past the stop";
    const QJsonObject message = data(QStringLiteral("api/mc/select/trade"), {{"page", 1}, {"pageSize", 20}}).toArray().first().toObject();
    const QString content = message.value(u"content").toString();
    EXPECT_TRUE(content.contains(closePrice)) << content.toStdString() << " names not the fill at " << closePrice.toStdString();
    EXPECT_FALSE(content.contains(QStringLiteral("at the stop-loss price")) || content.contains(QStringLiteral("at the take-profit price")))
        << content.toStdString();
    EXPECT_EQ(message.value(u"profitLoss").toString(), closed.value(u"profitLoss").toString());
    EXPECT_EQ(PeerTrading::money(account->balanceCents - balanceBefore), closed.value(u"profitLoss").toString());
    EXPECT_EQ(closed.value(u"profitLoss").toString(),
              PeerTrading::money(PeerMarket::profitCents(p, c.sell, held.openPoints, *PeerMarket::pointsOf(p, closePrice), 50)));
    peer.market().setClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopClose,
                         ::testing::Values(StopCase{"BuysStopLoss", false, false, 2}, StopCase{"SellsStopLoss", true, false, 2},
                                           StopCase{"BuysTakeProfit", false, true, 3}, StopCase{"SellsTakeProfit", true, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
