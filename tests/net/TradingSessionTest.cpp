// One trading session against the broker, through the catalogue's wrappers: log in, load the
// products and their bars, place a market order, watch its profit follow the quote, move its stops,
// close it and find it in the history; a pending order is placed and cancelled on the way.
#include "support/NetFixture.h"

#include "net/RequestCenter.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

namespace {

using F = LTResponseBlock;
using RC = RequestCenter;

const QString kUser = QStringLiteral("u-session");
const QString kToken = QStringLiteral("tt-session");

// A money text ("-12.34") in cents.
qint64 cents(const QVariant& text)
{
    const auto v = PeerTrading::centsOf(text.toString());
    EXPECT_TRUE(v.has_value()) << text.toString().toStdString();
    return v.value_or(0);
}

class TradingSession : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.market().setClock([this] { return clockMs; });
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        eurusd = peer.market().product(QStringLiteral("EURUSD"));
        ASSERT_NE(eurusd, nullptr);
    }

    LTResponse call(const std::function<void(F)>& send)
    {
        const LTResponse r = completion(send);
        EXPECT_TRUE(r.success()) << r.code().toStdString() << " " << r.message().toStdString();
        return r;
    }
    QVariantMap onlyPosition()
    {
        const QVariantList holds = call(RC::reqHoldList).resDict().value("holdList").toList();
        EXPECT_EQ(holds.size(), 1);
        return holds.value(0).toMap();
    }
    // Profit of a buy of `hundredths` lots opened at `open`, valued at the bid now: price change
    // times the volume, 100 × weight a lot.
    qint64 expectedBuyProfit(const QString& open, qint64 hundredths)
    {
        const qint64 bid = peer.market().quote(*eurusd).bid;
        const qint64 change = bid - *PeerMarket::pointsOf(*eurusd, open);
        const __int128 n = __int128(change) * hundredths * eurusd->weight * 100;
        const __int128 d = 100000;   // 10^digits of EURUSD
        return qint64((n >= 0 ? n + d / 2 : n - d / 2) / d);
    }

    qint64 clockMs = 1'765'000'000'000;
    const PeerMarket::Product* eurusd = nullptr;
};

