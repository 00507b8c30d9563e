// Each end of a position or pending order through the composed main window against the simulated
// broker: what was closed, cancelled or changed shows so in every list, line and figure at once,
// with and without the broker's account pushes.
#include "road/RoadFixture.h"

#include "foundation/NSString_LTABStr_Decimal.h"
#include "model/GuadanMO.h"
#include "platform/NotificationNames_Quick.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "quick/QPublicData.h"
#include "net/RequestCenter.h"
#include "records/HoldCell.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "shell/MidMainView.h"
#include "records/RecordTool.h"
#include "ui/LTTableView.h"
#include "records/modify/HoldModifyWindow2.h"

#include <QTest>

#include <cmath>

using namespace Road;

namespace {

// The chart on a product, as the order and product screens put it there.
void chartOn(const char* code)
{
    const QString c = QString::fromLatin1(code);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().productFromCode(c) != nullptr; }));
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, c);
}

class TradeLifecycle : public RoadFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        peer.setAccountPushes(GetParam());
    }
    // A closing ends here: the close chain has run and the broker's pushes, if any, were sent.
    void waitCloseChainEnd()
    {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) >= 1 && !holdView->closing(); }));
    }
    QList<int> pushes() { return peer.push().pushesTo(user); }
};

std::string pushesName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithPushes" : "WithoutPushes"; }

} // namespace

// The fault: a closed position stayed listed with a live profit, counted, drawn and in the account's
// margin until something else fetched the account, and the live profit loop brought it back.
TEST_P(TradeLifecycle, ClosedPositionLeavesEveryListLineAndFigureAtOnceAndTheBalanceTakesTheProfit)
{
    const QString closed = open("EURUSD", "2");
    const QString kept = open("EURUSD", "1");
    ASSERT_NO_FATAL_FAILURE(makeWindow(2));
    if (GetParam()) {
        ASSERT_TRUE(waitPushBound());
    }
    chartOn("EURUSD");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chart->holdLineIds.contains(QStringLiteral("Hold_") + closed); }));
    QVariantList counts;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ChangeNum_CZ, [&](const Notification& n) { counts.append(n.object); });
    // The account is fetched again after the close, but its reply is kept back: what the client
    // shows meanwhile is its own doing.
    peer.api().holdPath(kHoldList, true);
    const int fetchesBefore = requestsTo(kHoldList);

    holdView->closeItem(holdView->list().at(0));
    waitCloseChainEnd();

    EXPECT_TRUE(account->positions.size() == 1 && account->positions.first().orderId == kept) << "the broker closed it";
    expectPositionGone(closed);
    EXPECT_TRUE(Road::idsOf(holdView->list()).contains(kept));
    EXPECT_EQ(LTPublicData::sharedData().holdNums.value(QStringLiteral("EURUSD")), 1);
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().toLongLong(), 1) << "the tab title counts one position";
    EXPECT_TRUE(chart->holdLineIds.contains(QStringLiteral("Hold_") + kept));
    ASSERT_TRUE(waitForRequestsTo(kHoldList, fetchesBefore + 1)) << "the client fetches the account again itself";

    // Live passes and the kept-back fetch do not bring it back; the balance takes the realised profit.
    peer.api().holdPath(kHoldList, false);
    releaseAllHeld();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()) && !accountView->fetchInFlight(); }))
        << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
    EXPECT_EQ(LTPublicData::sharedData().accountInfo->balance, brokerBalance());
    TestSupport::spin(1200);
    expectPositionGone(closed);
    EXPECT_EQ(holdView->holdList().size(), 1);

    if (GetParam()) {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return pushes().contains(9) && pushes().contains(4); }));
    } else {
        EXPECT_TRUE(pushes().isEmpty());
    }
}

// A fetch of the account sent before a close and answered after it keeps the closed position out.
TEST_P(TradeLifecycle, AnAccountFetchAnsweredAfterTheCloseDoesNotBringThePositionBack)
{
    const QString id = open("XAUUSD", "2");
    ASSERT_NO_FATAL_FAILURE(makeWindow(1));
    peer.api().holdPath(kHoldList, true);
    post(NFCK_ReloadAccountInfo);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; })) << "a fetch with the position in it";
    holdView->closeItem(holdView->list().at(0));
    waitCloseChainEnd();
    expectPositionGone(id);
    peer.api().holdPath(kHoldList, false);
    releaseAllHeld();   // the stale one first: the position is still in it
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !accountView->fetchInFlight() && shownBalance().contains(brokerBalance()); }));
    expectPositionGone(id);
    EXPECT_TRUE(holdView->list().isEmpty());
    EXPECT_TRUE(accountView->valueText(3).contains(QStringLiteral("0.00"))) << "no margin used: " << accountView->valueText(3).toStdString();
}

