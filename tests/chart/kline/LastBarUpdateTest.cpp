#include "KLineTestUtil.h"

#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool isSarField(const char* name)
{
    const QLatin1String n(name);
    return n == QLatin1String("SAR") || n == QLatin1String("af") || n == QLatin1String("ep");
}

// Fresh bars with the same prices and times: what a full pass would start from.
LTStockMOList rawCopy(const LTStockMOList& bars)
{
    LTStockMOList copy;
    copy.reserve(bars.size());
    for (const auto& b : bars) {
        auto c = std::make_shared<LTStockMO>();
        c->openPrice = b->openPrice;
        c->highestPrice = b->highestPrice;
        c->lowestPrice = b->lowestPrice;
        c->closePrice = b->closePrice;
        c->sell = b->sell;
        c->timeSec = b->timeSec;
        c->entimeSec = b->entimeSec;
        copy.push_back(c);
    }
    return copy;
}

// Every field of `a` against `b`; the SAR fields only when asked. Returns the number of mismatches.
int compareBars(const LTStockMO& a, const LTStockMO& b, bool withSar, const std::string& where)
{
    int bad = 0;
    for (const auto& [name, member] : LTStockValues::doubleFields()) {
        if (!withSar && isSarField(name)) continue;
        if (!KLineTest::close(a.*member, b.*member) && ++bad <= 5)
            ADD_FAILURE() << where << " " << name << ": update " << KLineTest::fmt(a.*member).toStdString()
                          << ", full pass " << KLineTest::fmt(b.*member).toStdString();
    }
    if (withSar && a.SAR_Lasttrend != b.SAR_Lasttrend && ++bad <= 5) ADD_FAILURE() << where << " SAR_Lasttrend";
    return bad;
}

TEST(LastBarUpdate, OneBarListStartsFromNothing)
{
    auto bar = std::make_shared<LTStockMO>();
    bar->openPrice = 1.2;
    bar->highestPrice = 1.25;
    bar->lowestPrice = 1.1;
    bar->closePrice = 1.22;
    LTStockMOList list{bar};
    LTStockMO::calculateLastObjValue(bar, list, LTStockParams{});
    EXPECT_EQ(bar->closePricePre, 0);
    EXPECT_EQ(bar->sumClosePrice, 1.22);
    for (double ema : {bar->EMA, bar->EMA2, bar->EMA3, bar->EMA4}) EXPECT_EQ(ema, 1.22);
    for (double zero : {bar->MB, bar->UP, bar->DIF, bar->MACD, bar->AR, bar->BR, bar->ATR, bar->CDP, bar->AH,
                        bar->AL, bar->NH, bar->NL})
        EXPECT_EQ(zero, 0);
    EXPECT_EQ(bar->TRi, 1.25);  // the high minus the smaller of the low and 0
    EXPECT_EQ(bar->SAR, 1.25);
    EXPECT_EQ(bar->af, 0);
    EXPECT_EQ(bar->ep, 0);
    EXPECT_FALSE(bar->SAR_Lasttrend);
    EXPECT_EQ(bar->CR_M, 1.2);
}

TEST(LastBarUpdate, ChangesOnlyTheLastBarAndKeepsTheCallersList)
{
    LTStockMOList bars = LTStockMO::objsWithList(KLineTest::randomWalk(3, 120), LTStockParams{});
    std::vector<LTStockMO> before;
    for (const auto& b : bars) before.push_back(*b);
    const auto* data = bars.data();
    auto tick = std::make_shared<LTStockMO>(*bars.back());
    tick->closePrice += 0.0003;
    tick->highestPrice = std::max(tick->highestPrice, tick->closePrice);
    tick->MB = 42;  // a stale value: the update starts every field afresh
    bars.back() = tick;
    LTStockMO::calculateLastObjValue(tick, bars, LTStockParams{});
    EXPECT_EQ(bars.data(), data);
    EXPECT_EQ(bars.size(), before.size());
    for (size_t i = 0; i + 1 < bars.size(); ++i)
        for (const auto& [name, member] : LTStockValues::doubleFields())
            ASSERT_EQ((*bars[i]).*member, before[i].*member) << "bar " << i << " " << name;
    EXPECT_NE(tick->MB, 42);
    EXPECT_NE(tick->MACD, before.back().MACD);

    // A bar that is not the list's last is refused, leaving everything as it was.
    auto stray = std::make_shared<LTStockMO>();
    stray->closePrice = 5;
    LTStockMO::calculateLastObjValue(stray, bars, LTStockParams{});
    EXPECT_EQ(stray->sumClosePrice, 0);
}

