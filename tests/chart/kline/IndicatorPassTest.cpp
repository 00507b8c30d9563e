/*
 * Checks the indicator pass on small generated series: at which bar each value starts, what the
 * first values are, and how flat prices, extreme periods and repeated passes are handled. Most
 * tests build bars with wavingBars or a loop, run LTStockMO::updateIndicatorsWithList with
 * explicit LTStockParams, and read the results from the same bar objects, which the pass fills in
 * place. Sweeps over every numeric value go through LTStockValues::doubleFields(), so a field
 * added to that list is covered without a change here; the flag SAR_Lasttrend has to be compared
 * apart. A zero stands for a value not yet computed, which is why the input must avoid producing
 * real zeros.
 */
#include "KLineTestUtil.h"

#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Bars whose closes wave and climb, each high above and low below both open and close: every
// indicator has a non-zero value once it is computed.
LTStockMOList wavingBars(int count)
{
    LTStockMOList bars;
    double prevClose = 1.2;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        b->openPrice = prevClose;
        // The sine moves a close by up to about 0.0033 per bar against a climb of 0.0001, so the
        // series has both rising and falling stretches, with a wave of roughly 19 bars.
        b->closePrice = 1.2 + 0.01 * std::sin(i / 3.0) + 0.0001 * i;
        // The margins keep high minus low at 0.001 or more, even on bar 0, whose open and close
        // are both 1.2.
        b->highestPrice = std::max(b->openPrice, b->closePrice) + 0.0005;
        b->lowestPrice = std::min(b->openPrice, b->closePrice) - 0.0005;
        b->timeSec = 1'700'000'000 + i * 60;
        b->entimeSec = b->timeSec + 60;
        prevClose = b->closePrice;
        bars.push_back(b);
    }
    return bars;
}

struct WarmUp {
    const char* field;
    int first;  // first bar index with a value, with the default periods
};

class IndicatorWarmUp : public ::testing::TestWithParam<WarmUp> {};

TEST_P(IndicatorWarmUp, FieldIsZeroBeforeItsFirstIndexAndSetFromThere)
{
    LTStockMOList bars = wavingBars(300);
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    // Stays null when the table names a field that doubleFields() lacks, and the assertion below
    // stops the test before it is dereferenced.
    double LTStockValues::* member = nullptr;
    for (const auto& [name, m] : LTStockValues::doubleFields())
        if (QLatin1String(name) == QLatin1String(GetParam().field)) member = m;
    ASSERT_NE(member, nullptr);
    const int first = GetParam().first;
    for (int i = 0; i < first; ++i) ASSERT_EQ((*bars[size_t(i)]).*member, 0) << "bar " << i;
    // Five bars are enough to tell a lasting start from a single stray value. The latest start,
    // 249 for MA250, reads up to bar 253 of the 300.
    for (int i = first; i < first + 5; ++i) ASSERT_NE((*bars[size_t(i)]).*member, 0) << "bar " << i;
}

// Indexes count from 0, so a window of 5 closes is first full at bar 4. The field also serves as
// the test name and must therefore appear once. When a default period changes, its index here
// changes too.
INSTANTIATE_TEST_SUITE_P(Defaults, IndicatorWarmUp, ::testing::Values(
    WarmUp{"MA5", 4}, WarmUp{"MA10", 9}, WarmUp{"MA20", 19}, WarmUp{"MA60", 59}, WarmUp{"MA120", 119},
    WarmUp{"MA250", 249}, WarmUp{"EMA", 4}, WarmUp{"EMA2", 9}, WarmUp{"EMA3", 19}, WarmUp{"EMA4", 59},
    WarmUp{"MB", 19}, WarmUp{"UP", 19}, WarmUp{"DN", 19}, WarmUp{"MD", 19}, WarmUp{"RSV", 8}, WarmUp{"K", 8},
    WarmUp{"D", 8}, WarmUp{"SMA_ABS1", 5}, WarmUp{"SMA_ABS2", 11}, WarmUp{"SMA_ABS3", 23},
    WarmUp{"macd_EMA1", 1}, WarmUp{"DIF", 2}, WarmUp{"SAR", 0}, WarmUp{"TRi", 0}, WarmUp{"ATR", 13},
    WarmUp{"CCI_TP", 0}, WarmUp{"CCI_MA", 13}, WarmUp{"CCI", 13}, WarmUp{"BIAS_6", 5}, WarmUp{"BIAS_12", 11},
    WarmUp{"BIAS_24", 29}, WarmUp{"WR", 9}, WarmUp{"WR2", 23}, WarmUp{"BBI", 23}, WarmUp{"ENE", 24},
    WarmUp{"CDP", 1}, WarmUp{"AH", 1}, WarmUp{"NL", 1}, WarmUp{"KC_ML", 0}, WarmUp{"KC_ATR", 0},
    WarmUp{"KC_UB", 1}, WarmUp{"AR", 26}, WarmUp{"BR", 26}, WarmUp{"CR", 0}, WarmUp{"CR_M1", 4},
    WarmUp{"CR_M4", 59}, WarmUp{"OSC", 20}, WarmUp{"OSCEMA", 20}),
    [](const auto& info) { return std::string(info.param.field); });

