// The broker's new and changed positions and pending orders: stops arrive as distances in pips, the
// stop loss of a change by its type, distances outside the allowed range are refused, and the
// records carry the distances and their limits back.
#include "support/CaseNames.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include <gtest/gtest.h>

namespace {

class PeerChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        market.setClock([] { return qint64(1'700'000'000'000); });
        trading.addUser(QStringLiteral("u"), QStringLiteral("t"));
        a = trading.accountOf(QStringLiteral("u"));
        p = market.product(QStringLiteral("EURUSD"));
    }
    PeerMarket market;
    PeerTrading trading{market};
    PeerTrading::Account* a = nullptr;
    const PeerMarket::Product* p = nullptr;
};

TEST_F(PeerChanges, PositionStopsAreDistancesByStopType)
{
    ASSERT_TRUE(trading.open(*a, p->id, "2", "1", "", "", false, false, "100").ok());
    PeerTrading::Position& held = a->positions.last();
    const QString id = held.orderId;
    const qint64 open = held.openPoints;
    const qint64 close = trading.closePoints(held);

    ASSERT_TRUE(trading.updateStops(*a, id, "30", "40", "1", 1).ok());
    EXPECT_EQ(a->positions.last().stopLoss, open - 30 * p->pipPoints);
    EXPECT_EQ(a->positions.last().stopProfit, open + 40 * p->pipPoints);
    EXPECT_TRUE(a->positions.last().deferred);
    QJsonObject json = trading.positionJson(a->positions.last());
    EXPECT_EQ(json.value("stopLossPoint").toString(), "30");
    EXPECT_EQ(json.value("stopProfitPoint").toString(), "40");
    EXPECT_EQ(json.value("minStopLoss").toString(), "5");
    EXPECT_EQ(json.value("maxStopProfit").toDouble(), 5000);
    EXPECT_EQ(json.value("slType").toInt(), 1);

    ASSERT_TRUE(trading.updateStops(*a, id, "20", "0", "", 2).ok());  // trailing: from the closing price
    EXPECT_EQ(a->positions.last().stopLoss, close - 20 * p->pipPoints);
    EXPECT_EQ(a->positions.last().stopProfit, 0);
    EXPECT_EQ(trading.positionJson(a->positions.last()).value("slType").toInt(), 2);

    const QString at = PeerMarket::priceText(*p, close - 77);
    ASSERT_TRUE(trading.updateStops(*a, id, "8", "0", "", 3, at).ok());  // at the given price
    EXPECT_EQ(a->positions.last().stopLoss, close - 77);

    struct Refused { const char* loss; const char* profit; int type; const char* code; };
    for (const Refused& r : {Refused{"4", "0", 1, "30011"}, Refused{"0", "5001", 1, "30011"}, Refused{"abc", "0", 1, "30011"},
                             Refused{"10", "0", 4, "30012"}, Refused{"10", "0", 3, "30004"}}) {
        const auto result = trading.updateStops(*a, id, r.loss, r.profit, "", r.type);
        EXPECT_EQ(result.errorCode, r.code) << r.loss << " " << r.profit << " " << r.type;
    }
}