TEST(LastBarUpdate, FieldsItDoesNotReachStayZero)
{
    LTStockMOList bars = LTStockMO::objsWithList(KLineTest::randomWalk(4, 30), LTStockParams{});
    LTStockParams p;
    p.numBollN = 30;  // n equals the period: no band yet
    bars.back()->MB = bars.back()->UP = 7;
    LTStockMO::calculateLastObjValue(bars.back(), bars, p);
    EXPECT_EQ(bars.back()->MB, 0);
    EXPECT_EQ(bars.back()->UP, 0);
    p.numBollN = 29;  // one bar more than the period: the middle is the bar before's average
    LTStockMO::calculateLastObjValue(bars.back(), bars, p);
    EXPECT_EQ(bars.back()->MB, bars[28]->MA);
}

TEST(LastBarUpdate, NewPeriodContinuesTheStopOfTheFormerLastBar)
{
    LTStockMOList bars = LTStockMO::objsWithList(KLineTest::randomWalk(8, 200), LTStockParams{});
    const LTStockMO& former = *bars.back();
    ASSERT_GT(former.SAR, 0);
    ASSERT_GT(former.af, 0);
    ASSERT_NE(former.ep, -100);
    auto opened = std::make_shared<LTStockMO>();
    opened->openPrice = opened->highestPrice = opened->lowestPrice = opened->closePrice = former.closePrice;
    opened->timeSec = former.entimeSec;
    opened->entimeSec = former.entimeSec + 60;
    bars.push_back(opened);
    LTStockMO::calculateLastObjValue(opened, bars, LTStockParams{});
    EXPECT_EQ(opened->SAR_Lasttrend, former.SAR_Lasttrend);
    EXPECT_GE(opened->af, former.af);
    if (opened->SAR_Lasttrend)
        EXPECT_LE(opened->SAR, opened->lowestPrice);
    else
        EXPECT_GE(opened->SAR, opened->highestPrice);
    EXPECT_LT(std::fabs(opened->SAR - former.SAR), 0.01);  // a continued stop, not one started from 0
}

TEST(LastBarUpdate, StopStepAloneMatchesTheFullPassAtTheLastBarAndDecidesWithTheBarAfterElsewhere)
{
    LTStockMOList bars = LTStockMO::objsWithList(KLineTest::randomWalk(9, 120), LTStockParams{});
    std::vector<LTStockMO> before;
    for (const auto& b : bars) before.push_back(*b);
    for (int idx : {119, 60}) {
        const auto bar = LTStockMO::calculateLastObjSAR(idx, bars, LTStockParams{});
        ASSERT_EQ(bar, bars[size_t(idx)]);
        EXPECT_EQ(bar->SAR, before[size_t(idx)].SAR) << idx;
        EXPECT_EQ(bar->af, before[size_t(idx)].af) << idx;
        EXPECT_EQ(bar->SAR_Lasttrend, before[size_t(idx)].SAR_Lasttrend) << idx;
    }
    EXPECT_EQ(LTStockMO::calculateLastObjSAR(120, bars, LTStockParams{}), nullptr);
}