TEST(IndicatorPass, FirstValuesFollowTheirDefinitions)
{
    LTStockMOList bars = wavingBars(40);
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    const LTStockMO& b0 = *bars[0];
    // Bar 0 has no previous close, so its range is just high minus low.
    EXPECT_EQ(b0.TRi, b0.highestPrice - b0.lowestPrice);
    EXPECT_EQ(b0.KC_UB, 0);
    EXPECT_EQ(b0.KC_LB, 0);
    EXPECT_DOUBLE_EQ(b0.KC_ML, b0.closePrice);
    EXPECT_EQ(b0.CR_M, b0.openPrice);
    // KC_ATR does not wait for a full window: at bar 2 it averages the three ranges there are so
    // far.
    EXPECT_DOUBLE_EQ(bars[2]->KC_ATR, (bars[0]->TRi + bars[1]->TRi + bars[2]->TRi) / 3);
    // The average is seeded with the close of its first bar, not with a mean of the five closes up
    // to it.
    EXPECT_EQ(bars[4]->EMA, bars[4]->closePrice);
    // KDJ at bar 8: the two bars before carry RSV 0, so K is a third of its own RSV.
    EXPECT_DOUBLE_EQ(bars[8]->K, bars[8]->RSV / 3);
    // BOLL on its first window: the middle averages the 19 closes before, MA the 20 ending here.
    double before = 0;
    for (int j = 0; j < 19; ++j) before += bars[size_t(j)]->closePrice;
    EXPECT_NEAR(bars[19]->MB, before / 19, 1e-15);
    EXPECT_NEAR(bars[19]->MA, (before + bars[19]->closePrice) / 20, 1e-15);
    // At bar 20 the middle is the mean of closes 0 to 19 that bar 19 holds as MA, so the values
    // must be identical, without a tolerance.
    EXPECT_EQ(bars[20]->MB, bars[19]->MA);
    // The exponential OSC average starts at the first OSC.
    EXPECT_EQ(bars[20]->OSCEMA, bars[20]->OSC);
    // The weights 2/7 and 5/7 are 2 / (N + 1) and its complement for N = 6.
    EXPECT_DOUBLE_EQ(bars[21]->OSCEMA, (2 * bars[21]->OSC + 5 * bars[20]->OSCEMA) / 7);
}

TEST(IndicatorPass, FirstBarHasNoCdpLevels)
{
    LTStockMOList bars = wavingBars(3);
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    for (double v : {bars[0]->CDP, bars[0]->AH, bars[0]->AL, bars[0]->NH, bars[0]->NL}) EXPECT_EQ(v, 0);
    EXPECT_NE(bars[1]->NL, 0);
}

TEST(IndicatorPass, RisingClosesGiveANegativeDifAndPeriodOneRsiOfHundred)
{
    LTStockMOList bars;
    for (int i = 0; i < 60; ++i) {
        auto b = std::make_shared<LTStockMO>();
        // Each bar opens at its low, closes 0.005 higher at its high, and starts 0.01 above the
        // one before, so no close ever falls.
        b->openPrice = b->lowestPrice = 1 + i * 0.01;
        b->closePrice = b->highestPrice = 1 + i * 0.01 + 0.005;
        bars.push_back(b);
    }
    LTStockParams p;
    p.numRSIN1 = 1;
    LTStockMO::updateIndicatorsWithList(bars, p);
    // A negative value in a rise fixes the sign: DIF is the slow average minus the fast one.
    EXPECT_LT(bars[40]->DIF, 0);  // the 26-bar average lags below the 12-bar one
    EXPECT_EQ(bars[0]->RSI1, 100);
}

