// What the client makes of the broker's product and position records agrees with what the broker
// realises: the pip value, the floating profit (gross and net) against the realised one, and the
// money at a stop against the floating profit at the stop's price, in both trade modes.
#include "support/CaseNames.h"
#include "support/HubFixture.h"

#include "foundation/Decimal.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"

#include "PeerMarket.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <ostream>

namespace {

struct ProfitCase {
    const char* code;
    bool newTradeMode;
    const char* lotType;   // suffix of the lot type's id: "", "-2" or "-3"
    const char* lots;
    bool sell;
    const char* pipValue;  // dollars a pip of the whole position; nullptr when it moves with a conversion
};
void PrintTo(const ProfitCase& c, std::ostream* os)
{
    *os << c.code << (c.newTradeMode ? " new " : " old ") << "lot type '" << c.lotType << "' " << c.lots
        << (c.sell ? " sell" : " buy");
}

Decimal dec(const QString& s) { return Decimal::fromString(s); }
double num(const QString& s) { return s.toDouble(); }

class ProfitAgreement : public HubTest, public ::testing::WithParamInterface<ProfitCase> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        peer.market().setClock([this] { return m_now; });
    }
    void TearDown() override
    {
        hub().isNewTradeMode = false;
        HubTest::TearDown();
    }

    std::shared_ptr<QuotationMO> quoteAt(const PeerMarket::Product& p, qint64 bid, qint64 ask) const
    {
        auto q = std::make_shared<QuotationMO>();
        q->excode = QStringLiteral("QORVEX");
        q->code = p.code;
        q->sell = PeerMarket::priceText(p, bid);
        q->buy = PeerMarket::priceText(p, ask);
        return q;
    }
    // The broker's quote as the feed would bring it, also kept in the hub's quote cache (where the
    // pip value finds its conversion price).
    std::shared_ptr<QuotationMO> liveQuote(const PeerMarket::Product& p)
    {
        const auto q = peer.market().quote(p);
        auto mo = quoteAt(p, q.bid, q.ask);
        hub().quoCache.insert(p.code, mo);
        return mo;
    }

    qint64 m_now = 1'800'000'000'000;
};