struct PropertyCase {
    const char* name;
    LTStockParams params;
    unsigned seed;
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

class LastBarProperty : public ::testing::TestWithParam<PropertyCase> {};

bool sameStop(const LTStockMO& a, const LTStockMO& b)
{
    return a.SAR == b.SAR && a.af == b.af && a.ep == b.ep && a.SAR_Lasttrend == b.SAR_Lasttrend;
}

// Live ticks on a history longer than every period: after each, the updated bar equals a full pass
// over the same bars. The stop is compared whenever both continue from the same stop of the bar
// before: the full pass lets the running bar's range decide a reversal at the bar before it (and at
// a bar that was the last when a new period opened), which the live chart sees at its next full pass.
// The test runs that full pass every 40 ticks, as paging and settings changes do.
TEST_P(LastBarProperty, EqualsAFullPassOnEveryField)
{
    const PropertyCase& pc = GetParam();
    LTStockMOList bars = LTStockMO::objsWithList(KLineTest::randomWalk(pc.seed, 400), pc.params);
    std::mt19937 rng(pc.seed);
    std::normal_distribution<double> move(0, 0.0003);
    std::uniform_real_distribution<double> coin(0, 1);
    int sarCompared = 0, bad = 0;

    constexpr int kTicks = 900;
    for (int tick = 0; tick < kTicks && bad == 0; ++tick) {
        const LTStockMO& last = *bars.back();
        const double price = last.closePrice + move(rng);
        auto b = std::make_shared<LTStockMO>();
        b->closePrice = price;
        b->sell = QString::number(price, 'f', 6);
        if (coin(rng) < 0.2) {
            b->openPrice = b->highestPrice = b->lowestPrice = price;
            b->timeSec = last.entimeSec;
            b->entimeSec = last.entimeSec + 60;
            bars.push_back(b);
        } else {
            b->openPrice = last.openPrice;
            b->highestPrice = std::max(last.highestPrice, price);
            b->lowestPrice = std::min(last.lowestPrice, price);
            b->timeSec = last.timeSec;
            b->entimeSec = last.entimeSec;
            bars.back() = b;
        }
        LTStockMO::calculateLastObjValue(b, bars, pc.params);

        LTStockMOList reference = rawCopy(bars);
        LTStockMO::updateIndicatorsWithList(reference, pc.params);
        const size_t n = bars.size();
        const bool withSar = n < 2 || sameStop(*bars[n - 2], *reference[n - 2]);
        bad += compareBars(*bars.back(), *reference.back(), withSar, "tick " + std::to_string(tick));
        if (withSar) ++sarCompared;

        if (tick % 40 == 39) {
            for (size_t i = 0; i < bars.size() && bad == 0; ++i)
                bad += compareBars(*bars[i], *reference[i], false, "tick " + std::to_string(tick) + " bar " + std::to_string(i));
            LTStockMO::updateIndicatorsWithList(bars, pc.params);
        }
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(sarCompared, kTicks / 3) << sarCompared;  // the stop was checked on a good share of the ticks
}

LTStockParams shortPeriods()
{
    LTStockParams p;
    p.numMAN1 = 1; p.numMAN2 = 3; p.numMAN6 = 300;
    p.numEMAN1 = 1; p.numBollN = 7; p.numBollP = 3;
    p.numKDJN1 = 4; p.numKDJN2 = 6; p.numKDJN3 = 2;
    p.numRSIN1 = 1; p.numMACDN1 = 9; p.numMACDN2 = 4; p.numMACDN3 = 3;
    p.numATRN = 2; p.numCCIN = 5; p.numWRN = 3; p.numARBR = 4; p.numCR = 5; p.numCR1 = 1;
    p.numKC = 3; p.numKC1 = 8; p.numOSC = 2; p.numOSC1 = 1; p.numSARN1 = 5; p.numSARN2 = 30;
    return p;
}

INSTANTIATE_TEST_SUITE_P(Settings, LastBarProperty, ::testing::Values(
    PropertyCase{"defaults", LTStockParams{}, 11}, PropertyCase{"defaultsOtherWalk", LTStockParams{}, 29},
    PropertyCase{"shortPeriods", shortPeriods(), 17}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