TEST(IndicatorPass, SignalPeriodChangesTheSignalLineOnly)
{
    // Two separate but equal series, because the pass writes into the bars and one list could not
    // hold both results.
    LTStockMOList nine = wavingBars(80), five = wavingBars(80);
    LTStockParams p;
    LTStockMO::updateIndicatorsWithList(nine, p);
    p.numMACDN3 = 5;
    LTStockMO::updateIndicatorsWithList(five, p);
    EXPECT_EQ(nine[50]->DIF, five[50]->DIF);
    EXPECT_NE(nine[50]->DEA, five[50]->DEA);
    // A signal period of 5 gives the weight 2 / (5 + 1) = 1/3.
    EXPECT_DOUBLE_EQ(five[50]->DEA, five[49]->DEA + (five[50]->DIF - five[49]->DEA) / 3);
    // The period of 9 gives 2 / (9 + 1) = 0.2. The comparison is exact, so rearranging this
    // formula in the engine can fail here by a last-bit difference.
    EXPECT_EQ(nine[50]->DEA, 0.8 * nine[49]->DEA + 0.2 * nine[50]->DIF);
}

TEST(IndicatorPass, LastBarCarriesAStopThatMovesOnWithoutReversing)
{
    LTStockMOList bars = wavingBars(50);
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    const LTStockMO& last = *bars.back();
    EXPECT_GT(last.SAR, 0);
    EXPECT_GT(last.af, 0);
    EXPECT_EQ(last.SAR_Lasttrend, bars[48]->SAR_Lasttrend);
    EXPECT_NE(last.ep, -100);
    EXPECT_LE(last.af, 0.2);
    for (const auto& b : bars) EXPECT_LE(b->af, 0.2);
}

// A stretch of identical five-decimal bars: every sum and deviation there is rounding noise, and
// a price whose (h + l + c) / 3 is inexact makes CR's denominator noise too.
TEST(IndicatorPass, FlatWindowOfFiveDecimalPricesGivesZeroCciCrAndArbr)
{
    // The flat stretch follows 80 moving bars, so running sums reach it with rounding residue from
    // prices that have left the window. A list flat from the start would not exercise that.
    QVariantList raw = KLineTest::randomWalk(5, 80, 1.33337);
    for (int i = 0; i < 40; ++i) {
        const qint64 t = 1'700'000'000 + qint64(80 + i) * 60;
        raw.append(KLineTest::rawBar(t, t + 60, "1.33351", "1.33351", "1.33351", "1.33351"));
    }
    const LTStockMOList bars = LTStockMO::objsWithList(raw, LTStockParams{});
    const LTStockMO& b = *bars.back();
    EXPECT_NE(b.CCI_MA, 1.33351);  // the running sums are inexact ...
    EXPECT_EQ(b.CCI, 0);           // ... but the deviation is taken as none
    // A denominator that is mere noise is taken as exactly 1. Dividing one noise term by another
    // could give a ratio of any size.
    EXPECT_EQ(b.CR_P2, 1);
    EXPECT_LT(std::fabs(b.CR), 1e-9);  // not -100
    EXPECT_EQ(b.AR, 0);                // open equals low in every bar of the window
    EXPECT_EQ(b.BR, 0);
    EXPECT_EQ(b.RSV, 0);
    EXPECT_EQ(b.WR, 0);
    for (const auto& bar : bars)
        for (const auto& [name, member] : LTStockValues::doubleFields())
            ASSERT_TRUE(std::isfinite((*bar).*member)) << name;
}

TEST(IndicatorPass, WindowThatNeverOpensAboveItsLowGivesZeroArNotInfinity)
{
    LTStockMOList bars;
    for (int i = 0; i < 40; ++i) {
        auto b = std::make_shared<LTStockMO>();
        // With open equal to low, the sum of open minus low that AR divides by is zero. Each open
        // also lies 0.0002 above the previous close (0.001 - 0.0008), so no low reaches back to
        // that close.
        b->openPrice = b->lowestPrice = 1.1 + 0.001 * i;  // every bar opens at its low and closes at its high
        b->closePrice = b->highestPrice = b->openPrice + 0.0008;
        bars.push_back(b);
    }
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    EXPECT_EQ(bars.back()->AR, 0);
    EXPECT_TRUE(std::isfinite(bars.back()->BR));
}

