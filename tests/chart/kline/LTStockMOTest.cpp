/*
 * Checks the bar record from raw map to display text: reading prices and seconds, writing them
 * back, finding a period's end, the shared indicator formulas and the texts for times and counts.
 * A bar keeps the received close text beside the number, and the round-trip tests feed toRawDict
 * back into objWithDict to compare the two bars. The formula tests pass plain numbers or small
 * hand-made bars. The interval texts also depend on a stored setting.
 */
#include "support/CaseNames.h"
#include "KLineTestUtil.h"

#include "chart/kline/LTStockMO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(LTStockMORaw, ReadsPricesAtDoublePrecisionAndKeepsTheCloseText)
{
    // The comparisons are exact, since single precision would turn 43000.12 into 43000.12109375.
    // The higher and lower price are the two ends of the body, so for this rising bar they are
    // close and open.
    const auto bar = LTStockMO::objWithDict({{"h", "1.1"}, {"l", "1.0"}, {"o", "1.05"}, {"c", "1.08"},
                                             {"u", 120}, {"e", 180}});
    EXPECT_EQ(bar->openPrice, 1.05);  // not the single-precision 1.0499999523162842
    EXPECT_EQ(bar->closePrice, 1.08);
    EXPECT_EQ(bar->sell, QStringLiteral("1.08"));
    EXPECT_EQ(bar->higherPrice, bar->closePrice);
    EXPECT_EQ(bar->lowerPrice, bar->openPrice);
    EXPECT_EQ(bar->timeSec, 120);
    EXPECT_EQ(bar->entimeSec, 180);

    // A seven-digit price survives as sent.
    EXPECT_EQ(LTStockMO::objWithDict({{"c", "43000.12"}})->closePrice, 43000.12);
    EXPECT_EQ(LTStockMO::objWithDict({{"c", 1.08543}})->sell, QStringLiteral("1.08543"));
}

struct BadValue {
    QVariant value;
    double price;
    qint64 seconds;
};

class LTStockMOBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(LTStockMOBadValue, ReadsAsZeroOrTruncatedSeconds)
{
    const BadValue& c = GetParam();
    // The same value goes in as price and as time. Qt parses the texts "nan" and "inf" as numbers,
    // so a finite check is needed besides the parse. Seconds drop the fraction towards zero, -0.5
    // giving 0, and 1e30 gives 0 because it does not fit 64 bits, where a plain cast would be
    // undefined.
    const auto bar = LTStockMO::objWithDict({{"h", c.value}, {"u", c.value}});
    EXPECT_EQ(bar->highestPrice, c.price);
    EXPECT_EQ(bar->timeSec, c.seconds);
    EXPECT_TRUE(std::isfinite(bar->highestPrice));
}

INSTANTIATE_TEST_SUITE_P(Values, LTStockMOBadValue, ::testing::Values(
    BadValue{QVariant(120.9), 120.9, 120}, BadValue{QVariant(-0.5), -0.5, 0},
    BadValue{QVariant("abc"), 0, 0}, BadValue{QVariant("nan"), 0, 0}, BadValue{QVariant("inf"), 0, 0},
    BadValue{QVariant(std::numeric_limits<double>::infinity()), 0, 0}, BadValue{QVariant(1e30), 1e30, 0},
    BadValue{QVariant(), 0, 0}, BadValue{QVariant(QVariantList{1}), 0, 0}, BadValue{QVariant(" 7 "), 0, 0}, BadValue{QVariant("7"), 7, 7}), TestSupport::CaseByFields());

TEST(LTStockMORaw, WritesBackTheReceivedCloseTextAndRoundTripsEveryPrice)
{
    const auto bar = LTStockMO::objWithDict({{"h", "1.23457"}, {"l", "1.2"}, {"o", "1.21"}, {"c", "1.22"},
                                             {"u", "1700000000"}, {"e", "1700000060"}});
    // The raw close comes from the text in sell, not from closePrice, so the 9 does not reach the
    // map. Code that edits closePrice must update sell too if the change is to be written out.
    bar->closePrice = 9;  // a change that did not touch the text
    const QVariantMap raw = bar->toRawDict();
    EXPECT_EQ(raw.size(), 6);
    EXPECT_EQ(raw.value("c").toString(), QStringLiteral("1.22"));
    const auto again = LTStockMO::objWithDict(raw);
    EXPECT_EQ(again->highestPrice, bar->highestPrice);
    EXPECT_EQ(again->lowestPrice, bar->lowestPrice);
    EXPECT_EQ(again->openPrice, bar->openPrice);
    EXPECT_EQ(again->timeSec, bar->timeSec);
    EXPECT_EQ(again->entimeSec, bar->entimeSec);

    const auto noClose = LTStockMO::objWithDict({{"h", "1"}});
    EXPECT_EQ(noClose->closePrice, 0);
    EXPECT_TRUE(noClose->sell.isEmpty());
    EXPECT_EQ(noClose->toRawDict().value("c").toString(), QString());
}

