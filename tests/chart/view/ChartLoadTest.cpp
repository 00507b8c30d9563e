/*
 * Runs an LTChartView against the fixture's test peer, whose answers can be held back, released
 * out of order, replaced or turned into errors. Choosing a product or period asks for its history,
 * and scrolling to the left edge asks for a page of older bars. Quotes dispatched while a history
 * is under way wait in tick slots and are merged once the bars are installed. Answers arrive
 * through the event loop, so tests wait for a state with waitUntil, and spin for a fixed time
 * where the point is that nothing changes.
 */
#include "ChartViewTestUtil.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "chart/kline/LTStockDrawMO.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/QuoteObserver.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

using namespace ChartViewTest;

namespace {

const QString kHistory = QStringLiteral("api/quotation/kChart/v2");
const QString kPage = QStringLiteral("api/quotation/kChart/more/v2");

class ChartLoad : public NetTest {
protected:
    void SetUp() override
    {
        // The peer belongs to the base fixture, so the base is set up before the chart that will
        // send requests to it.
        NetTest::SetUp();
        cv = std::make_unique<LTChartView>(0);
        cv->changeNumberType(2);
        cv->configFrame(QRectF(0, 0, 600, 400));
    }
    void TearDown() override
    {
        // The chart goes first, so no answer can reach it during teardown; held requests are
        // dropped while the peer still exists.
        cv.reset();
        peer.api().dropHeld();
        NetTest::TearDown();
    }

    // All three conditions count: after a change of product the old bars may already number 300,
    // so the code tells whose bars are in the list, and canReceiveData that the load is over.
    bool loaded(const QString& code, size_t count = 300)
    {
        return TestSupport::waitUntil([&] { return cv->lastChartCode == code && cv->list.size() == count && cv->canReceiveData; });
    }
    // Counts from the start of the test, so the first load is included and a repeat shows up as 2.
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    bool held(int count) { return TestSupport::waitUntil([&] { return peer.api().heldCount() == count; }); }

    std::unique_ptr<LTChartView> cv;
};

// Equal times fail as well, so a bar doubled where two pages meet is caught. Lists of no bars or
// one bar pass.
bool ascendingAndUnique(const LTStockMOList& list)
{
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i]->timeSec <= list[i - 1]->timeSec) return false;
    return true;
}

} // namespace

TEST_F(ChartLoad, ProductLoadsTheStoredPeriodAndFollowsTheNewestBar)
{
    // Stored index 1 is the five-minute period: the request carries type "2" and the bars last 300
    // seconds.
    NSUserDefaults_LT::lt_setObj(qint64(1), QStringLiteral("UDK_CTInterval_SelIdx"));
    cv->configMO(product());
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    const QJsonObject params = lastParams(peer, kHistory);
    EXPECT_EQ(params.value(u"code").toString(), QStringLiteral("EURUSD"));
    EXPECT_EQ(params.value(u"excode").toString(), QStringLiteral("QORVEX"));
    EXPECT_EQ(params.value(u"type").toString(), QStringLiteral("2"));
    EXPECT_EQ(cv->kLineTypeStr, QStringLiteral("min5"));
    EXPECT_TRUE(ascendingAndUnique(cv->list));
    EXPECT_EQ(cv->list.back()->entimeSec - cv->list.back()->timeSec, 300);
    // Of the 600 wide frame, 75 is kept free at the right, leaving 525. At 8 per bar that fits
    // 65.625 bars, so the first one drawn is 300 - 65.625 = 234.375, cut to 234.
    EXPECT_EQ(cv->drawMO()->idx, int(300 - 525 / 8.0));
    // The largest offset, 2400 + 75 - 600 = 1875, which puts the newest bar at the right end.
    EXPECT_EQ(cv->contentOffsetX(), 300 * 8 + 75 - 600);
}