TEST_F(TradingSession, MarketOrderFromOpeningToHistory)
{
    // Products
    const QVariantList exchanges = call(RC::reqQuotationList).resArr();
    ASSERT_FALSE(exchanges.isEmpty());
    QVariantMap product;
    for (const QVariant& p : exchanges.first().toMap().value("codeList").toList())
        if (p.toMap().value("code").toString() == u"EURUSD") product = p.toMap();
    ASSERT_FALSE(product.isEmpty());
    const QString productId = product.value("id").toString();

    // Bars: the forming bar closes at the live price; older pages continue where the first ended.
    const QVariantList bars = call([](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "min1", f); }).resArr();
    ASSERT_EQ(bars.size(), 300);
    EXPECT_EQ(bars.last().toMap().value("c"), product.value("sell"));
    for (qsizetype i = 1; i < bars.size(); ++i)
        EXPECT_EQ(bars[i].toMap().value("u").toLongLong() - bars[i - 1].toMap().value("u").toLongLong(), 60);
    const qint64 oldest = bars.first().toMap().value("u").toLongLong();
    const QVariantList older = call([oldest](F f) {
        RC::reqKLineChartMore({{"count", 100}, {"type", "10"}, {"code", "EURUSD"}, {"excode", "QORVEX"}, {"ut", oldest}}, f);
    }).resArr();
    ASSERT_EQ(older.size(), 100);
    // A page comes newest first: its first bar ends where the loaded history begins.
    EXPECT_EQ(older.first().toMap().value("u").toLongLong() + 60, oldest);
    EXPECT_EQ(older.last().toMap().value("u").toLongLong() + 100 * 60, oldest);
    for (const QVariant& b : older) {
        const QVariantMap m = b.toMap();
        const qint64 o = *PeerMarket::pointsOf(*eurusd, m.value("o").toString());
        const qint64 c = *PeerMarket::pointsOf(*eurusd, m.value("c").toString());
        EXPECT_GE(*PeerMarket::pointsOf(*eurusd, m.value("h").toString()), std::max(o, c));
        EXPECT_LE(*PeerMarket::pointsOf(*eurusd, m.value("l").toString()), std::min(o, c));
    }

    // A market buy of 0.10 lots at the ask.
    EXPECT_TRUE(call(RC::reqOrderCreateBefore).resDict().value("content").toString().isEmpty());
    const QVariantMap ask = call([productId](F f) {
        RC::reqBuySellPrice({{"code", "EURUSD"}, {"buyType", "2"}, {"tradeType", "1"}, {"productId", productId}}, f);
    }).resDict();
    ASSERT_EQ(ask.value("status").toInt(), 1);
    const QVariantMap created = call([&](F f) {
        RC::reqOrderCreateV3({{"number", "0.10"}, {"type", "2"}, {"deferred", "0"}, {"price", ask.value("buy")}, {"isJuan", false},
                              {"requestTime", ask.value("requestTime")}, {"productId", productId}, {"stopProfit", ""}, {"stopLoss", ""},
                              {"lever", "100"}}, f);
    }).resDict();
    const QString orderId = created.value("orderId").toString();
    ASSERT_FALSE(orderId.isEmpty());
    EXPECT_EQ(created.value("createPrice"), ask.value("buy"));

    // Ten minutes on, the position is valued at the new bid, and the account follows it.
    clockMs += 10 * 60 * 1000;
    QVariantMap held = onlyPosition();
    EXPECT_EQ(held.value("orderId").toString(), orderId);
    EXPECT_EQ(cents(held.value("realTimeProfitLoss")), expectedBuyProfit(ask.value("buy").toString(), 10));
    EXPECT_NE(cents(held.value("realTimeProfitLoss")), 0);
    EXPECT_EQ(held.value("currentPrice").toString(), PeerMarket::priceText(*eurusd, peer.market().quote(*eurusd).bid));
    const QVariantMap account = call(RC::reqHoldList).resDict();
    // The commission was paid out of the balance at the open; the equity takes the gross profit.
    const qint64 fee = 5;   // 0.50 a lot, 0.10 lots
    EXPECT_EQ(cents(held.value("fee")), fee);
    EXPECT_EQ(cents(account.value("balance")), PeerTrading::kStartBalanceCents - fee);
    EXPECT_EQ(cents(account.value("equity")), cents(account.value("balance")) + cents(held.value("realTimeProfitLoss")));
    EXPECT_EQ(cents(account.value("plFeeAmount")), cents(held.value("realTimeProfitLoss")) - fee);
    EXPECT_EQ(cents(account.value("useMargin")), cents(held.value("buyMoney")));
    EXPECT_EQ(cents(account.value("freeMargin")), cents(account.value("equity")) - cents(account.value("useMargin")));
    // 0.10 lots of 100 × 1000 euros at 1:100, valued at the open price: about 108 dollars.
    EXPECT_NEAR(double(cents(held.value("buyMoney"))), 10850.0, 400.0);

    // Stops are sent as distances in pips: a trailing stop loss 50 pips below the bid, a take profit
    // 50 pips above the open price. A distance below the broker's least is refused and changes nothing.
    const qint64 bid = peer.market().quote(*eurusd).bid;
    const std::optional<qint64> open = PeerMarket::pointsOf(*eurusd, held.value("createPrice").toString());
    ASSERT_TRUE(open.has_value());
    const QString stopLoss = PeerMarket::priceText(*eurusd, bid - 500);
    const QString stopProfit = PeerMarket::priceText(*eurusd, *open + 500);
    call([&](F f) {
        RC::reqHoldUpdateNew({{"orderId", orderId}, {"deferred", "0"}, {"stopProfit", "50"}, {"stopLoss", "50"},
                              {"slType", "2"}, {"updateType", "0"}}, f);
    });
    const LTResponse tooClose = completion([&](F f) {
        RC::reqHoldUpdateNew({{"orderId", orderId}, {"stopLoss", "1"}, {"slType", "1"}}, f);
    });
    EXPECT_FALSE(tooClose.success());
    held = onlyPosition();
    EXPECT_EQ(held.value("stopLoss").toString(), stopLoss);
    EXPECT_EQ(held.value("stopProfit").toString(), stopProfit);

    // A pending buy below the market is placed, listed and cancelled on the way.
    const QString limit = PeerMarket::priceText(*eurusd, bid - 2000);
    const QString pendingId = call([&](F f) {
        RC::reqGuaDanOrderV3({{"productId", productId}, {"number", "0.05"}, {"price", limit}, {"offset", "20"}, {"type", "2"},
                              {"stopProfit", ""}, {"stopLoss", ""}, {"lever", "100"}}, f);
    }).resDict().value("orderId").toString();
    const QVariantList pending = call(RC::reqGDList).resArr();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().toMap().value("entrustPrice").toString(), limit);
    call([&](F f) { RC::reqGuaDanOrderDeleteWithOrderID(pendingId, "test", f); });
    EXPECT_TRUE(call(RC::reqGDList).resArr().isEmpty());
    const QVariantList cancelled =
        call([](F f) { RC::reqGDHisListPage(1, 0, 2, "EURUSD", 0, 0, QVariant(), QVariant(), "0", 0, f); }).resDict().value("list").toList();
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.first().toMap().value("status").toInt(), 2);

    // A minute later the position is closed at the bid.
    clockMs += 60 * 1000;
    const qint64 profit = expectedBuyProfit(ask.value("buy").toString(), 10);
    const QVariantMap quote = call([productId](F f) {
        RC::reqBuySellPrice({{"code", "EURUSD"}, {"buyType", "1"}, {"tradeType", "1"}, {"productId", productId}}, f);
    }).resDict();
    const QVariantMap closed = call([&](F f) {
        RC::reqOrderCloseWithOrderId(orderId, quote.value("sell"), quote.value("requestTime"), false, f);
    }).resDict();
    EXPECT_EQ(closed.value("closePrice"), quote.value("sell"));
    EXPECT_EQ(cents(closed.value("profitLoss")), profit);

    const QVariantMap after = call(RC::reqHoldList).resDict();
    EXPECT_TRUE(after.value("holdList").toList().isEmpty());
    EXPECT_EQ(cents(after.value("balance")), PeerTrading::kStartBalanceCents + profit - fee);
    EXPECT_EQ(after.value("marginRatio").toString(), u"--");

    // The history is asked by the records' product name (the symbol), as the client's product menu lists closed positions.
    const QString eurName = QStringLiteral("EURUSD");
    const QString goldName = QStringLiteral("XAUUSD");
    const QVariantList history =
        call([&](F f) { RC::reqHoldHisListPage(1, 0, eurName, "0", 0, 0, f); }).resDict().value("orders").toList();
    ASSERT_EQ(history.size(), 1);
    const QVariantMap record = history.first().toMap();
    EXPECT_EQ(record.value("orderId").toString(), orderId);
    EXPECT_EQ(record.value("closePrice"), quote.value("sell"));
    EXPECT_EQ(cents(record.value("profitLoss")), profit);
    EXPECT_TRUE(call([&](F f) { RC::reqHoldHisListPage(1, 0, goldName, "0", 0, 0, f); }).resDict().value("orders").toList().isEmpty());
}