TEST_F(PeerChanges, PendingOrderStopsAreDistancesFromTheNewPriceAndTheDirectionMayChange)
{
    const qint64 below = market.quote(*p).ask - 50 * p->pipPoints;
    ASSERT_TRUE(trading.placePending(*a, p->id, "2", "0.5", PeerMarket::priceText(*p, below), "", "", "100").ok());
    const QString id = a->pending.last().orderId;
    const qint64 above = market.quote(*p).bid + 50 * p->pipPoints;
    ASSERT_TRUE(trading.updatePending(*a, id, "2", PeerMarket::priceText(*p, above), "10", "20", "1").ok());
    const auto& o = a->pending.last();
    EXPECT_TRUE(o.sell);
    EXPECT_EQ(o.hundredths, 200);
    EXPECT_EQ(o.stopLoss, above + 10 * p->pipPoints);
    EXPECT_EQ(o.stopProfit, above - 20 * p->pipPoints);
    const QJsonObject json = trading.pendingJson(o);
    EXPECT_EQ(json.value("stopLossPoint").toInt(), 10);
    EXPECT_EQ(json.value("stopProfitPoint").toInt(), 20);
    EXPECT_EQ(json.value("productId").toString(), p->id);
    // The old trade mode changes the lot type; one of another product is refused.
    ASSERT_TRUE(trading.updatePending(*a, id, "2", "", "0", "0", "", p->id + "-2").ok());
    EXPECT_EQ(trading.pendingJson(a->pending.last()).value("productId").toString(), p->id + "-2");
    const auto* other = market.product(QStringLiteral("XAUUSD"));
    EXPECT_EQ(trading.updatePending(*a, id, "2", "", "0", "0", "", other->id).errorCode, "30001");
    EXPECT_EQ(trading.updatePending(*a, id, "1", "", "2", "0").errorCode, "30011");
    EXPECT_EQ(trading.updatePending(*a, id, "0", "", "0", "0").errorCode, "30003");
}

TEST_F(PeerChanges, ChangedPendingOrderOnTheWrongSideOfTheMarketIsRefusedAndKept)
{
    const auto q = market.quote(*p);
    const qint64 below = q.ask - 50 * p->pipPoints;
    ASSERT_TRUE(trading.placePending(*a, p->id, "2", "0.5", PeerMarket::priceText(*p, below), "", "", "100").ok());
    const QString id = a->pending.last().orderId;
    struct Change { const char* name; const char* type; qint64 price; const char* said; };
    for (const Change& c : {Change{"buy turned sell below the bid", "1", below, "above the bid"},
                            Change{"sell at the bid", "1", q.bid, "above the bid"},
                            Change{"buy moved above the ask", "2", q.ask + 20 * p->pipPoints, "below the ask"},
                            Change{"buy at the ask", "", q.ask, "below the ask"}}) {
        const auto r = trading.updatePending(*a, id, "", PeerMarket::priceText(*p, c.price), "", "", QLatin1String(c.type));
        EXPECT_EQ(r.errorCode, "30006") << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.said))) << c.name << ": " << r.error.toStdString();
        EXPECT_FALSE(a->pending.last().sell) << c.name;
        EXPECT_EQ(a->pending.last().pricePoints, below) << c.name;
    }
}

// A new order's stops are distances in pips from its open price (a market order: the ask of a buy,
// the bid of a sell) or from its entrust price (a pending order), as a change's are.
struct NewStopCase {
    const char* name;
    const char* code;
    bool pending;
    bool sell;
    qint64 entrustPips;    // pending: the entrust price this many pips beyond the market (< 0: below)
    const char* loss;
    const char* profit;
    const char* error;     // "" when the order is taken
    qint64 lossPips;       // the stops taken, in pips from the reference; 0 off
    qint64 profitPips;
};
void PrintTo(const NewStopCase& c, std::ostream* os) { *os << c.name; }

class PeerNewStops : public PeerChanges, public ::testing::WithParamInterface<NewStopCase> {};

