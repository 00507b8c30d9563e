#include "ChartViewTestUtil.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "model/QuoteObserver.h"

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// The running bar of a one-minute chart opens at 960 s and ends at 1020 s.
LTStockMO lastBar(qint64 u = 960, qint64 e = 1020)
{
    LTStockMO b;
    b.timeSec = u;
    b.entimeSec = e;
    return b;
}

std::unique_ptr<LTChartView> liveChart(int count = 500, qint64 start = 1'700'000'040)
{
    auto cv = std::make_unique<LTChartView>(0);
    cv->changeNumberType(2);
    cv->configFrame(QRectF(0, 0, 600, 400));
    install(*cv, bars(count, start));
    return cv;
}

void flush(LTChartView& cv) { ASSERT_TRUE(TestSupport::waitUntil([&] { return !cv.redrawPending(); })); }

} // namespace

struct BarTimeCase {
    qint64 u, e, tick, length;
    qint64 open, end;
};
class NextBarTimes : public ::testing::TestWithParam<BarTimeCase> {};

TEST_P(NextBarTimes, ContinueTheServersGrid)
{
    const auto& c = GetParam();
    const auto [open, end] = LTChartView::nextBarTimes(lastBar(c.u, c.e), c.tick, c.length);
    EXPECT_EQ(open, c.open) << c.tick;
    EXPECT_EQ(end, c.end) << c.tick;
}
INSTANTIATE_TEST_SUITE_P(Chart, NextBarTimes, ::testing::Values(
    BarTimeCase{960, 1020, 1020, 60, 1020, 1080},        // exactly at the end
    BarTimeCase{960, 1020, 1031, 60, 1020, 1080},        // inside the next slot: the slot's own open time
    BarTimeCase{960, 1020, 1200, 60, 1200, 1260},        // after a gap: one bar, the missing slots stay absent
    BarTimeCase{960, 1020, 1259, 60, 1200, 1260},
    // A week that does not end on the epoch's Thursday keeps its own weekday.
    BarTimeCase{345600, 950400, 950400 + 3600, 604800, 950400, 1555200},
    // No usable end (0, or not after the open): the period grid.
    BarTimeCase{960, 0, 1031, 60, 1020, 1080},
    BarTimeCase{960, 960, 1031, 60, 1020, 1080}), TestSupport::CaseByFields());

struct MergeCase {
    const char* name;
    double tickSeconds;  // after the last bar's open
    bool addsBar;
};
class TickMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(TickMerge, UpdatesTheRunningBarOrStartsTheNext)
{
    auto cv = liveChart(100);
    const auto last = cv->list.back();
    const size_t before = cv->list.size();
    cv->socketReceiveData(quote("EURUSD", "1.09000", double(last->timeSec) + GetParam().tickSeconds));
    ASSERT_EQ(cv->list.size(), before + (GetParam().addsBar ? 1 : 0)) << GetParam().name;
    const auto& now = cv->list.back();
    EXPECT_EQ(now->sell, QStringLiteral("1.09000"));
    EXPECT_DOUBLE_EQ(now->closePrice, 1.09);
    if (GetParam().addsBar) {
        EXPECT_EQ(now->timeSec, last->entimeSec);
        EXPECT_EQ(now->entimeSec, last->entimeSec + 60);
        EXPECT_DOUBLE_EQ(now->openPrice, 1.09);
    } else {
        EXPECT_EQ(now->timeSec, last->timeSec);
        EXPECT_DOUBLE_EQ(now->openPrice, last->openPrice);
        EXPECT_DOUBLE_EQ(now->highestPrice, 1.09);
    }
    EXPECT_EQ(cv->waverMO, now);
}
INSTANTIATE_TEST_SUITE_P(Chart, TickMerge, ::testing::Values(
    MergeCase{"just before the end (truncated)", 59.999, false},
    MergeCase{"at the end", 60, true},
    MergeCase{"inside the next slot", 71, true}), TestSupport::CaseByName());

TEST(ChartLive, LowerTickLowersTheLowAndKeepsTheOpen)
{
    auto cv = liveChart(100);
    const auto last = cv->list.back();
    cv->socketReceiveData(quote("EURUSD", "1.00000", double(last->timeSec) + 5));
    EXPECT_DOUBLE_EQ(cv->list.back()->lowestPrice, 1.0);
    EXPECT_DOUBLE_EQ(cv->list.back()->openPrice, last->openPrice);
    EXPECT_DOUBLE_EQ(cv->list.back()->highestPrice, last->highestPrice);
    // The indicators of the new last bar were recomputed from the bar before.
    EXPECT_NE(cv->list.back()->EMA, last->EMA);
}

TEST(ChartLive, QuotesOfOtherProductsAndUnreadableQuotesAreIgnored)
{
    auto cv = liveChart(100);
    const auto last = cv->list.back();
    cv->socketReceiveData(quote("XAUUSD", "1900.00", double(last->timeSec) + 61));
    cv->socketReceiveData(quote("EURUSD", "abc", double(last->timeSec) + 61));
    cv->socketReceiveData(quote("EURUSD", "1.09", 0));
    EXPECT_EQ(cv->list.back(), last);
    EXPECT_EQ(cv->list.size(), 100u);
}