TEST_P(ProfitAgreement, FloatingProfitIsWhatTheBrokerRealisesAndTheStopMoneyIsTheProfitAtTheStop)
{
    const ProfitCase& c = GetParam();
    logInDemo();
    hub().isNewTradeMode = c.newTradeMode;
    const PeerMarket::Product* product = peer.market().product(QLatin1String(c.code));
    ASSERT_TRUE(product);
    const QString lotTypeId = product->id + QLatin1String(c.lotType);

    ASSERT_TRUE(completion([this](LTResponseBlock done) { hub().reqProductSysbolList(done); }).success());

    // Open through the trade mode's own endpoint.
    liveQuote(*product);
    QVariantMap order{{QStringLiteral("type"), c.sell ? QStringLiteral("1") : QStringLiteral("2")},
                      {QStringLiteral("productId"), lotTypeId}, {QStringLiteral("deferred"), QStringLiteral("0")}};
    order.insert(c.newTradeMode ? QStringLiteral("number") : QStringLiteral("orderNumber"), QLatin1String(c.lots));
    if (c.newTradeMode) order.insert(QStringLiteral("lever"), QString::number(product->levers.last()));
    const LTResponse opened = completion([&](LTResponseBlock done) {
        if (c.newTradeMode) RequestCenter::reqOrderCreateV3(order, done);
        else RequestCenter::reqOrderCreate(order, done);
    });
    ASSERT_TRUE(opened.success()) << opened.message().toStdString();
    const QString orderId = opened.resDict().value(QStringLiteral("orderId")).toString();

    // The market moves by a good number of pips.
    const qint64 openMid = peer.market().quote(*product).bid;
    for (int i = 0; i < 24 * 60 && std::llabs(peer.market().quote(*product).bid - openMid) < 25 * product->pipPoints; ++i)
        m_now += 60'000;
    ASSERT_GE(std::llabs(peer.market().quote(*product).bid - openMid), 25 * product->pipPoints);

    const LTResponse listed = completion([](LTResponseBlock done) { RequestCenter::reqHoldList(done); });
    ASSERT_TRUE(listed.success());
    const auto holds = HoldMO::objsWithList(listed.resDict().value(QStringLiteral("holdList")));
    ASSERT_EQ(holds.size(), 1);
    const auto hold = holds.first();
    hold->reloadHoldMoWithMo(*liveQuote(*product));

    // The order forms' pip value from the product record, as a form loads it now, is the position's.
    ASSERT_TRUE(completion([&](LTResponseBlock done) { hub().reqProductInfoWithCode(product->code, done); }).success());
    const auto pmo = hub().pmoCache.value(product->code);
    ASSERT_TRUE(pmo);
    const auto specs = pmo->specsMoWithProductId(lotTypeId);
    ASSERT_TRUE(specs);
    EXPECT_EQ(specs->ID, lotTypeId);
    const Decimal formPip = ProductCodeMO::onePipTakeAmount(product->code, dec(specs->yk), dec(QLatin1String(c.lots)), c.sell);
    const Decimal pip = hold->oneTakeStep();
    EXPECT_EQ(formPip.compare(pip).value_or(9), 0) << formPip.toString().toStdString() << " " << pip.toString().toStdString();
    if (c.pipValue) {
        EXPECT_EQ(pip.compare(dec(QLatin1String(c.pipValue))).value_or(9), 0) << pip.toString().toStdString();
    }
    EXPECT_GT(pip.toDouble(), 0.0);

    // The pips are shown to one decimal: the money may differ by half a tenth of a pip, and a cent.
    const double within = 0.05 * pip.toDouble() + 0.011;
    const QString gross = hold->realTimeProfitLoss, net = hold->plFeeAmount;

    // Money at a stop 30 pips away is the floating loss there.
    {
        const QString stopPips = QStringLiteral("30");
        const QString stopPrice = hold->stopPriceWithStopType(1, hold->createPrice, stopPips, true);
        ASSERT_FALSE(stopPrice.isEmpty());
        const auto stopPoints = PeerMarket::pointsOf(*product, stopPrice);
        ASSERT_TRUE(stopPoints);
        // Closing at the stop: a buy at the bid, a sell at the ask.
        const auto atStop = c.sell ? quoteAt(*product, *stopPoints - product->spreadPoints, *stopPoints)
                                   : quoteAt(*product, *stopPoints, *stopPoints + product->spreadPoints);
        hub().quoCache.insert(product->code, atStop);
        HoldMO there = *hold;
        there.reloadHoldMoWithMo(*atStop);
        const QString money = there.stopTakeMoneyWithStopType(1, stopPips, true);
        EXPECT_NEAR(num(money), -num(there.realTimeProfitLoss), 0.011)
            << "money at the stop " << money.toStdString() << ", floating there " << there.realTimeProfitLoss.toStdString();
        liveQuote(*product);
    }

    // Closing realises what the position showed.
    const LTResponse closed = completion([&](LTResponseBlock done) {
        RequestCenter::reqOrderCloseWithOrderId(orderId, hold->currentPrice, QString::number(m_now), false, done);
    });
    ASSERT_TRUE(closed.success()) << closed.message().toStdString();
    const QString realised = closed.resDict().value(QStringLiteral("profitLoss")).toString();
    EXPECT_NEAR(num(gross), num(realised), within) << "floating " << gross.toStdString() << ", realised " << realised.toStdString();

    const LTResponse history = completion([](LTResponseBlock done) {
        RequestCenter::reqHoldHisListPage(1, 0, QString(), QVariant(), 0, 0, done);
    });
    ASSERT_TRUE(history.success());
    const QVariantList orders = history.resDict().value(QStringLiteral("orders")).toList();
    ASSERT_EQ(orders.size(), 1);
    const QVariantMap done = orders.first().toMap();
    EXPECT_EQ(done.value(QStringLiteral("profitLoss")).toString(), realised);
    const QString realisedNet = done.value(QStringLiteral("plFeeAmount")).toString();
    EXPECT_NEAR(num(net), num(realisedNet), within) << "floating net " << net.toStdString() << ", realised " << realisedNet.toStdString();
    EXPECT_EQ(dec(hold->fee).toString(), dec(done.value(QStringLiteral("fee")).toString()).toString());
}

INSTANTIATE_TEST_SUITE_P(Products, ProfitAgreement, ::testing::Values(
    // A hundredth of a lot of EURUSD earns ten cents a pip.
    ProfitCase{"EURUSD", true, "", "0.01", false, "0.1"},
    ProfitCase{"EURUSD", true, "", "1.5", true, "15"},
    // The old mode counts whole lots of a lot type; the dearer types earn twice and five times.
    ProfitCase{"EURUSD", false, "", "1", true, "0.1"},
    ProfitCase{"EURUSD", false, "-2", "3", false, "0.6"},
    ProfitCase{"EURUSD", false, "-3", "2", true, "1"},
    ProfitCase{"XAUUSD", true, "", "0.1", true, "1"},
    ProfitCase{"XAUUSD", false, "-2", "1", false, "0.2"},
    ProfitCase{"USDX", true, "", "1", false, "10"},
    ProfitCase{"USDX", false, "-3", "4", true, "2"},
    // Prices of two decimals against a pip of a dollar: the pips are rounded.
    ProfitCase{"BTCUSD", true, "", "0.01", false, "1"},
    ProfitCase{"BTCUSD", false, "-3", "1", true, "5"},
    // Yen profit is converted at the closing price.
    ProfitCase{"USDJPY", true, "", "0.5", true, nullptr},
    ProfitCase{"USDJPY", false, "-2", "2", false, nullptr}), TestSupport::CaseByFields());

} // namespace