TEST(LTStockMORaw, RoundTripsPricesOfAnyMagnitudeWithoutAnExponent)
{
    for (const char* high : {"1999999999999999999999999999999999999999999999999.2", "0.00000012", "1e30", "0.1"}) {
        const auto bar = LTStockMO::objWithDict({{"h", QString::fromLatin1(high)}, {"l", 1e22}, {"o", 1e-9}});
        // A small fixed number of decimals would turn 1e-9 into zero, and an exponent is ruled
        // out, so the text must carry enough significant digits in plain notation for the same
        // double to be read again.
        const QVariantMap raw = bar->toRawDict();
        EXPECT_FALSE(raw.value("h").toString().contains(u'e')) << high;
        const auto again = LTStockMO::objWithDict(raw);
        EXPECT_EQ(again->highestPrice, bar->highestPrice) << high;
        EXPECT_EQ(again->lowestPrice, 1e22) << high;
        EXPECT_EQ(again->openPrice, 1e-9) << high;
    }
    // A close sent as a number beyond what a decimal text holds keeps its value through the raw bar.
    const auto huge = LTStockMO::objWithDict({{"c", 5e300}});
    EXPECT_EQ(LTStockMO::objWithDict(huge->toRawDict())->closePrice, 5e300);
    EXPECT_EQ(LTStockMO::objWithDict({{"c", 1.08543}})->sell, QStringLiteral("1.08543"));
}

TEST(LTStockMORaw, PassSkipsEntriesThatAreNotBars)
{
    QVariantList list = KLineTest::randomWalk(1, 3);
    list.insert(1, QStringLiteral("junk"));
    list.append(QVariant());
    const LTStockMOList bars = LTStockMO::objsWithList(list);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1]->timeSec, 1'700'000'060);
    EXPECT_TRUE(LTStockMO::objsWithList(QVariantList{}).empty());
}

TEST(LTStockMOPeriod, EndsOnePeriodAfterTheBoundaryBelow)
{
    struct Case { qint64 time, period, end; };
    // The end is the time rounded down to a multiple of the period, plus one period: 1031 goes to
    // 1020 and then 1080. A time right on a boundary, 120, therefore ends at 180. A period of 0
    // returns the time unchanged, as there is nothing to divide by.
    for (const Case c : {Case{120, 60, 180}, Case{121, 60, 180}, Case{179, 60, 180}, Case{1031, 60, 1080},
                         Case{500, 0, 500}, Case{86399, 86400, 86400}}) {
        LTStockMO bar;
        bar.timeSec = c.time;
        EXPECT_EQ(bar.endSecond(c.period), c.end) << c.time << " / " << c.period;
    }
}

TEST(LTStockMOFormula, SharedOperationsFollowTheirDefinitions)
{
    // calculateEMA takes a previous value of 0 as no previous value and starts at the close, while
    // calculateMoveEMA smooths on from 0: 0 + 2 * 3 / 6 = 1.
    EXPECT_EQ(LTStockMO::calculateEMA(0, 5, 3), 3);               // starts at the close
    EXPECT_DOUBLE_EQ(LTStockMO::calculateEMA(2, 5, 5), 3);        // 2 + 2 * 3 / 6
    EXPECT_DOUBLE_EQ(LTStockMO::calculateMoveEMA(0, 5, 3), 1);    // a previous 0 stays 0
    EXPECT_EQ(LTStockMO::calculateDEA(1, 2), 0.8 * 1 + 0.2 * 2);  // the default signal period 9
    EXPECT_DOUBLE_EQ(LTStockMO::calculateDEA(1, 2, 5), 1 + (2 - 1) / 3.0);
    EXPECT_DOUBLE_EQ(LTStockMO::calculateSMA(10, 4, 4, 1), 8.5);
    // A zero divisor gives 0, and 3 / 2, which would be 150, is capped at 100.
    EXPECT_EQ(LTStockMO::safeRSI(1, 0), 0);
    EXPECT_EQ(LTStockMO::safeRSI(3, 2), 100);
    EXPECT_DOUBLE_EQ(LTStockMO::safeRSI(1, 4), 25);

    LTStockMOList bars;
    for (double c : {1.0, 2.0, 3.0, 4.0}) {
        auto b = std::make_shared<LTStockMO>();
        b->closePrice = c;
        b->highestPrice = c + 1;
        b->lowestPrice = c - 1;
        bars.push_back(b);
    }
    EXPECT_DOUBLE_EQ(LTStockMO::calculateMA_Close(bars), 2.5);
    EXPECT_EQ(LTStockMO::calculateMA_Close({}), 0);
    EXPECT_DOUBLE_EQ(LTStockMO::calculateWR(bars), 100 * (5 - 4) / 5.0);
    // The first bar has the low 0, yet the minimum is 1, so only the last three bars are in the
    // window. A 5 goes past the four bars and gives 0.
    const QVariantMap ext = LTStockMO::calculateExtreme(3, 3, bars);
    EXPECT_EQ(ext.value("KDJ_MinKey").toDouble(), 1);
    EXPECT_EQ(ext.value("KDJ_MaxKey").toDouble(), 5);
    EXPECT_EQ(LTStockMO::calculateExtreme(5, 3, bars).value("KDJ_MaxKey").toInt(), 0);
    bars[3]->MA = 3;  // deviation around bar 3's window average of 2, 3, 4
    // MA must be set first. Closes 2, 3 and 4 deviate by -1, 0 and 1, so the mean square is 2 / 3.
    // The root is taken in single precision, so the expected value is too.
    EXPECT_DOUBLE_EQ(LTStockMO::calculateMD(3, 3, bars), double(std::sqrt(float(2.0 / 3))));
    EXPECT_EQ(LTStockMO::calculateMD(5, 3, bars), 0);
}

} // namespace