TEST(ChartLive, QuoteObserverFeedsOnlyTheShownProduct)
{
    auto cv = liveChart(100);
    cv->configMO(product());  // starts a load against no server; the list stays until it fails
    cv->canReceiveData = true;
    cv->lastChartCode = QStringLiteral("EURUSD");
    const auto last = cv->list.back();
    QuoteObserver::dispatch(quote("EURUSD", "1.09000", double(last->timeSec) + 61));
    EXPECT_EQ(cv->list.back()->timeSec, last->entimeSec);
    EXPECT_EQ(QuoteObserver::count(QStringLiteral("EURUSD")), 1);
    cv->configMO(product(QStringLiteral("XAUUSD")));
    EXPECT_EQ(QuoteObserver::count(QStringLiteral("EURUSD")), 0);
}

// The markers on the price axis follow every quote of the shown product, also while its bars are
// still loading, when the quotes are kept for the bars and not merged yet.
TEST(ChartLive, PriceMarkersFollowQuotesWhileBarsLoad)
{
    auto cv = liveChart(100);
    cv->configMO(product());  // a load against no server: it stays in flight
    ASSERT_FALSE(cv->canReceiveData);
    auto q = quote("EURUSD", "1.08310", double(cv->list.back()->timeSec) + 5);
    q->buy = QStringLiteral("1.08330");
    QuoteObserver::dispatch(q);
    EXPECT_EQ(cv->sellMarker().price, QStringLiteral("1.08310"));
    EXPECT_EQ(cv->buyMarker().price, QStringLiteral("1.08330"));
    EXPECT_EQ(cv->curMarker().price, QStringLiteral("1.08310"));
    EXPECT_EQ(cv->bufferedTickSlots(), 1) << "the quote waits for the bars";
    // Another product's quote moves nothing.
    auto other = quote("XAUUSD", "2000.00", double(cv->list.back()->timeSec) + 6);
    QuoteObserver::dispatch(other);
    EXPECT_EQ(cv->sellMarker().price, QStringLiteral("1.08310"));
}

TEST(ChartLive, HiddenChartIgnoresQuotes)
{
    auto cv = liveChart(100);
    cv->setShowing(false);
    const auto last = cv->list.back();
    cv->socketReceiveData(quote("EURUSD", "1.09000", double(last->timeSec) + 61));
    EXPECT_EQ(cv->list.back(), last);
}

TEST(ChartLive, NewBarMovesTheWindowOnWhileTheNewestBarShows)
{
    auto cv = liveChart(500);
    const int idx = cv->drawMO()->idx;
    const double offset = cv->contentOffsetX();
    qint64 t = cv->list.back()->entimeSec;
    for (int i = 0; i < 3; ++i, t += 60) {
        cv->socketReceiveData(quote("EURUSD", "1.09000", double(t)));
        flush(*cv);
    }
    EXPECT_EQ(cv->list.size(), 503u);
    EXPECT_TRUE(cv->autoForwardMoveAUnit);
    EXPECT_GT(cv->drawMO()->idx, idx);
    EXPECT_GT(cv->contentOffsetX(), offset);
    EXPECT_EQ(cv->drawMO()->currentDisplayList.back(), cv->list.back());
}

TEST(ChartLive, NewBarLeavesTheWindowWhileOlderBarsShow)
{
    auto cv = liveChart(500);
    cv->scrollToOffsetX(800);
    flush(*cv);
    cv->reloadKLine();
    const int idx = cv->drawMO()->idx;
    cv->socketReceiveData(quote("EURUSD", "1.09000", double(cv->list.back()->entimeSec)));
    flush(*cv);
    EXPECT_EQ(cv->list.size(), 501u);
    EXPECT_EQ(cv->drawMO()->idx, idx);
    EXPECT_DOUBLE_EQ(cv->contentOffsetX(), 800);
}

TEST(ChartLive, StreamOfTicksRedrawsOnceAndKeepsTheNewBarFlag)
{
    auto cv = liveChart(500);
    const auto last = cv->list.back();
    // A new bar, then ticks inside it, all before the next frame: the redraw still sees a bar was added.
    cv->socketReceiveData(quote("EURUSD", "1.09000", double(last->entimeSec)));
    for (int i = 1; i <= 5; ++i) cv->socketReceiveData(quote("EURUSD", "1.09010", double(last->entimeSec) + i));
    EXPECT_TRUE(cv->addOneLine);
    EXPECT_TRUE(cv->redrawPending());
    flush(*cv);
    EXPECT_FALSE(cv->addOneLine);
    EXPECT_TRUE(cv->autoForwardMoveAUnit);
    EXPECT_EQ(cv->drawMO()->currentDisplayList.back(), cv->list.back());
}

// A tick at the running bar's open leaves the bar unchanged: close equals open to the last digit,
// so the bar takes the flat colour, not the rise or the fall colour.
TEST(ChartLive, TickAtTheOpenKeepsTheBarFlat)
{
    auto list = bars(100);
    const auto last = list.back();
    for (const char* open : {"1.08123", "1.1", "151.337", "0.66"}) {
        last->openPrice = QString::fromLatin1(open).toDouble();
        auto cv = std::make_unique<LTChartView>(0);
        cv->changeNumberType(2);
        cv->configFrame(QRectF(0, 0, 600, 400));
        install(*cv, list);
        cv->socketReceiveData(quote("EURUSD", QString::fromLatin1(open), double(last->timeSec) + 5));
        const auto& now = cv->list.back();
        EXPECT_EQ(now->closePrice, now->openPrice) << open;
        EXPECT_EQ(now->KLineColor(), LTStockManager::StockColor_Flat()) << open;
    }
}
