// A closed trade's money as the composed main window shows it against the simulated broker: the
// profit the positions row shows at the last quote before the close is what the close realised, and
// the closed-trade history, the balance and the message centre's closing message all give that amount.
#include "road/RoadFixture.h"

#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "alerts/MsgCardCell.h"
#include "alerts/MsgListView.h"
#include "alerts/MsgWindow.h"
#include "records/HoldCell.h"
#include "shell/MainLeftBar.h"
#include "support/ShownTexts.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace Road;

namespace {

// The signed money texts a widget draws ("+$12.30", "-$0.50"), in cents.
QList<qint64> signedCentsDrawn(const QWidget* w)
{
    static const QRegularExpression money(QStringLiteral("([+-])\\$([\\d,]+\\.\\d\\d)"));
    QList<qint64> cents;
    for (const QString& text : ShownTexts::within(w)) {
        for (auto it = money.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const qint64 v = PeerTrading::centsOf(m.captured(2).remove(u',')).value_or(0);
            cents.append(m.captured(1) == u"-" ? -v : v);
        }
    }
    return cents;
}

struct CloseCase {
    const char* code;
    double lots;
    bool buy;
};

class ClosedTradeMoney : public NewModeRoad, public ::testing::WithParamInterface<CloseCase> {
protected:
    void TearDown() override
    {
        MsgWindow::shutWindow();
        TestSupport::spin(10);
        NewModeRoad::TearDown();
    }
};

// The faults: the closing message gave the profit less the commission, which was paid at the open
// and is not part of what the close booked; and the yen pair's pip value was the one served in
// dollars at the last fetch of its record, so its row floated at another rate than the close took.
TEST_P(ClosedTradeMoney, TheRowsLastProfitIsWhatTheHistoryTheBalanceAndTheClosingMessageGive)
{
    const CloseCase& c = GetParam();
    const auto& product = *peer.market().product(QLatin1String(c.code));
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    SettingWindow::setIsNetValue(false);
    MarketOrderNewView* form = marketFormOn(product.code);
    ASSERT_TRUE(form);
    form->setLot(c.lots);
    form->buyAction(c.buy);
    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1 && !form->isReq(); }));
    const PeerTrading::Position opened = account->positions.first();
    ASSERT_GT(opened.feeCents, 0) << "a commission that a net amount would show";

    // The market moves a good way while the positions are not fetched again: the row follows the
    // quotes alone.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->list().size() == 1 && !accountView->fetchInFlight(); }));
    peer.api().holdPath(kHoldList, true);
    const qint64 openClose = peer.trading().closePoints(opened);
    const qint64 start = now;
    for (qint64 step = 1; step < 24 * 60 && std::llabs(peer.trading().closePoints(opened) - openClose) < 40 * product.pipPoints; ++step)
        now = start + step * 60'000;
    ASSERT_GE(std::llabs(peer.trading().closePoints(opened) - openClose), 40 * product.pipPoints);
    const QString closing = PeerMarket::priceText(product, peer.trading().closePoints(opened));
    HoldCell* row = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        peer.quoteTcp().pushQuotes(4);
        peer.quoteWs().pushQuotes(4);
        row = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
        return row && holdView->list().size() == 1 && holdView->list().at(0)->currentPrice == closing;
    })) << "the row at the new price";
    TestSupport::spin(50);
    const QList<qint64> rowShows = signedCentsDrawn(row);
    ASSERT_EQ(rowShows.size(), 1) << row->text(HoldCell::PL).toStdString();
    const qint64 floating = rowShows.first();
    ASSERT_NE(floating, 0);
    peer.api().holdPath(kHoldList, false);
    releaseAllHeld();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()) && !accountView->fetchInFlight(); }));
    const qint64 before = centsIn(accountView->valueText(4));

    // Closed at that quote.
    holdView->closeItem(holdView->list().at(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) == 1 && !holdView->closing(); }));
    ASSERT_EQ(account->history.size(), 1);
    EXPECT_EQ(account->history.first().profitCents, floating) << "the broker realised what the row showed";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()) && !accountView->fetchInFlight(); }))
        << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
    EXPECT_EQ(centsIn(accountView->valueText(4)) - before, floating) << "the balance moved by it";

    // The closed-trade history names it.
    HoldHisCell* done = onlyClosedRow();
    ASSERT_TRUE(done);
    TestSupport::spin(20);
    EXPECT_EQ(signedCentsDrawn(done), QList<qint64>{floating}) << done->text(HoldHisCell::PL).toStdString();
    const QString name = product.code;
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("closed_money_history_") + name).isEmpty());
    records->recordHead()->configSelIdx(0);

    // The message centre's newest trade message, opened from the left bar, gives it too.
    vc->leftBar->tapIdxBtnWithIdx(5);
    MsgWindow* centre = MsgWindow::shown();
    ASSERT_TRUE(centre);
    centre->setCurIdx(1);
    MsgListView* trades = centre->tabView(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !trades->requesting() && trades->count() == 2; })) << "the open and the close";
    auto* newest = qobject_cast<MsgCellTrade*>(trades->tableView()->rowViewAtRow(0));
    ASSERT_TRUE(newest);
    TestSupport::spin(20);
    EXPECT_EQ(signedCentsDrawn(newest), QList<qint64>{floating}) << ShownTexts::within(newest).join(u'|').toStdString();
    EXPECT_FALSE(TestSupport::saveScreenshot(centre, QStringLiteral("closed_money_message_") + name).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Products, ClosedTradeMoney,
                         ::testing::Values(CloseCase{"EURUSD", 1.0, true}, CloseCase{"XAUUSD", 0.1, false},
                                           CloseCase{"USDJPY", 1.0, true}, CloseCase{"USDJPY", 1.0, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.code) + (info.param.buy ? "Buy" : "Sell");
                         });

} // namespace