TEST_F(ChartLoad, LateHistoryForAnEarlierProductOrPeriodIsDropped)
{
    // With all answers held, the test decides their order. The first and third requests are for
    // the same product as the last, so the product code alone can't tell a late answer from the
    // current one.
    peer.api().holdPath(kHistory, true);
    cv->configMO(product());                            // EURUSD min1
    cv->configMO(product(QStringLiteral("XAUUSD")));
    cv->configMO(product());                            // EURUSD min1 again
    cv->changeTimeIndicator(1);                         // EURUSD min5, the current one
    ASSERT_TRUE(held(4));
    // The held answers are counted in the order the requests came, which the connections decide.
    const auto asked = peer.api().requestsTo(kHistory);
    ASSERT_EQ(asked.size(), 4);
    // Stays -1 if no request has the five-minute type, which the assertion after the loop catches
    // before it is used as an index.
    int current = -1;
    for (int i = 0; i < 4; ++i)
        if (asked[i].params.value(u"type").toString() == u"2") current = i;
    ASSERT_GE(current, 0);
    ASSERT_TRUE(peer.api().releaseHeld(current));
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    // Kept as a pointer: installing a late history would bring new bar objects, even if their
    // times were equal.
    const auto installed = cv->list.front();
    ASSERT_EQ(cv->list.back()->entimeSec - cv->list.back()->timeSec, 300);
    // Uses the indexes found above unchanged, so it relies on a release not renumbering the
    // answers still held.
    for (int i = 0; i < 4; ++i)
        if (i != current) {
            ASSERT_TRUE(peer.api().releaseHeld(i));
        }
    // There is no state to wait for when an answer is dropped, so the late ones simply get time to
    // arrive.
    TestSupport::spin(300);
    EXPECT_EQ(cv->list.front(), installed);
    EXPECT_EQ(cv->lastChartCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(cv->list.back()->entimeSec - cv->list.back()->timeSec, 300);
}

TEST_F(ChartLoad, HistoryArrivingAfterTheChartWasClearedIsDropped)
{
    // A hidden window clears its chart, which deletes the chart's pieces; a history still on its way
    // must not rebuild them.
    peer.api().holdPath(kHistory, true);
    cv->configMO(product());
    ASSERT_TRUE(held(1));
    cv->clearChart();
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(300);
    EXPECT_TRUE(cv->list.empty());
    EXPECT_TRUE(cv->lastChartCode.isEmpty());
    // Nothing more is asked for once cleared.
    cv->reloadChart();
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kHistory), 1);
}

TEST_F(ChartLoad, PageOfOlderBarsKeepsTheViewInPlace)
{
    cv->configMO(product());
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    const qint64 oldest = cv->list.front()->timeSec;
    cv->scrollToOffsetX(0);
    // The flag is up as soon as the scroll returns, before any answer, which stops the edge from
    // asking for the same page twice.
    EXPECT_TRUE(cv->loadingMore);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->list.size() == 600 && !cv->loadingMore; }));
    const QJsonObject params = lastParams(peer, kPage);
    EXPECT_EQ(params.value(u"count").toInt(), 300);
    // The page is asked for by the open time of the oldest bar held. JSON numbers are doubles,
    // which hold whole seconds exactly.
    EXPECT_EQ(qint64(params.value(u"ut").toDouble()), oldest);
    EXPECT_EQ(params.value(u"type").toString(), QStringLiteral("10"));
    EXPECT_FALSE(params.contains(u"priceType"));
    EXPECT_TRUE(ascendingAndUnique(cv->list));
    EXPECT_EQ(cv->list[300]->timeSec, oldest);
    // The bar that was at the left edge is still there, 300 bars further into the list.
    EXPECT_EQ(cv->contentOffsetX(), 300 * 8);
    // Offset 2400 at 8 per bar is bar 300, the former first bar.
    EXPECT_EQ(cv->drawMO()->idx, 300);
    EXPECT_TRUE(cv->canReceiveData);
}

TEST_F(ChartLoad, StalePageOnlyEndsThePagingState)
{
    cv->configMO(product());
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    peer.api().holdPath(kPage, true);
    cv->scrollToOffsetX(0);
    ASSERT_TRUE(held(1));
    cv->configMO(product(QStringLiteral("XAUUSD")));
    ASSERT_TRUE(loaded(QStringLiteral("XAUUSD")));
    // Loading another product does not end the paging state; the flag waits for the page's own
    // answer, even one that is no longer wanted.
    EXPECT_TRUE(cv->loadingMore);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->loadingMore; }));
    TestSupport::spin(200);
    // Still 300 and not 600: the older EURUSD bars were not put in front of the XAUUSD ones.
    EXPECT_EQ(cv->list.size(), 300u);
    EXPECT_EQ(cv->lastChartCode, QStringLiteral("XAUUSD"));
    EXPECT_TRUE(cv->canReceiveData);
}

TEST_F(ChartLoad, EmptyPageEndsPagingAndTheEdgeAsksAgain)
{
    cv->configMO(product());
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    peer.api().route(kPage, [](const ApiCall&) { return ApiReply::ok(QJsonArray()); });
    cv->scrollToOffsetX(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv->loadingMore; }));
    EXPECT_EQ(cv->list.size(), 300u);
    EXPECT_TRUE(cv->canReceiveData);
    // Leaves the edge and comes back, since it is reaching the edge that asks for a page. An empty
    // answer does not block later requests.
    cv->scrollToOffsetX(100);
    cv->scrollToOffsetX(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kPage) == 2 && !cv->loadingMore; }));
}

