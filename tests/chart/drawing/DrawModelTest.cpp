// The drawing record and the stored set: their dictionary forms, the change counter, the clone,
// the line maths and the rescaling of view points.
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawPCMo.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// The end time is 900 seconds after the start, one bar of the min15 period. A price of 0 stands
// for an anchor that is not set, and midPrice is left alone, so the record has at most two points.
DrawLineMo segment(double startPrice, double endPrice)
{
    DrawLineMo mo(QColor(0x12, 0x34, 0x56), 2);
    mo.drawType = 31;
    mo.klineType = QStringLiteral("min15");
    mo.startTime = 1700000000;
    mo.startPrice = startPrice;
    mo.endTime = 1700000900;
    mo.endPrice = endPrice;
    return mo;
}

TEST(DrawLineRecord, StoresEightKeysAndTheTextOnlyWhenThereIsOne)
{
    DrawLineMo mo = segment(1.2, 1.1);
    QVariantMap d = mo.drawPointsData();
    EXPECT_EQ(d.size(), 8);
    EXPECT_FALSE(d.contains(QStringLiteral("text")));
    EXPECT_EQ(d.value(QStringLiteral("lineColor")).toString(), QStringLiteral("123456"));
    EXPECT_EQ(d.value(QStringLiteral("dt")).toLongLong(), 31);
    EXPECT_EQ(d.value(QStringLiteral("points")).toList().size(), 2);

    mo.text = QStringLiteral("note");
    d = mo.drawPointsData();
    EXPECT_EQ(d.size(), 9);
    EXPECT_EQ(d.value(QStringLiteral("text")).toString(), QStringLiteral("note"));
}

TEST(DrawLineRecord, AnchorsWithoutPriceOrTimeAreLeftOutAndAMissingColourIsTheTheme)
{
    DrawLineMo mo = segment(1.2, 0);
    mo.lineColor = QColor();
    const QVariantMap d = mo.drawPointsData();
    const QVariantList points = d.value(QStringLiteral("points")).toList();
    ASSERT_EQ(points.size(), 1);
    EXPECT_DOUBLE_EQ(points[0].toMap().value(QStringLiteral("p")).toDouble(), 1.2);
    // The expected value is read from the theme instead of being written out, since the fallback
    // is whatever the theme gives for Orange_Title.
    EXPECT_EQ(d.value(QStringLiteral("lineColor")).toString(),
              NSColor_LT::hexStringValue(DayNightThemeManager::sharedData().Orange_Title()));
}

TEST(DrawLineRecord, TypeRulesForWidthKindAndWaves)
{
    struct Case { uint type; bool wave; bool width; };
    // The wave kinds are not one unbroken range: 63 lies between them, is no wave and still takes
    // a width. Width and line type agree in each row, so one column serves both checks.
    const Case cases[] = {{0, false, false}, {10, false, true}, {12, false, true}, {23, false, false}, {31, false, true},
                          {36, false, true}, {60, true, true},  {61, true, true},   {62, true, true},   {63, false, true},
                          {64, true, true},  {65, true, true},  {67, false, true},  {100, false, false}, {101, false, false}};
    for (const Case& c : cases) {
        DrawLineMo mo;
        mo.drawType = c.type;
        EXPECT_EQ(mo.isNewDrawType(), c.wave) << c.type;
        EXPECT_EQ(mo.canSetLineWidth(), c.width) << c.type;
        EXPECT_EQ(mo.canSetLineType(), c.width) << c.type;
    }
}

TEST(DrawLineRecord, NewIDsNeverRepeatWithinOneMillisecond)
{
    // With the clock frozen the three records are made in the same millisecond, so a plain
    // timestamp would repeat. An ID already used is stepped past by one, as b shows against a.
    Clock::useManualClock(1750000000000);
    const QString a = DrawLineMo().ID;
    const QString b = DrawLineMo().ID;
    const QString c = DrawLineMo().ID;
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(b.toLongLong(), a.toLongLong() + 1);
    Clock::advance(1000);
    EXPECT_GE(DrawLineMo().ID.toLongLong(), 1750000001000);
    // The clock is shared by the whole process, so a later test would see frozen time without
    // this.
    Clock::useSystemClock();
}