TEST(IndicatorPass, RecomputingWithOtherPeriodsLeavesNoValueOfTheOldOnes)
{
    LTStockMOList bars = wavingBars(100);
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    // Proves that bar 70 held a value to begin with; otherwise the zeros checked below would show
    // nothing.
    ASSERT_NE(bars[70]->MA60, 0);
    LTStockParams longer;
    // A window of 300 can't fill in 100 bars, so these fields must be zero throughout, including
    // where the first pass had stored values.
    longer.numMAN4 = 300;
    longer.numBollN = 300;
    longer.numKDJN1 = 300;
    longer.numOSC = 300;
    LTStockMO::updateIndicatorsWithList(bars, longer);
    for (const auto& b : bars) {
        ASSERT_EQ(b->MA60, 0);
        ASSERT_EQ(b->MB, 0);
        ASSERT_EQ(b->UP, 0);
        ASSERT_EQ(b->K, 0);
        ASSERT_EQ(b->OSCEMA, 0);
    }
}

TEST(IndicatorPass, EveryValueLeftByEarlierWorkIsOverwritten)
{
    LTStockMOList dirty = wavingBars(700), fresh = wavingBars(700);
    for (const auto& b : dirty) {
        // A marker no indicator reaches at these prices: a field the pass skips keeps it and
        // differs from the fresh list.
        for (const auto& [name, member] : LTStockValues::doubleFields()) (*b).*member = 12345.678;
        b->SAR_Lasttrend = true;
    }
    LTStockParams p;
    p.numMAN6 = 300;  // the longest warm-up there is
    LTStockMO::updateIndicatorsWithList(dirty, p);
    LTStockMO::updateIndicatorsWithList(fresh, p);
    for (size_t i = 0; i < fresh.size(); ++i) {
        for (const auto& [name, member] : LTStockValues::doubleFields())
            ASSERT_EQ((*dirty[i]).*member, (*fresh[i]).*member) << "bar " << i << " " << name;
        ASSERT_EQ(dirty[i]->SAR_Lasttrend, fresh[i]->SAR_Lasttrend);
    }
}

TEST(IndicatorPass, PeriodsOutsideTheRangeAreKeptInIt)
{
    LTStockParams wild;
    wild.numMAN1 = 0;
    wild.numBollN = -4;
    wild.numKDJN1 = 100000;
    wild.numCR1 = 400;
    // With 320 bars a period held to 300 produces values from bar 299, while one left at 400 or
    // 100000 would produce none.
    LTStockMOList bars = wavingBars(320);
    LTStockMO::updateIndicatorsWithList(bars, wild);
    EXPECT_NEAR(bars[10]->MA5, bars[10]->closePrice, 1e-12);  // a period of 1
    EXPECT_EQ(bars[298]->K, 0);                                // a period of 300: first value at 299
    EXPECT_NE(bars[299]->K, 0);
    EXPECT_NE(bars[299]->CR_M1, 0);
}

TEST(IndicatorPass, PeriodsOfOneAreValid)
{
    LTStockParams ones;
    // Pointers to the members let one loop set them all. Periods not listed keep their defaults.
    for (int* f : {&ones.numMAN1, &ones.numEMAN1, &ones.numBollN, &ones.numKDJN1, &ones.numKDJN2, &ones.numKDJN3,
                   &ones.numRSIN1, &ones.numATRN, &ones.numCCIN, &ones.numBIASN1, &ones.numWRN, &ones.numBBIN1,
                   &ones.numBBIN2, &ones.numBBIN3, &ones.numBBIN4, &ones.numENE, &ones.numKC, &ones.numKC1,
                   &ones.numARBR, &ones.numCR, &ones.numCR1, &ones.numOSC, &ones.numOSC1})
        *f = 1;
    LTStockMOList bars = wavingBars(10);
    LTStockMO::updateIndicatorsWithList(bars, ones);
    EXPECT_NEAR(bars[3]->MA5, bars[3]->closePrice, 1e-12);
    EXPECT_NEAR(bars[3]->ATR, bars[3]->TRi, 1e-12);
    // One close has no spread around its own mean. The first BOLL window averages the N - 1 closes
    // before it, 19 for a period of 20, so a period of 1 leaves none to divide by.
    EXPECT_EQ(bars[3]->MD, 0);
    EXPECT_EQ(bars[3]->CCI, 0);
    for (const auto& b : bars)
        for (const auto& [name, member] : LTStockValues::doubleFields())
            ASSERT_TRUE(std::isfinite((*b).*member)) << name;
}

} // namespace
