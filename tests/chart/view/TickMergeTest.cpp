// How a live quote becomes part of a chart's bars: which quotes make a tick at all, and where a
// tick lands (the newest bar, the next bar, or the bar of its own slot after a quiet stretch).
#include "chart/view/TickMerge.h"
#include "model/QuotationMO.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One quote as raw text and the tick expected from it. `price` and `sec` count only when makesTick
// is true; the refused quotes carry zeros there.
struct QuoteCase {
    const char* name;
    const char* sell;
    const char* updatetime;
    bool makesTick;
    double price;
    qint64 sec;
};

class TickOfQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(TickOfQuote, TakesOnlyPositiveFinitePriceAndTime)
{
    const QuoteCase& c = GetParam();
    QuotationMO q;
    q.sell = QString::fromLatin1(c.sell);
    q.updatetime = QString::fromLatin1(c.updatetime);
    const std::optional<TickMerge::Tick> tick = TickMerge::tickOf(q);
    ASSERT_EQ(tick.has_value(), c.makesTick);
    // A refused quote has no tick to look into, so the value checks below must not be reached.
    if (!tick) return;
    EXPECT_DOUBLE_EQ(tick->price, c.price);
    EXPECT_EQ(tick->sec, c.sec);
}

// The time is in milliseconds and is cut, not rounded, to seconds: 1999 gives 1. "nan" and "inf"
// are texts Qt can parse as numbers, so a successful parse is not enough to accept a price, and
// 1e400 is beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Quotes, TickOfQuote,
    ::testing::Values(QuoteCase{"Plain", "1.08512", "1700000012345", true, 1.08512, 1700000012},
                      QuoteCase{"MillisecondsTruncated", "2", "1999", true, 2, 1},
                      QuoteCase{"ZeroPrice", "0", "1700000012345", false, 0, 0},
                      QuoteCase{"NegativePrice", "-1.2", "1700000012345", false, 0, 0},
                      QuoteCase{"PriceNotANumber", "abc", "1700000012345", false, 0, 0},
                      QuoteCase{"PriceNaN", "nan", "1700000012345", false, 0, 0},
                      QuoteCase{"PriceInfinite", "inf", "1700000012345", false, 0, 0},
                      QuoteCase{"NoPrice", "", "1700000012345", false, 0, 0},
                      QuoteCase{"NoTime", "1.1", "", false, 0, 0},
                      QuoteCase{"ZeroTime", "1.1", "0", false, 0, 0},
                      QuoteCase{"NegativeTime", "1.1", "-60000", false, 0, 0},
                      QuoteCase{"TimeOverflows", "1.1", "1e400", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The newest bar of a one-minute history: 1.1 to 1.2, opening at 1,700,000,040.
LTStockMOList history()
{
    // The older bar has only its times set; its prices play no part in the checks.
    auto older = std::make_shared<LTStockMO>();
    older->timeSec = 1'699'999'980;
    older->entimeSec = 1'700'000'040;
    auto last = std::make_shared<LTStockMO>();
    last->openPrice = 1.15;
    last->highestPrice = 1.2;
    last->lowestPrice = 1.1;
    last->closePrice = 1.15;
    last->timeSec = 1'700'000'040;
    last->entimeSec = 1'700'000'100;
    return {older, last};
}

// A tick and the bar that must be newest after it. `starts` tells whether the tick adds a bar or
// replaces the newest one.
struct TickMergeMergeCase {
    const char* name;
    qint64 tickSec;
    double price;
    bool starts;
    double open, high, low;
    qint64 barOpen, barEnd;
};

class MergeTick : public ::testing::TestWithParam<TickMergeMergeCase> {};

TEST_P(MergeTick, WidensTheNewestBarOrStartsTheBarOfItsSlot)
{
    const TickMergeMergeCase& c = GetParam();
    LTStockMOList list = history();
    // Holding the old bar keeps it alive after the merge, so its high and low can be checked for
    // changes.
    const std::shared_ptr<LTStockMO> before = list.back();
    // 60 is the bar length in seconds. The text "tick" is unlike the price, which shows that
    // `sell` takes the text as given while the close takes the number.
    const TickMerge::Merged merged = TickMerge::mergeTick(list, c.tickSec, 60, QStringLiteral("tick"), c.price);

    EXPECT_EQ(merged.started, c.starts);
    // One tick adds at most one bar: even after a gap the list grows from 2 to 3, with no bars
    // filled in for the empty minutes.
    ASSERT_EQ(list.size(), c.starts ? 3u : 2u);
    ASSERT_EQ(merged.bar, list.back());
    // The bar that was shown is replaced, never changed in place: a view still holding it keeps its values.
    EXPECT_NE(merged.bar, before);
    EXPECT_DOUBLE_EQ(before->highestPrice, 1.2);
    EXPECT_DOUBLE_EQ(before->lowestPrice, 1.1);

    const LTStockMO& b = *merged.bar;
    EXPECT_EQ(b.sell, QStringLiteral("tick"));
    EXPECT_DOUBLE_EQ(b.closePrice, c.price);
    EXPECT_DOUBLE_EQ(b.openPrice, c.open);
    EXPECT_DOUBLE_EQ(b.highestPrice, c.high);
    EXPECT_DOUBLE_EQ(b.lowestPrice, c.low);
    EXPECT_EQ(b.timeSec, c.barOpen);
    EXPECT_EQ(b.entimeSec, c.barEnd);
}

// A bar's end belongs to the next bar: second 1,700,000,099 still merges, 1,700,000,100 starts a
// new one. In the gap case the tick at 1,700,000,407 is 307 seconds past the old end, five whole
// minutes and 7 seconds, so its bar opens at 1,700,000,400. A started bar has open, high and low
// all at the tick's price of 1.3, not at the previous close of 1.15.
INSTANTIATE_TEST_SUITE_P(
    Ticks, MergeTick,
    ::testing::Values(TickMergeMergeCase{"InsideRaisesHigh", 1'700'000'050, 1.25, false, 1.15, 1.25, 1.1, 1'700'000'040, 1'700'000'100},
                      TickMergeMergeCase{"InsideLowersLow", 1'700'000'099, 1.05, false, 1.15, 1.2, 1.05, 1'700'000'040, 1'700'000'100},
                      TickMergeMergeCase{"InsideKeepsRange", 1'700'000'041, 1.16, false, 1.15, 1.2, 1.1, 1'700'000'040, 1'700'000'100},
                      TickMergeMergeCase{"AtTheEndStartsNext", 1'700'000'100, 1.3, true, 1.3, 1.3, 1.3, 1'700'000'100, 1'700'000'160},
                      TickMergeMergeCase{"AfterAGapLandsInItsSlot", 1'700'000'100 + 5 * 60 + 7, 1.3, true, 1.3, 1.3, 1.3,
                                1'700'000'400, 1'700'000'460}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
