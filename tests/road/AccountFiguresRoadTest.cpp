// The account's money figures as the composed main window shows them against the simulated broker
// while a position pays a commission: the summary's equity is its balance and the profit shown, its
// free margin the equity less the margin used, the row names the commission, and the close moves
// the balance by the realised profit the history shows.
#include "road/RoadFixture.h"

#include "ApiReply.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "ui/LTTableView.h"

#include <QScrollBar>

#include <QJsonObject>

using namespace Road;

namespace {

struct DisplayCase {
    const char* name;
    bool net;   // profits shown net of their commission
};

class AccountFiguresRoad : public RoadFixture, public ::testing::WithParamInterface<DisplayCase> {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        LTPublicData::sharedData().isNewTradeMode = true;
        peer.market().setClock([this] { return now; });
        // The profit display the trader chose, also as the broker keeps it.
        const QString option = GetParam().net ? QStringLiteral("2") : QStringLiteral("1");
        peer.api().route(QStringLiteral("api/trade/select/trade/setup"), [option](const ApiCall&) {
            return ApiReply::ok(QJsonObject{{QStringLiteral("profitOption"), option}});
        });
    }
    void TearDown() override
    {
        RoadFixture::TearDown();
        LTPublicData::sharedData().isNewTradeMode = false;
    }

    qint64 now = 1'790'000'000'000;
};

// The fault: the broker took the commission from the balance only at the close, while the equity
// counts the positions' gross profit, so an open position's equity was more than its balance and
// the profit shown, and the close moved the balance by less than the profit the history showed.
TEST_P(AccountFiguresRoad, TheEquityIsTheBalanceAndTheProfitShownAndTheCloseBooksTheRealisedProfit)
{
    const bool net = GetParam().net;
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    SettingWindow::setIsNetValue(net);
    const qint64 start = account->balanceCents;

    // A buy of one lot of EURUSD from the order panel: it pays $0.50.
    MarketOrderNewView* form = marketFormOn(QStringLiteral("EURUSD"));
    ASSERT_TRUE(form);
    form->setLot(1.0);
    form->buyAction(true);
    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1 && !form->isReq(); }));
    const PeerTrading::Position opened = account->positions.first();

    // The market moves on; the row, the summary and the balance follow it.
    now += 9 * 60'000;
    const auto& eurusd = *peer.market().product(QStringLiteral("EURUSD"));
    const QString closing = PeerMarket::priceText(eurusd, peer.trading().closePoints(opened));
    HoldCell* row = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        peer.quoteTcp().pushQuotes(4);
        peer.quoteWs().pushQuotes(4);
        row = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
        return row && holdView->list().size() == 1 && holdView->list().at(0)->currentPrice == closing
               && centsIn(accountView->valueText(0)) == centsIn(row->text(HoldCell::PL)) && shownBalance().contains(brokerBalance())
               && !accountView->fetchInFlight();
    })) << "row " << (row ? row->text(HoldCell::PL).toStdString() : "none") << ", summary "
        << accountView->valueText(0).toStdString() << ", balance " << shownBalance().toStdString();
    EXPECT_EQ(accountView->captionText(0), net ? QStringLiteral("Net P/L") : QStringLiteral("P/L"));

    const qint64 profit = centsIn(accountView->valueText(0));
    const qint64 freeMargin = centsIn(accountView->valueText(1));
    const qint64 equity = centsIn(accountView->valueText(2));
    const qint64 used = centsIn(accountView->valueText(3));
    const qint64 balance = centsIn(accountView->valueText(4));
    EXPECT_EQ(row->text(HoldCell::Commission), QStringLiteral("$0.50")) << "the row names the commission";
    const qint64 commission = centsIn(row->text(HoldCell::Commission));
    EXPECT_EQ(balance, start - commission) << "the commission is paid as the position opens";
    EXPECT_NE(profit, 0);
    // Shown net, the profit has the commission taken off once more.
    EXPECT_EQ(equity, balance + profit + (net ? commission : 0))
        << accountView->valueText(2).toStdString() << " = " << accountView->valueText(4).toStdString() << " + "
        << accountView->valueText(0).toStdString();
    EXPECT_EQ(freeMargin, equity - used);
    const QString name = QLatin1String(GetParam().name);
    EXPECT_FALSE(TestSupport::saveScreenshot(accountView, QStringLiteral("account_figures_summary_") + name).isEmpty());
    // The commission column lies past the right edge: the list is scrolled sideways to it.
    holdView->acrossScroller()->setValue(holdView->acrossScroller()->maximum());
    EXPECT_FALSE(TestSupport::saveScreenshot(holdView, QStringLiteral("account_figures_position_") + name).isEmpty());
    holdView->acrossScroller()->setValue(0);

    // Closed: the history shows what was realised, and the balance took it.
    holdView->closeItem(holdView->list().at(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) == 1 && !holdView->closing(); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()) && !accountView->fetchInFlight(); }))
        << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
    const qint64 after = centsIn(accountView->valueText(4));
    HoldHisCell* done = onlyClosedRow();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text(HoldHisCell::Commission), QStringLiteral("$0.50"));
    const qint64 realised = centsIn(done->text(HoldHisCell::PL));
    // Gross, the close books the profit shown; net, the whole trade moved the balance by it.
    EXPECT_EQ(after - (net ? start : balance), realised) << done->text(HoldHisCell::PL).toStdString();
    EXPECT_EQ(centsIn(accountView->valueText(2)), after) << "nothing open: the equity is the balance";
    EXPECT_FALSE(TestSupport::saveScreenshot(history, QStringLiteral("account_figures_history_") + name).isEmpty());
    history->acrossScroller()->setValue(history->acrossScroller()->maximum());
    EXPECT_FALSE(TestSupport::saveScreenshot(history, QStringLiteral("account_figures_history_right_") + name).isEmpty());
    history->acrossScroller()->setValue(0);
    EXPECT_FALSE(TestSupport::saveScreenshot(accountView, QStringLiteral("account_figures_closed_") + name).isEmpty());
    records->recordHead()->configSelIdx(0);
}

INSTANTIATE_TEST_SUITE_P(Display, AccountFiguresRoad, ::testing::Values(DisplayCase{"Gross", false}, DisplayCase{"Net", true}),
                         [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

} // namespace