TEST_P(PeerNewStops, AreDistancesFromTheOpenOrEntrustPrice)
{
    const NewStopCase& c = GetParam();
    const auto* product = market.product(QLatin1String(c.code));
    ASSERT_TRUE(product);
    const auto q = market.quote(*product);
    const qint64 reference = c.pending ? (c.sell ? q.bid : q.ask) + c.entrustPips * product->pipPoints : c.sell ? q.bid : q.ask;
    const QString type = c.sell ? QStringLiteral("1") : QStringLiteral("2");
    const auto r = c.pending ? trading.placePending(*a, product->id, type, "0.1", PeerMarket::priceText(*product, reference),
                                                    QLatin1String(c.loss), QLatin1String(c.profit), "100")
                             : trading.open(*a, product->id, type, "0.1", QLatin1String(c.loss), QLatin1String(c.profit), false, false, "100");
    EXPECT_EQ(r.errorCode, QLatin1String(c.error)) << r.error.toStdString();
    if (!r.ok()) {
        EXPECT_TRUE(a->positions.isEmpty());
        EXPECT_TRUE(a->pending.isEmpty());
        return;
    }
    const qint64 side = c.sell ? 1 : -1;   // a buy's stop loss below, a sell's above
    const qint64 loss = c.lossPips ? reference + side * c.lossPips * product->pipPoints : 0;
    const qint64 profit = c.profitPips ? reference - side * c.profitPips * product->pipPoints : 0;
    auto priceOf = [&](qint64 points) { return points ? PeerMarket::priceText(*product, points) : QString(); };
    const QJsonObject json = c.pending ? trading.pendingJson(a->pending.last()) : trading.positionJson(a->positions.last());
    EXPECT_EQ(json.value("stopLoss").toString(), priceOf(loss));
    EXPECT_EQ(json.value("stopProfit").toString(), priceOf(profit));
    EXPECT_EQ(json.value("stopLossPoint").toVariant().toLongLong(), c.lossPips);
    EXPECT_EQ(json.value("stopProfitPoint").toVariant().toLongLong(), c.profitPips);
    if (!c.pending) {
        EXPECT_EQ(json.value("createPrice").toString(), PeerMarket::priceText(*product, reference));
    }
}

INSTANTIATE_TEST_SUITE_P(MarketAndPending, PeerNewStops, ::testing::Values(
    NewStopCase{"MarketBuy", "EURUSD", false, false, 0, "40", "60", "", 40, 60},
    NewStopCase{"MarketSell", "EURUSD", false, true, 0, "40", "60", "", 40, 60},
    NewStopCase{"MarketBuyGold", "XAUUSD", false, false, 0, "25", "5000", "", 25, 5000},
    NewStopCase{"MarketSellYen", "USDJPY", false, true, 0, "5", "30", "", 5, 30},
    NewStopCase{"MarketOff", "EURUSD", false, false, 0, "0", "", "", 0, 0},
    NewStopCase{"PendingBuyBelow", "EURUSD", true, false, -50, "40", "60", "", 40, 60},
    NewStopCase{"PendingSellAbove", "EURUSD", true, true, 50, "40", "0", "", 40, 0},
    NewStopCase{"PendingSellAboveGold", "XAUUSD", true, true, 30, "", "60", "", 0, 60},
    // A limit on the wrong side of the market would fill at once: a sell at or below the bid, a buy at or above the ask.
    NewStopCase{"PendingSellBelowTheBid", "XAUUSD", true, true, -30, "", "60", "30006", 0, 0},
    NewStopCase{"PendingSellAtTheBid", "EURUSD", true, true, 0, "", "", "30006", 0, 0},
    NewStopCase{"PendingBuyAboveTheAsk", "EURUSD", true, false, 50, "40", "60", "30006", 0, 0},
    NewStopCase{"PendingBuyAtTheAsk", "USDJPY", true, false, 0, "", "", "30006", 0, 0},
    // Distances outside the lot types' "minSl" to "maxSl", or no number.
    NewStopCase{"MarketTooClose", "EURUSD", false, false, 0, "4", "60", "30011", 0, 0},
    NewStopCase{"MarketTooFar", "EURUSD", false, true, 0, "40", "5001", "30011", 0, 0},
    NewStopCase{"PendingNoNumber", "EURUSD", true, false, -50, "abc", "60", "30011", 0, 0},
    // A bitcoin buy's stop loss ten pips below the ask lies inside the spread, above the bid.
    NewStopCase{"MarketInsideTheSpread", "BTCUSD", false, false, 0, "10", "0", "30010", 0, 0},
    // A stop that would fall to zero or below.
    NewStopCase{"PendingStopBelowZero", "UKOIL", true, false, -5000, "5000", "0", "30011", 0, 0}),
    [](const ::testing::TestParamInfo<NewStopCase>& info) { return std::string(info.param.name); });

