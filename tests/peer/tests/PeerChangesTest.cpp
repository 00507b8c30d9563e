// The broker's changes of positions and pending orders: stops arrive as distances in pips, the stop
// loss by its type, distances outside the allowed range are refused, and the records carry the
// distances and their limits back.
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