// The close button of the modification window closes through the positions tab.
TEST_P(TradeLifecycle, CloseFromTheModificationWindowLeavesTheListsAndHidesTheWindow)
{
    const QString id = open("EURUSD", "1");
    ASSERT_NO_FATAL_FAILURE(makeWindow(1));
    holdView->changeItem(holdView->list().at(0));
    auto* modify = qobject_cast<HoldModifyWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("HoldModifyWindow2")));
    ASSERT_TRUE(modify && modify->isVisible());
    modify->closeOrderAction();
    waitCloseChainEnd();
    EXPECT_FALSE(modify->isVisible());
    expectPositionGone(id);
    EXPECT_TRUE(account->positions.isEmpty());
}

// Close-all of every shown position: they leave at once when the broker closed them all.
TEST_P(TradeLifecycle, CloseAllLeavesTheListsAtOnce)
{
    const QString a = open("EURUSD", "2"), b = open("XAUUSD", "1");
    ASSERT_NO_FATAL_FAILURE(makeWindow(2));
    peer.api().holdPath(kHoldList, true);
    post(NFCK_SW_CloseAll_Record, QVariantList{qint64(0), false});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kBatch) == 1 && !holdView->closing(); }));
    EXPECT_TRUE(account->positions.isEmpty());
    expectPositionGone(a);
    expectPositionGone(b);
    EXPECT_FALSE(holdView->recordTool()->closeAllEnable());
    peer.api().holdPath(kHoldList, false);
    releaseAllHeld();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !accountView->fetchInFlight() && shownBalance().contains(brokerBalance()); }));
}

// Stops changed in the modification window show in the row once the change is confirmed.
TEST_P(TradeLifecycle, ChangedStopsShowInTheRow)
{
    open("EURUSD", "2");
    ASSERT_NO_FATAL_FAILURE(makeWindow(1));
    const auto hold = holdView->list().at(0);
    EXPECT_TRUE(hold->stopLoss.isEmpty());
    bool done = false;
    LTResponse reply;
    RequestCenter::reqHoldUpdateNew({{"orderId", hold->orderId}, {"deferred", 0}, {"stopProfit", "40"}, {"stopLoss", "30"},
                                     {"slType", 1}, {"updateType", 0}},
                                    [&](const LTResponse& r) { reply = r, done = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    ASSERT_TRUE(reply.success()) << reply.message().toStdString();
    // What the modification window posts after a confirmed change.
    post(NFCK_ReloadHoldList);
    const QString expected = PeerMarket::priceText(*peer.market().product("EURUSD"), account->positions.first().stopLoss);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !holdView->list().isEmpty() && holdView->list().at(0)->stopLoss == expected; }));
    auto* cell = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(HoldCell::SL), expected) << "the row shows the new stop loss";
    EXPECT_FALSE(cell->text(HoldCell::TP).isEmpty() || cell->text(HoldCell::TP) == u"-");
}

// A position the broker closes on its stop loss is announced on the push channel; without pushes it
// leaves with the next fetch of the account.
TEST_P(TradeLifecycle, PositionClosedByTheBrokerLeavesTheLists)
{
    const QString id = open("EURUSD", "2");
    ASSERT_NO_FATAL_FAILURE(makeWindow(1));
    if (GetParam()) {
        ASSERT_TRUE(waitPushBound());
    }
    // The stop loss just under the closing price: the broker's next pass over its stops closes it.
    account->positions.first().stopLoss = peer.trading().closePoints(account->positions.first()) + 1;
    peer.settleAccounts();
    ASSERT_TRUE(account->positions.isEmpty());
    EXPECT_EQ(account->history.first().closeType, 2);
    if (!GetParam()) {
        TestSupport::spin(300);
        EXPECT_TRUE(pushes().isEmpty());
        post(NFCK_ReloadAccountInfo);   // any later fetch of the account
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->holdList().isEmpty(); }));
    expectPositionGone(id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()); }));
}

