// The money a pip is worth, as the order panel of the composed main window shows it against the
// simulated broker, in the currency it names (the yen pair's in yen); and on a yen
// position the money its stops show and the profit it shows before its close are what the broker
// makes of them.
#include "road/RoadFixture.h"

#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "model/ProductInfoMO.h"
#include "order/components/MarketStopView1.h"
#include "order/components/StopTextFiled.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "platform/DisplaySettings.h"
#include "records/HoldCell.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <cmath>

namespace {

// The number in a money or value text ("-$2.6454", "Value per pip: 0.066136 USD"); NaN without one.
double numberIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("-?\\$?(\\d+(?:\\.\\d+)?)"));
    const auto m = number.match(QString(text).remove(u','));
    if (!m.hasMatch()) return std::nan("");
    const double v = m.captured(1).toDouble();
    return m.captured(0).startsWith(u'-') ? -v : v;
}

class PipValueRoad : public NewModeRoad {
protected:
    MarketOrderNewView* formOn(const QString& code) { return marketFormOn(code); }
    // What one pip of `hundredths` lots of the product earns, in the currency it is priced in.
    static double earnedPerPip(const PeerMarket::Product& p, qint64 hundredths)
    {
        return double(p.pipPoints * p.weight * hundredths) / std::pow(10.0, p.digits);
    }
};

// The fault: USDJPY's pip value was served in yen and labelled dollars, so 0.01 lots showed
// "Value per pip: 10 USD" where a pip of 1,000 dollars is worth about 7 cents, 10 yen.
TEST_F(PipValueRoad, TheValuePerPipIsInTheCurrencyItNames)
{
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    for (const char* code : {"EURUSD", "XAUUSD", "BTCUSD", "USDJPY"}) {
        SCOPED_TRACE(code);
        const auto& product = *peer.market().product(QString::fromLatin1(code));
        MarketOrderNewView* form = formOn(product.code);
        ASSERT_TRUE(form);
        const qint64 hundredths = std::llround(form->lot() * 100);
        ASSERT_GT(hundredths, 0);
        const double expected = earnedPerPip(product, hundredths);
        auto right = [&] { return std::abs(numberIn(form->profitText()) - expected) <= expected * 1e-4; };
        TestSupport::waitUntil(right);   // the line follows the product's record
        const QString shown = form->profitText();
        EXPECT_TRUE(right()) << shown.toStdString() << ", expected " << expected;
        EXPECT_TRUE(shown.endsWith(product.usdBase ? QStringLiteral(" JPY") : QStringLiteral(" USD"))) << shown.toStdString();
        TestSupport::waitUntil([&] { return !vc->netConnectView->isVisible(); });
        vc->rightView->rightContentView()->ensureWidgetVisible(form->lotView, 0, 200);
        EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("pip_value_") + product.code).isEmpty());
    }
}