TEST_F(PeerChanges, ProductRecordOffersSeveralLotTypesThatNameTheProduct)
{
    const QJsonArray specs = market.productInfo(*p, 100).value("specs").toArray();
    ASSERT_EQ(specs.size(), 3);
    EXPECT_EQ(specs.at(0).toObject().value("id").toString(), p->id);
    EXPECT_EQ(specs.at(1).toObject().value("sxfDiscount").toString(), "0.5");
    EXPECT_EQ(specs.at(2).toObject().value("price").toString(), "500");
    for (const auto& s : specs) EXPECT_EQ(market.productWithId(s.toObject().value("id").toString()), p);
}

} // namespace

namespace {

struct LotCase {
    const char* lotType;   // suffix of the lot type's id
    const char* lots;
    PeerTrading::Lots kind;
    const char* error;     // the refusal's code, "" when the order opens
    const char* margin;    // the position's "buyMoney" when it opens
    const char* fee;
};
void PrintTo(const LotCase& c, std::ostream* os)
{
    *os << "'" << c.lotType << "' " << c.lots << (c.kind == PeerTrading::Lots::Whole ? " whole" : " fractional");
}

class PeerLots : public PeerChanges, public ::testing::WithParamInterface<LotCase> {};

TEST_P(PeerLots, WholeLotsCostTheLotTypesPriceAndFractionalLotsTheirVolumeOverTheLeverage)
{
    const LotCase& c = GetParam();
    const auto r = trading.open(*a, p->id + QLatin1String(c.lotType), "2", QLatin1String(c.lots), "", "", false, false, "100", c.kind);
    EXPECT_EQ(r.errorCode, QLatin1String(c.error));
    if (!r.ok()) {
        EXPECT_TRUE(a->positions.isEmpty());
        return;
    }
    const QJsonObject json = trading.positionJson(a->positions.last());
    EXPECT_EQ(json.value("productId").toString(), p->id + QLatin1String(c.lotType));
    EXPECT_EQ(json.value("fee").toString(), QLatin1String(c.fee));
    if (*c.margin) {
        EXPECT_EQ(json.value("buyMoney").toString(), QLatin1String(c.margin));
    } else {
        // 1000 EUR a hundredth of a lot at the ask, over 1:100.
        const double expected = c.kind == PeerTrading::Lots::Fractional ? QString::fromLatin1(c.lots).toDouble() * 100 * 1000
                                                                              * json.value("createPrice").toString().toDouble() / 100
                                                                        : 0;
        EXPECT_NEAR(json.value("buyMoney").toString().toDouble(), expected, 0.011);
    }
}

INSTANTIATE_TEST_SUITE_P(LotTypes, PeerLots, ::testing::Values(
    LotCase{"", "0.5", PeerTrading::Lots::Fractional, "", "", "0.25"},
    LotCase{"", "50.01", PeerTrading::Lots::Fractional, "30003", "", ""},
    LotCase{"", "3", PeerTrading::Lots::Whole, "", "150.00", "1.50"},
    LotCase{"-2", "3", PeerTrading::Lots::Whole, "", "600.00", "1.50"},   // twice the fee per lot, half of it charged
    LotCase{"-3", "2", PeerTrading::Lots::Whole, "", "1000.00", "5.00"},
    LotCase{"-3", "1.5", PeerTrading::Lots::Whole, "30003", "", ""},
    LotCase{"-3", "201", PeerTrading::Lots::Whole, "30003", "", ""},
    LotCase{"-9", "1", PeerTrading::Lots::Whole, "30001", "", ""}), TestSupport::CaseByFields());

} // namespace
