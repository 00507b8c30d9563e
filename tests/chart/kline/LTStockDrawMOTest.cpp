/*
 * Checks the pane geometry model that turns a slice of bars into pixels: zoom, slot counts, price
 * ranges with headroom, sub-pane ranges and axis labels. Each test builds its own LTStockDrawMO,
 * so no model state passes between them. Order matters inside a test: view sizes and pane types
 * are set before calculateMaxAndMin, whose ranges and stored slice the price and time conversions
 * then read. The expected numbers follow from a slot width of 8 at zoom one.
 */
#include "support/CaseNames.h"
#include "chart/kline/LTStockDrawMO.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::shared_ptr<LTStockMO> bar(double high, double low, qint64 time = 0)
{
    auto b = std::make_shared<LTStockMO>();
    b->highestPrice = high;
    b->lowestPrice = low;
    b->openPrice = b->closePrice = (high + low) / 2;
    b->timeSec = time;
    return b;
}

TEST(LTStockDrawMO, StartsAtZoomOneWithOneSlot)
{
    LTStockDrawMO mo;
    EXPECT_EQ(mo.scale(), 1);
    EXPECT_EQ(mo.stockW(), 8);
    EXPECT_DOUBLE_EQ(mo.stockEntityW(), 4.8);
    EXPECT_DOUBLE_EQ(mo.stockEntityMargin(), 1.6);
    EXPECT_EQ(mo.idx, 0);
    EXPECT_EQ(mo.maxCount(), 1);
    EXPECT_EQ(mo.dynamicScale(), 1);
}

struct ZoomCase {
    double requested, scale, bodyFactor;
};

class LTStockDrawMOZoom : public ::testing::TestWithParam<ZoomCase> {};

// The upper zoom limit is the widest slot over the base slot, 370 / 8 = 46.25, so a request of 100
// stops there, while 0.1 is raised to 0.3. The body share steps with the zoom: 0.3 just below 1,
// 0.6 at 1 and 2, 0.8 at exactly 3 and 0.9 just above.
TEST_P(LTStockDrawMOZoom, ClampsTheFactorAndPicksTheBodyShare)
{
    LTStockDrawMO mo;
    mo.setViewWidth(740);
    mo.setDynamicMaxStockW(370);
    ASSERT_DOUBLE_EQ(mo.dynamicScale(), 46.25);
    mo.changeScale(GetParam().requested);
    const double s = GetParam().scale;
    EXPECT_DOUBLE_EQ(mo.scale(), s);
    EXPECT_DOUBLE_EQ(mo.stockW(), 8 * s);
    EXPECT_DOUBLE_EQ(mo.stockEntityW(), 8 * s * GetParam().bodyFactor);
    EXPECT_DOUBLE_EQ(mo.stockEntityW() + 2 * mo.stockEntityMargin(), mo.stockW());
    EXPECT_EQ(mo.maxCount(), int(std::trunc(740 / mo.stockW() + 1)));
}

INSTANTIATE_TEST_SUITE_P(Factors, LTStockDrawMOZoom, ::testing::Values(
    ZoomCase{0.1, 0.3, 0.3}, ZoomCase{0.99, 0.99, 0.3}, ZoomCase{1, 1, 0.6}, ZoomCase{2, 2, 0.6},
    ZoomCase{3, 3, 0.8}, ZoomCase{3.01, 3.01, 0.9}, ZoomCase{100, 46.25, 0.9}), TestSupport::CaseByFields());

TEST(LTStockDrawMO, WidthChangeMovesTheFirstBarBySlotsGainedOrLost)
{
    LTStockDrawMO mo;
    mo.setViewWidth(800);
    EXPECT_EQ(mo.maxCount(), 101);

    mo.setViewWidth(472);  // 60 slots
    // Set after the width, because setViewWidth itself moves idx. Further down, ten slots lost
    // would put 5 at -5, so it stops at 0.
    mo.idx = 100;
    mo.setViewWidth(552);  // 70 slots
    EXPECT_EQ(mo.maxCount(), 70);
    EXPECT_EQ(mo.idx, 110);

    mo.setViewWidth(472);
    mo.idx = 5;
    mo.setViewWidth(392);  // 50 slots
    EXPECT_EQ(mo.idx, 0);
}

TEST(LTStockDrawMO, FlatVisibleRangeIsFlaggedAndNeverDivides)
{
    LTStockDrawMO mo;
    mo.setViewHeight(240);
    const LTStockMOList flat{bar(1.2345, 1.2345), bar(1.2345, 1.2345)};
    mo.calculateMaxAndMin(flat);
    EXPECT_TRUE(mo.unusualData);
    EXPECT_EQ(mo.highest, 1.2345);
    EXPECT_EQ(mo.lowest, 1.2345);
    EXPECT_EQ(mo.onePxPerPrice, 0);
    EXPECT_EQ(mo.yCoordFormPrice(1.2345), 0);
    EXPECT_EQ(mo.yCoordUIFormPrice(2), 0);
}