TEST_F(PipValueRoad, AYenPositionsStopMoneyAndProfitAreWhatTheBrokerRealises)
{
    const auto& yen = *peer.market().product(QStringLiteral("USDJPY"));
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    MarketOrderNewView* form = formOn(yen.code);
    ASSERT_TRUE(form);
    form->buyAction(true);
    MarketStopView1* stops = form->stopView;
    stops->lossSwitchBtn->click();
    stops->profitSwitchBtn->click();
    for (auto [field, pips] : {std::pair{stops->loss_pipstxf, "40"}, std::pair{stops->profit_pipstxf, "60"}}) {
        field->txf->setFocus();
        field->txf->selectAll();
        QTest::keyClicks(field->txf, QLatin1String(pips));
    }
    ASSERT_EQ(stops->stopLoss(), "40");
    ASSERT_EQ(stops->stopProfit(), "60");
    const double lossMoney = numberIn(stops->loss_taketxf->txf->text());
    const double profitMoney = numberIn(stops->profit_taketxf->txf->text());

    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1 && !form->isReq(); }));
    const PeerTrading::Position opened = account->positions.first();

    // What the broker realises when a stop closes the position at its price, a cent either way and
    // the yen's move between the open and the stop (the pip value is the open's).
    auto near = [](double shown, qint64 cents, double price, double stop) {
        const double realised = double(cents) / 100.0;
        return std::abs(shown - realised) <= 0.011 + std::abs(realised) * std::abs(price - stop) / price;
    };
    const double openPrice = double(opened.openPoints);
    const qint64 atLoss = peer.trading().profitCentsAt(opened, opened.stopLoss);
    const qint64 atProfit = peer.trading().profitCentsAt(opened, opened.stopProfit);
    EXPECT_TRUE(near(lossMoney, atLoss, openPrice, double(opened.stopLoss))) << lossMoney << " against " << atLoss << " cents";
    EXPECT_TRUE(near(profitMoney, atProfit, openPrice, double(opened.stopProfit))) << profitMoney << " against " << atProfit << " cents";
    EXPECT_LT(lossMoney, 0.0);
    EXPECT_GT(profitMoney, 0.0);

    // The market moves inside the stops; the row shows the profit at the new price.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->list().size() == 1; }));
    const qint64 openBid = peer.market().quote(yen).bid;
    const qint64 start = now;
    for (qint64 step = 1; step < 24 * 60; ++step) {
        now = start + step * 60'000;
        const qint64 bid = peer.market().quote(yen).bid;
        if (std::llabs(bid - openBid) >= 15 * yen.pipPoints && bid > opened.stopLoss && bid < opened.stopProfit) break;
    }
    const qint64 closeBid = peer.market().quote(yen).bid;
    ASSERT_GE(std::llabs(closeBid - openBid), 15 * yen.pipPoints);
    const QString closing = PeerMarket::priceText(yen, closeBid);
    HoldCell* row = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        // The broker here streams quotes only on request; on a loaded machine the feed may still
        // be subscribing.
        peer.quoteTcp().pushQuotes(4);
        peer.quoteWs().pushQuotes(4);
        row = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
        return row && holdView->list().at(0)->currentPrice == closing;
    })) << "the row follows the quote";
    TestSupport::spin(50);
    const QString shownText = row->text(HoldCell::PL);
    const double shownProfit = numberIn(shownText);
    ASSERT_FALSE(std::isnan(shownProfit)) << shownText.toStdString();

    // Closed there: the balance moves by the profit the row showed.
    const qint64 before = account->balanceCents;
    holdView->closeItem(holdView->list().at(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(Road::kClose) == 1 && !holdView->closing(); }));
    ASSERT_EQ(account->history.size(), 1);
    const PeerTrading::Closed& closed = account->history.first();
    EXPECT_EQ(closed.closePoints, closeBid);
    // The commission was paid at the open: the close books the gross profit, and the net one is
    // what is left of it after the commission.
    EXPECT_EQ(account->balanceCents - before, closed.profitCents);
    const qint64 shownAs = DisplaySettings::isNetValue() ? closed.profitCents - closed.position.feeCents : closed.profitCents;
    EXPECT_TRUE(near(shownProfit, shownAs, openPrice, double(closeBid)))
        << "shown " << shownText.toStdString() << ", realised " << shownAs << " cents";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()); }))
        << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
}

// The smallest order of every product a demo account can open goes through: one of Bitcoin, whose
// smallest lot is a whole coin, once needed more margin than the demo's $10,000 hold.
TEST_F(PipValueRoad, TheSmallestBuyOfEveryProductOpensOnAFreshAccount)
{
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    const qint64 start = account->balanceCents;
    for (const PeerMarket::Product& product : peer.market().products()) {
        if (product.closeOnly) continue;
        SCOPED_TRACE(product.code.toStdString());
        MarketOrderNewView* form = formOn(product.code);
        ASSERT_TRUE(form);
        ASSERT_EQ(std::llround(form->lot() * 100), 1) << "the form starts at the smallest lot";
        form->buyAction(true);
        const qsizetype before = account->positions.size();
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }));
        ASSERT_EQ(account->positions.size(), before + 1);
        // Each opens on its own: close it before the next.
        const auto closed = peer.trading().close(*account, account->positions.last().orderId);
        ASSERT_TRUE(closed.ok()) << closed.error.toStdString();
    }
    EXPECT_LT(account->balanceCents, start) << "the commissions were paid";
}

} // namespace