// A cancelled pending order leaves the tab and the hub's list at once, and the list is fetched again.
TEST_P(TradeLifecycle, CancelledPendingOrderLeavesTheListsAtOnce)
{
    const auto* eur = peer.market().product("EURUSD");
    const auto placed = peer.trading().placePending(*account, eur->id, "2", "0.2",
                                                    PeerMarket::priceText(*eur, peer.market().quote(*eur).ask - 400), {}, {}, "100");
    ASSERT_TRUE(placed.ok());
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    post(NFCK_ReloadGDList);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return guadanView->orderList().size() == 1; }));
    ASSERT_EQ(LTPublicData::sharedData().orders.size(), 1);
    const int lists = requestsTo(QStringLiteral("api/trade/entrust/hold/list/v2"));
    guadanView->closeItem(guadanView->list().at(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !guadanView->cancelling() && requestsTo(QStringLiteral("api/trade/entrust/delete")) == 1; }));
    EXPECT_TRUE(account->pending.isEmpty());
    EXPECT_TRUE(guadanView->list().isEmpty());
    EXPECT_TRUE(LTPublicData::sharedData().orders.isEmpty());
    EXPECT_TRUE(waitForRequestsTo(QStringLiteral("api/trade/entrust/hold/list/v2"), lists + 1));
    if (GetParam()) {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return pushes().contains(10); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Pushes, TradeLifecycle, ::testing::Bool(), pushesName);

// The fault: a position that opened while the records panel showed another tab (a pending order
// filling, an order from the order panel) was left out of the live pass: the account summary kept
// the profit of the fetch while the product's quotes came in, until the positions tab was shown.
TEST_F(RoadFixture, APositionOpenedWhileThePendingTabShowsMovesTheAccountSummaryWithItsQuotes)
{
    qint64 now = peer.market().nowMs();
    peer.market().setClock([&now] { return now; });
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    chartOn("EURUSD");   // its quotes come in whatever the records panel shows
    RecordHead* head = vc->midView->records()->recordHead();
    QTest::mouseClick(head, Qt::LeftButton, {}, head->tabFrame(1).center().toPoint());
    ASSERT_TRUE(guadanView->isVisible());
    ASSERT_FALSE(holdView->showing());

    open("EURUSD", "1");
    post(NFCK_ReloadAccountInfo);   // as the broker's fill notice makes the client do
    ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->holdList().size() == 1 && !accountView->fetchInFlight(); }));
    const auto* eur = peer.market().product(QStringLiteral("EURUSD"));
    const auto& hub = LTPublicData::sharedData();
    ASSERT_EQ(hub.holds.size(), 1);
    const auto hold = hub.holds.first();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // The market moves to another price, and quotes of the subscribed products come at it (the
        // broker here streams only on request).
        const qint64 before = peer.market().quote(*eur).bid;
        for (int i = 0; i < 600 && peer.market().quote(*eur).bid == before; ++i) now += 997;
        const QString bid = PeerMarket::priceText(*eur, peer.market().quote(*eur).bid);
        ASSERT_NE(bid, PeerMarket::priceText(*eur, before));
        // The position is valued at the new quote, and the summary shows that value. Quotes go out
        // while waiting: on a loaded machine the feed may still be subscribing.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            peer.quoteTcp().pushQuotes(4);
            peer.quoteWs().pushQuotes(4);
            return hold->sell == bid
                && accountView->valueText(0) == NSString_LTABStr::realTimeProfitLossWithSymbol(hold->realTimeProfitLoss);
        }, 5000)) << "the position's price " << hold->sell.toStdString() << " (the market's " << bid.toStdString()
                  << "), the summary " << accountView->valueText(0).toStdString();
    }
    EXPECT_FALSE(holdView->showing()) << "all along on the pending tab";
}

// A quick order ends at one of its stops: the broker settles it on its own pass and announces it,
// and the quick tab's open orders lose it.
TEST_F(RoadFixture, QuickOrderThatEndsLeavesTheQuickOrdersAtTheBrokersPush)
{
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    ASSERT_TRUE(waitPushBound());
    bool placed = false;
    LTResponse reply;
    RequestCenter::reqOptionCreateOrder({{QStringLiteral("contract"), QStringLiteral("EURUSD")}, {QStringLiteral("type"), 2},
                                         {QStringLiteral("simulation"), true}, {QStringLiteral("amount"), QStringLiteral("10")},
                                         {QStringLiteral("isJuan"), false}},
                                        [&](const LTResponse& r) { reply = r, placed = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return placed; }));
    ASSERT_TRUE(reply.success()) << reply.message().toStdString();
    post(NFCK_ReloadHoldList_Q);   // as the quick order's road does after a create
    auto& quick = QPublicData::sharedData();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return quick.holdsAll_Q.size() == 1; }));
    int closedPops = 0;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ShowHoldClosePop_Q, [&](const Notification&) { ++closedPops; });
    // The broker's clock moves on to the moment the price reaches one of the order's stops.
    const auto end = peer.trading().quickOrdersEndMs(user);
    ASSERT_TRUE(end.has_value());
    const qint64 later = *end + 1000;
    peer.market().setClock([later] { return later; });
    peer.settleAccounts();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.push().pushesTo(user).contains(102); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return quick.holdsAll_Q.isEmpty(); }));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return closedPops >= 1; })) << "the closed-order notices are fetched";
}