TEST_F(TradingSession, AnotherTokenForTheSameUserIsRefused)
{
    logIn(kUser, QStringLiteral("tt-stolen"));
    const LTResponse r = completion(RC::reqHoldList);
    EXPECT_FALSE(r.success());
    EXPECT_EQ(r.code(), u"401");
}

// A stop the market reaches closes the position by itself and says which stop it was.
TEST_F(TradingSession, StopLossReachedClosesThePosition)
{
    const QString productId = eurusd->id;
    // The least distance, in pips from the open price (the ask).
    const qint64 stop = peer.market().quote(*eurusd).ask - 5 * eurusd->pipPoints;
    call([&](F f) {
        RC::reqOrderCreateV3({{"number", "0.01"}, {"type", "2"}, {"productId", productId}, {"stopLoss", "5"}, {"stopProfit", ""}}, f);
    });
    EXPECT_EQ(onlyPosition().value("stopLoss").toString(), PeerMarket::priceText(*eurusd, stop));
    // Walk the clock until the bid has fallen through the stop.
    qint64 steps = 0;
    while (peer.market().quote(*eurusd).bid > stop && steps++ < 100000) clockMs += 5000;
    ASSERT_LT(steps, 100000) << "the price never reached the stop";
    EXPECT_TRUE(call(RC::reqHoldList).resDict().value("holdList").toList().isEmpty());
    const QVariantList history =
        call([](F f) { RC::reqHoldHisListPage(1, 0, QString(), QVariant(), 0, 0, f); }).resDict().value("orders").toList();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.first().toMap().value("closeType").toInt(), 2);
}

} // namespace