#include "foundation/NSDateFormatter_LT.h"
#include "platform/DefaultsStore.h"

namespace {

QString inPattern(double seconds, const char* pattern)
{
    return NSDateFormatter_LT::systemDateFormatter(QString::fromLatin1(pattern))
        .stringFromDate(QDateTime::fromSecsSinceEpoch(qint64(seconds)));
}

struct NamedFormat {
    const char* klineType;
    const char* axis;
    const char* cross;
};

TEST(LTStockMOText, AxisAndCrosshairTimesByPeriodName)
{
    const double t = 1'700'003'456;
    for (const NamedFormat& f : {NamedFormat{"min1", "HH:mm", "dd/MM HH:mm"}, NamedFormat{"min60", "HH:mm", "dd/MM HH:mm"},
                                 NamedFormat{"hr4", "dd/MM HH:mm", "dd/MM HH:mm"},
                                 NamedFormat{"day", "dd/MM/yyyy", "dd/MM/yyyy"}, NamedFormat{"week", "dd/MM/yyyy", "dd/MM/yyyy"},
                                 NamedFormat{"sec5", "HH:mm:ss", "HH:mm:ss"}, NamedFormat{"", "dd/MM HH:mm", "dd/MM HH:mm"}}) {
        EXPECT_EQ(LTStockMO::fmtTime(t, QString::fromLatin1(f.klineType)), inPattern(t, f.axis)) << f.klineType;
        EXPECT_EQ(LTStockMO::fmtCrossTime(t, QString::fromLatin1(f.klineType)), inPattern(t, f.cross)) << f.klineType;
    }
    // Leaving the name out gives no text, whereas an empty name above falls back to "dd/MM HH:mm".
    // Time 0 is a real time, not a missing one.
    EXPECT_TRUE(LTStockMO::fmtTime(t).isEmpty());
    EXPECT_EQ(LTStockMO::fmtTime(0, QStringLiteral("day")), inPattern(0, "dd/MM/yyyy"));  // the epoch
}

TEST(LTStockMOText, TimesByServerPeriodCode)
{
    const double t = 1'700'003'456;
    struct Code { int typ; const char* pattern; };
    for (const Code c : {Code{2, "HH:mm"}, Code{10, "HH:mm"}, Code{5, "MM-dd HH:mm"}, Code{9, "MM-dd HH:mm"},
                         Code{6, "dd/MM/yyyy"}, Code{7, "dd/MM/yyyy"}, Code{11, "HH:mm:ss"}, Code{16, "HH:mm:ss"},
                         Code{8, "dd/MM/yyyy"}, Code{-1, "dd/MM/yyyy"}})
        EXPECT_EQ(LTStockMO::fmtTime(t, c.typ), inPattern(t, c.pattern)) << c.typ;
}

TEST(LTStockMOText, IntervalTimeFollowsTheMainChartsPeriod)
{
    LTStockMO bar;
    bar.timeSec = 1'700'003'456;
    EXPECT_EQ(bar.time_fmt_interval(), inPattern(bar.timeSec, "MM/dd HH:mm"));  // nothing stored: index 0
    // The index is read from the store at each call, so the same bar changes its text without
    // being touched.
    DefaultsStore::shared().setValue("UDK_CTInterval_SelIdx", 6);
    EXPECT_EQ(bar.time_fmt_interval(), inPattern(bar.timeSec, "yyyy/MM/dd"));
    DefaultsStore::shared().setValue("UDK_CTInterval_SelIdx", 9);
    EXPECT_EQ(bar.time_fmt_interval(), inPattern(bar.timeSec, "MM/dd HH:mm"));
    EXPECT_EQ(bar.pricetime_fmt(), inPattern(bar.timeSec, "dd/MM/yyyy HH:mm"));
    EXPECT_EQ(bar.optiontime_fmt(), inPattern(bar.timeSec, "HH:mm:ss"));
}

TEST(LTStockMOText, CountsInChineseUnits)
{
    const LTStockMO bar;
    // The divisor follows the size: 123456789 / 10^8 and 12345 / 10^4 both show as 1.23. Below
    // 10000 the text comes back as it was, and so does one that is not a number.
    EXPECT_EQ(bar.toNumFmtChinese("123456789"), QStringLiteral("1.23亿"));
    EXPECT_EQ(bar.toNumFmtChinese("12345"), QStringLiteral("1.23万"));
    EXPECT_EQ(bar.toNumFmtChinese("9999"), QStringLiteral("9999"));
    EXPECT_EQ(bar.toNumFmtChinese("abc"), QStringLiteral("abc"));
}

} // namespace