TEST(DrawLineRecord, CloneIsTenPixelsLowerWithANewIDAndSecondsForTimes)
{
    DrawLineMo mo = segment(1.2000, 1.1000);
    mo.startTime = 1700000000000;   // milliseconds
    mo.isHide = true;
    mo.isLock = true;
    mo.text = QStringLiteral("t");
    // The argument is the price of one pixel. Ten pixels at 0.0005 make 0.005, so 1.2000 becomes
    // 1.1950 and 1.1000 becomes 1.0950.
    const auto copy = mo.cloneMo(0.0005);
    EXPECT_NE(copy->ID, mo.ID);
    EXPECT_DOUBLE_EQ(copy->startPrice, 1.1950);
    EXPECT_DOUBLE_EQ(copy->endPrice, 1.0950);
    EXPECT_EQ(copy->midPrice, 0) << "a missing anchor stays missing";
    EXPECT_EQ(copy->startTime, 1700000000);
    EXPECT_EQ(mo.startTime, 1700000000) << "the source is normalised too";
    EXPECT_FALSE(copy->isHide);
    EXPECT_TRUE(copy->isLock);
    EXPECT_EQ(copy->text, mo.text);
    EXPECT_EQ(copy->lineColor, mo.lineColor);
    EXPECT_EQ(copy->lineWidth, 2);
}

TEST(DrawLineRecord, CloneOfAWaveLowersEachAnchorAtDoublePrecision)
{
    DrawLineMo mo;
    mo.drawType = 60;
    // One anchor has its price as text and its time as a number, the other the reverse; the clone
    // has to read both forms.
    mo.tpDatas = {QVariantMap{{"t", 1700000000}, {"p", "1234.56789"}}, QVariantMap{{"t", "1700000900"}, {"p", 1.5}}};
    const auto copy = mo.cloneMo(0.01);
    ASSERT_EQ(copy->tpDatas.size(), 2);
    // 1234.56789 less ten pixels of 0.01 is 1234.46789, written with six decimals. Single
    // precision could not hold that many digits.
    EXPECT_EQ(copy->tpDatas[0].toMap().value("p").toString(), QStringLiteral("1234.467890"));
    EXPECT_EQ(copy->tpDatas[0].toMap().value("t").toString(), QStringLiteral("1700000000"));
    EXPECT_EQ(copy->tpDatas[1].toMap().value("p").toString(), QStringLiteral("1.400000"));
}

TEST(DrawLineRecord, LineMathsOfAVerticalAndASlopedLine)
{
    // Equal x values would make the slope a division by zero; the method answers 0 instead, and
    // the intercept is then 10 - 0 * 10 = 10.
    EXPECT_EQ(DrawLineMo::caculateKWithPoint({10, 10}, {10, 50}), 0);
    EXPECT_EQ(DrawLineMo::caculateBWithPoint({10, 10}, {10, 50}), 10);
    // k is (60 - 10) / (110 - 10) = 0.5, and b is 10 - 0.5 * 10 = 5.
    EXPECT_DOUBLE_EQ(DrawLineMo::caculateKWithPoint({10, 10}, {110, 60}), 0.5);
    EXPECT_DOUBLE_EQ(DrawLineMo::caculateBWithPoint({10, 10}, {110, 60}), 5);
}

TEST(DrawLineRecord, RescalingScalesViewPointsAndFromNothingOnlyRecordsTheSize)
{
    DrawLineMo mo;
    mo.startPoint = {10, 20};
    mo.lastPoint = {30, 40};
    mo.setDrawSize({100, 100});
    EXPECT_EQ(mo.startPoint, QPointF(10, 20)) << "nothing to scale from";
    EXPECT_EQ(mo.drawSize, QSizeF(100, 100));
    mo.linePoints = {{50, 50}};
    // Each axis has its own factor, here 200 / 100 = 2 for x and 50 / 100 = 0.5 for y, so (10, 20)
    // moves to (20, 10) and (50, 50) to (100, 25).
    mo.setDrawSize({200, 50});
    EXPECT_EQ(mo.startPoint, QPointF(20, 10));
    EXPECT_EQ(mo.lastPoint, QPointF(60, 20));
    EXPECT_EQ(mo.linePoints.first(), QPointF(100, 25));
    // An empty size is ignored. Scaling to it would collapse the points to the origin, and no
    // later size could bring them back.
    mo.setDrawSize({0, 0});
    EXPECT_EQ(mo.drawSize, QSizeF(200, 50));
}