TEST(LTStockDrawMO, RangeGetsTenPercentHeadroom)
{
    LTStockDrawMO mo;
    mo.setViewHeight(240);
    const LTStockMOList bars{bar(105, 100), bar(110, 104)};
    // The raw range is 100 to 110, and a tenth of it, 1, goes on each side. The 12 price units
    // over 240 pixels make 0.05 per pixel, and y grows downwards from the top price: y 120 is 111
    // - 120 * 0.05 = 105.
    mo.calculateMaxAndMin(bars);
    EXPECT_FALSE(mo.unusualData);
    EXPECT_DOUBLE_EQ(mo.highest, 111);
    EXPECT_DOUBLE_EQ(mo.lowest, 99);
    EXPECT_DOUBLE_EQ(mo.onePxPerPrice, 0.05);
    EXPECT_DOUBLE_EQ(mo.yCoordFormPrice(111), 0);
    EXPECT_DOUBLE_EQ(mo.yCoordFormPrice(99), 240);
    EXPECT_DOUBLE_EQ(mo.priceFormYCoord(120), 105);
    EXPECT_EQ(mo.currentDisplayList.size(), 2u);
}

TEST(LTStockDrawMO, OverlayValuesNotYetDefinedDoNotPullTheRangeDown)
{
    LTStockDrawMO mo;
    mo.setViewHeight(100);
    auto early = bar(110, 100);
    early->MA5 = 105;  // MA60 still 0
    auto later = bar(110, 100);
    later->MA5 = 104;
    later->MA60 = 112;
    later->CDP = later->AH = 0;  // CDP of a first bar
    mo.mainTyp = 100;
    // Were the zero MA60 of the first bar counted, the low would fall to 0 before headroom.
    // Skipping it leaves 100 to 112, and a tenth of 12 is the 1.2 on each side.
    mo.calculateMaxAndMin(LTStockMOList{early, later});
    EXPECT_DOUBLE_EQ(mo.highest, 112 + 1.2);
    EXPECT_DOUBLE_EQ(mo.lowest, 100 - 1.2);
    mo.mainTyp = 106;
    mo.calculateMaxAndMin(LTStockMOList{early, later});
    EXPECT_DOUBLE_EQ(mo.lowest, 100 - 1);
}

TEST(LTStockDrawMO, SubPaneRanges)
{
    LTStockDrawMO mo;
    mo.viceH = 50;
    mo.viceType = 200;
    mo.viceType2 = 202;
    auto a = bar(1, 1), b = bar(1, 1);
    a->MACD = -0.4;
    a->DIF = 0.2;
    b->DEA = 1.0;
    a->RSI1 = 40;
    // One call fills the ranges of both sub-panes, though the prices are flat. MACD is kept
    // symmetric about zero by the largest magnitude among its values, here the DEA of 1.0, so 2.0
    // spans 50 pixels. RSI keeps 0 to 100 although the highest value set is 40.
    mo.calculateMaxAndMin(LTStockMOList{a, b});
    EXPECT_EQ(mo.highestMACD, 1.0);
    EXPECT_EQ(mo.lowestMACD, -1.0);
    EXPECT_DOUBLE_EQ(mo.MACDOnePxPerPrice, 2.0 / 50);
    EXPECT_EQ(mo.highestRSI, 100);
    EXPECT_EQ(mo.lowestRSI, 0);
    EXPECT_DOUBLE_EQ(mo.RSIOnePxPerPrice, 2);

    // A flat pane (every ATR the same) gets no units per point, and no pane height none either.
    mo.viceType = 203;
    a->ATR = b->ATR = 0.5;
    mo.calculateMaxAndMin(LTStockMOList{a, b});
    EXPECT_EQ(mo.ATROnePxPerPrice, 0);
    mo.viceH = 0;
    mo.viceType = 201;
    b->K = 3;
    mo.calculateMaxAndMin(LTStockMOList{a, b});
    EXPECT_EQ(mo.KDJOnePxPerPrice, 0);
    EXPECT_EQ(mo.highestKDJ, 3);
}

TEST(LTStockDrawMO, EmptySliceGivesAFlatZeroRange)
{
    LTStockDrawMO mo;
    mo.setViewHeight(100);
    mo.viceType = 204;
    mo.viceH = 40;
    mo.calculateMaxAndMin({});
    EXPECT_TRUE(mo.unusualData);
    EXPECT_EQ(mo.highest, 0);
    EXPECT_EQ(mo.onePxPerPrice, 0);
    EXPECT_EQ(mo.highestCCI, 0);
    EXPECT_EQ(mo.CCIOnePxPerPrice, 0);
}