TEST_F(ChartLoad, FailedLoadKeepsTheSameProductsBarsAndEmptiesAnother)
{
    cv->configMO(product());
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    peer.api().route(kHistory, [](const ApiCall&) { return ApiReply::error(QStringLiteral("30001"), QStringLiteral("down")); });
    cv->reloadChart();
    // Shows only that the second request reached the peer; the spin after it lets the error get
    // back to the chart.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kHistory) == 2; }));
    TestSupport::spin(200);
    EXPECT_EQ(cv->list.size(), 300u);
    // The old bars stay on view, but quotes are not merged into them until a load succeeds.
    EXPECT_FALSE(cv->canReceiveData);
    cv->configMO(product(QStringLiteral("XAUUSD")));
    // Bars of another product can't stand in for the missing ones, so here the failure empties the
    // list.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->list.empty(); }));
}

TEST_F(ChartLoad, TicksDuringTheLoadAreReplayedAfterInstall)
{
    peer.api().holdPath(kHistory, true);
    cv->configMO(product());
    ASSERT_TRUE(held(1));
    // One timestamp for the three current quotes, so they can't fall into different slots if a
    // minute turns between the calls.
    const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    QuoteObserver::dispatch(quote("EURUSD", "9.99999", now - 4000));   // long before the newest bar
    QuoteObserver::dispatch(quote("EURUSD", "3.00000", now));
    QuoteObserver::dispatch(quote("EURUSD", "0.50000", now));
    QuoteObserver::dispatch(quote("EURUSD", "1.23456", now));
    QuoteObserver::dispatch(quote("XAUUSD", "7.00000", now));          // another product
    // One slot for the old quote and one shared by the three current ones; the XAUUSD quote takes
    // none.
    EXPECT_EQ(cv->bufferedTickSlots(), 2);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->lastChartCode == QStringLiteral("EURUSD"); }));
    const auto& last = cv->list.back();
    // The slot keeps its extremes beside its last price: 3.0 and 0.5 reach the bar although
    // 1.23456 came last.
    EXPECT_EQ(last->sell, QStringLiteral("1.23456"));
    EXPECT_DOUBLE_EQ(last->highestPrice, 3.0);
    EXPECT_DOUBLE_EQ(last->lowestPrice, 0.5);
    // The old quote of 9.99999 must be left out entirely, neither raising the newest bar nor
    // changing an earlier one.
    for (const auto& bar : cv->list) EXPECT_LT(bar->highestPrice, 9);
    EXPECT_EQ(cv->bufferedTickSlots(), 0);
}

// Ticks that start a bar while the history loads: the new bar opens at the first of them, not at
// the highest, and takes their high, low and last price.
TEST_F(ChartLoad, ABufferedSlotThatStartsABarOpensItAtItsFirstPrice)
{
    // Fixes the one-minute period, since the slot times below are whole minutes and another test
    // stores a different index under this key.
    NSUserDefaults_LT::lt_setObj(qint64(0), QStringLiteral("UDK_CTInterval_SelIdx"));
    peer.api().holdPath(kHistory, true);
    cv->configMO(product());
    ASSERT_TRUE(held(1));
    // Two minutes on: past the end of the newest bar the broker serves.
    const double later = std::floor(double(QDateTime::currentMSecsSinceEpoch()) / 60000.0 + 2) * 60.0;
    QuoteObserver::dispatch(quote("EURUSD", "1.20000", later + 1));
    QuoteObserver::dispatch(quote("EURUSD", "1.30000", later + 2));
    QuoteObserver::dispatch(quote("EURUSD", "1.10000", later + 3));
    QuoteObserver::dispatch(quote("EURUSD", "1.25000", later + 4));
    ASSERT_EQ(cv->bufferedTickSlots(), 1);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cv->lastChartCode == QStringLiteral("EURUSD"); }));
    const auto& bar = cv->list.back();
    // The bar opens at the start of its minute, not at the first quote one second into it.
    EXPECT_EQ(bar->timeSec, qint64(later));
    // The first price has to be kept apart from the extremes: a slot that stored only high, low
    // and last would have 1.3, 1.1 and 1.25 and no way to recover 1.2.
    EXPECT_DOUBLE_EQ(bar->openPrice, 1.2);
    EXPECT_DOUBLE_EQ(bar->highestPrice, 1.3);
    EXPECT_DOUBLE_EQ(bar->lowestPrice, 1.1);
    EXPECT_DOUBLE_EQ(bar->closePrice, 1.25);
    EXPECT_EQ(bar->sell, QStringLiteral("1.25000"));
}