// ---------------------------------------------------------------- the set

TEST(DrawSet, CounterCountsEveryChangeFromAnyStart)
{
    struct Case { const char* ver; const char* next; };
    for (const Case c : {Case{"", "1"}, Case{"7", "8"}, Case{"0", "1"}, Case{"41", "42"}}) {
        DrawPCMo pc;
        pc.ver = QString::fromLatin1(c.ver);
        pc.backToolWithKlineType(QStringLiteral("min15"));   // undo on an empty list still counts
        EXPECT_EQ(pc.ver, QLatin1String(c.next)) << c.ver;
    }
}

TEST(DrawSet, SaveReplacesInPlaceAndDeleteRemovesTheFirstOfAnID)
{
    auto pc = DrawPCMo::objWithDict(QVariantMap{{"checksum", 0}, {"ver", 0}});
    DrawLineMo a = segment(1.2, 1.1), b = segment(1.3, 1.2);
    pc->configSubTool(a);
    pc->configSubTool(b);
    a.lineWidth = 4;
    pc->configSubTool(a);
    QVariantList list = pc->tools.value(QStringLiteral("min15")).toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toMap().value("ID").toString(), a.ID);
    EXPECT_EQ(list[0].toMap().value("lineWidth").toDouble(), 4);
    // The counter follows the calls and not the length of the list: three saves, two records.
    EXPECT_EQ(pc->ver, QStringLiteral("3"));

    pc->configSubTool(b);   // now b twice under one ID would be a replace; force a duplicate
    // The list was read before the last save and is a copy, so it has to be put back into tools
    // below. Writing there directly does not touch the counter.
    list.append(b.drawPointsData());
    pc->tools.insert(QStringLiteral("min15"), list);
    pc->deleteToolWithKlineType(QStringLiteral("min15"), b.ID);
    list = pc->tools.value(QStringLiteral("min15")).toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].toMap().value("ID").toString(), b.ID) << "only the first occurrence goes";

    pc->deleteTool();
    EXPECT_TRUE(pc->tools.isEmpty());
    const QVariantMap d = pc->toDict();
    EXPECT_EQ(d.size(), 4);
    // From 3 the counter went to 4 with the repeated save of b, to 5 with the delete by ID and to
    // 6 with the delete of the whole set.
    EXPECT_EQ(d.value("ver").toString(), QStringLiteral("6"));
}

TEST(DrawSet, WellFormedSetsOnly)
{
    struct Case { const char* name; QVariant set; bool ok; };
    const Case cases[] = {
        {"object without tools", QVariantMap{{"ver", "1"}}, true},
        {"object with lists of objects", QVariantMap{{"tools", QVariantMap{{"min15", QVariantList{QVariantMap{{"ID", "1"}}}}}}}, true},
        {"array", QVariantList{1, 2}, false},
        {"tools not an object", QVariantMap{{"tools", QVariantList{}}}, false},
        {"a period that is no list", QVariantMap{{"tools", QVariantMap{{"min15", "x"}}}}, false},
        {"a record that is no object", QVariantMap{{"tools", QVariantMap{{"min15", QVariantList{1}}}}}, false},
    };
    // The check goes down level by level: the set must be an object, tools, if present, an object
    // too, each period a list and each record in it an object. The last four rows break one level
    // each.
    for (const Case& c : cases) EXPECT_EQ(DrawPCMo::isWellFormedSet(c.set), c.ok) << c.name;
}

} // namespace