TEST(LTStockDrawMO, ConvertsBetweenSlotsTimesAndCoordinates)
{
    LTStockDrawMO mo;
    mo.setViewWidth(800);
    mo.idx = 10;
    mo.ol_ofx = 4.5;
    EXPECT_DOUBLE_EQ(mo.xCoordWithIdx(2), 2 * 8 + 4 - 4.5);
    EXPECT_EQ(mo.idxFormXCoord(20), 10 + 2);

    constexpr qint64 t0 = 1'700'000'000;
    LTStockMOList bars;
    for (int i = 0; i < 5; ++i) bars.push_back(bar(1, 1, t0 + i * 60));
    bars.push_back(bar(1, 1, t0 + 9 * 60));  // a gap of missing periods
    // Hands over the slice that the time conversions search. Slots go by position, not by elapsed
    // time: the bar nine minutes after t0 sits in slot 5, at 5 * 8 + 4 - 4.5 = 39.5.
    mo.calculateMaxAndMin(bars);
    EXPECT_EQ(mo.timeFormXCoord(mo.xCoordWithIdx(3)), t0 + 180);
    EXPECT_EQ(mo.timeFormXCoord(1000), 0);  // right of the last visible bar
    EXPECT_EQ(mo.timeFormXCoord(-50), t0);
    EXPECT_DOUBLE_EQ(mo.xCoordWithTime(t0 + 120, 60), mo.xCoordWithIdx(2));
    EXPECT_DOUBLE_EQ(mo.xCoordWithTime((t0 + 120) * 1000.0, 60), mo.xCoordWithIdx(2));  // milliseconds
    EXPECT_DOUBLE_EQ(mo.xCoordWithTime(t0 + 9 * 60, 60), mo.xCoordWithIdx(5));
    EXPECT_EQ(mo.xCoordWithTime(t0 - 1, 60), -1);
    EXPECT_DOUBLE_EQ(mo.xCoordWithTime(t0 + 240, 0), mo.xCoordWithIdx(4));
    EXPECT_EQ(LTStockDrawMO().xCoordWithTime(1000, 60), -1);
}

TEST(LTStockDrawMO, DecimalTwoPointFloorsInSinglePrecision)
{
    EXPECT_FLOAT_EQ(float(LTStockDrawMO::decimal2point(1.239)), 1.23f);
    EXPECT_FLOAT_EQ(float(LTStockDrawMO::decimal2point(-1.231)), -1.24f);
}

} // namespace

TEST(LTStockDrawMO, SubPaneAxisLabelsUseTheirIndicatorsPattern)
{
    LTStockDrawMO mo;
    mo.highestMACD = 1.23456;
    mo.lowestMACD = -1.23456;
    mo.highestRSI = 100;
    mo.lowestRSI = 0;
    mo.highestCCI = 150.456;
    mo.lowestCCI = -80;
    struct Case {
        int type;
        const char* top;
        const char* middle;
        const char* bottom;
    };
    // MACD shows three decimals, RSI none and CCI two, although the price text passed in has five.
    // The middle label is the mean of the two ends: (150.456 - 80) / 2 = 35.228.
    const Case cases[] = {
        {200, "1.235", "0.000", "-1.235"},
        {202, "100", "50", "0"},
        {204, "150.46", "35.23", "-80.00"},
        {210, "", "", ""},  // not an indicator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(mo.viceMaxText(c.type, QStringLiteral("1.08543")), QString::fromLatin1(c.top));
        EXPECT_EQ(mo.viceMidText(c.type, QStringLiteral("1.08543")), QString::fromLatin1(c.middle));
        EXPECT_EQ(mo.viceMinText(c.type, QStringLiteral("1.08543")), QString::fromLatin1(c.bottom));
    }

    // ATR: the pane's top decides the decimals of all three labels.
    mo.highestATR = 0.8;
    mo.lowestATR = 0.1;
    EXPECT_EQ(mo.viceMaxText(203), QStringLiteral("0.80000"));
    EXPECT_EQ(mo.viceMinText(203), QStringLiteral("0.10000"));
    // With the top at 1.5 the pattern drops to three decimals, so the unchanged bottom of 0.1 now
    // reads 0.100.
    mo.highestATR = 1.5;
    EXPECT_EQ(mo.viceMaxText(203), QStringLiteral("1.500"));
    EXPECT_EQ(mo.viceMinText(203), QStringLiteral("0.100"));
}