namespace {

// A demo quick trade: the amount leaves the demo balance; the trade stays open, however long, until
// the sell price reaches its take profit or its stop loss, and is closed there at the stop's price,
// paying the stake and its payout at the take profit and nothing at the stop loss; its notice
// shows once.
TEST_F(TradingSession, DemoQuickTradeEndsAtOneOfItsStops)
{
    const qint64 start = cents(call(RC::reqOptionSimulation).resDict().value("balance"));
    const QVariantMap order = call([](F f) {
        RC::reqOptionCreateOrder({{"contract", "EURUSD"}, {"type", "2"}, {"simulation", "1"}, {"amount", "10"}}, f);
    }).resDict();
    const QString id = order.value("orderId").toString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(cents(call(RC::reqOptionSimulation).resDict().value("balance")), start - 1000);
    const QVariantList held = call([](F f) { RC::reqOptionHolds(f); }).resArr();
    ASSERT_EQ(held.size(), 1);
    const QVariantMap hold = held.first().toMap();
    const qint64 opened = *PeerMarket::pointsOf(*eurusd, order.value("createPrice").toString());
    const qint64 profitStop = *PeerMarket::pointsOf(*eurusd, hold.value("stopProfitPrice").toString());
    const qint64 lossStop = *PeerMarket::pointsOf(*eurusd, hold.value("stopLossPrice").toString());
    EXPECT_EQ(profitStop - opened, 100 * eurusd->pipPoints);
    EXPECT_EQ(opened - lossStop, 50 * eurusd->pipPoints);

    const auto end = peer.trading().quickOrdersEndMs(kUser);
    ASSERT_TRUE(end.has_value());
    ASSERT_GT(*end, clockMs + 61'000) << "the stops are further than a minute's move away";
    for (qint64 at : {clockMs + 61'000, *end - 1000}) {
        clockMs = at;
        EXPECT_EQ(call([](F f) { RC::reqOptionHolds(f); }).resArr().size(), 1) << "open " << at - *end << " ms before a stop";
    }
    clockMs = *end + 5000;
    EXPECT_TRUE(call([](F f) { RC::reqOptionHolds(f); }).resArr().isEmpty());
    const QVariantList history = call([](F f) { RC::reqOptionHistorys({{"simulation", "1"}}, f); }).resDict().value("orders").toList();
    ASSERT_EQ(history.size(), 1);
    const QVariantMap closed = history.first().toMap();
    const qint64 reached = peer.market().quoteAt(*eurusd, *end).bid;
    const bool won = reached >= profitStop;
    EXPECT_TRUE(won || reached <= lossStop);
    EXPECT_EQ(closed.value("closePrice").toString(), PeerMarket::priceText(*eurusd, won ? profitStop : lossStop));
    EXPECT_EQ(closed.value("closeType").toInt(), won ? 4 : 5);
    EXPECT_EQ(qint64(closed.value("closeTime").toDouble()), *end);
    EXPECT_EQ(cents(closed.value("profitLoss")), won ? 850 : -1000);
    EXPECT_EQ(cents(call(RC::reqOptionSimulation).resDict().value("balance")), start - 1000 + (won ? 1850 : 0));

    ASSERT_EQ(call(RC::reqOptionNotifyList).resArr().size(), 1);
    call([id](F f) { RC::reqOptionNotifyShowWithOrderId(id, f); });
    EXPECT_TRUE(call(RC::reqOptionNotifyList).resArr().isEmpty());
}

} // namespace
