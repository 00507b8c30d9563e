// What the layers draw, read from their retained shape layers rather than from pixels.
#include "KLineTestUtil.h"
#include "LayerTestUtil.h"

#include "foundation/CALayer_LTLine.h"
#include "chart/kline/CAShapeLayer_LTStock.h"
#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTBOLLLayer.h"
#include "chart/kline/LTCDPLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTEMALayer.h"
#include "chart/kline/LTKCLayer.h"
#include "chart/kline/LTKDJLayer.h"
#include "chart/kline/LTMALayer.h"
#include "chart/kline/LTBIASLayer.h"
#include "chart/kline/LTOSCLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTStockManager.h"
#include "platform/DefaultsStore.h"

#include <gtest/gtest.h>

#include <QVariantAnimation>

namespace {

using LayerTest::firstBarIndex;
using LayerTest::isAttached;

// The factory takes the path by reference and leaves it empty, so a caller can go on to build the
// next shape in the same object, as done below.
TEST(ShapeFactories, ShapeLayerTakesThePathAndEmptiesIt)
{
    QPainterPath path;
    path.addRect(0, 0, 2, 2);
    auto layer = CAShapeLayer_LTStock::KLineLayer(QRectF(1, 2, 3, 4), path, Qt::red);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(layer->frame(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(layer->fillColor(), QColor(Qt::red));
    EXPECT_EQ(layer->strokeColor(), QColor(Qt::red));
    EXPECT_FALSE(layer->path().isEmpty());
    path.addRect(0, 0, 1, 1);
    EXPECT_EQ(CAShapeLayer_LTStock::KLineHollowLayer(QRectF(), path, Qt::red)->fillColor().alpha(), 0);

    // The given y of 50 is dropped and the frame starts at 0. Dash lengths are cut to whole
    // numbers, so 3.7 becomes 3, not 4.
    auto dashed = CALayer_LTLine::lt_dashed(QRectF(10, 50, 1, 30), 3.7, 2.2, Qt::blue);
    EXPECT_EQ(dashed->frame(), QRectF(10, 0, 1, 30));
    EXPECT_EQ(dashed->lineDashPattern(), (QList<qreal>{3, 2}));
    EXPECT_EQ(dashed->lineWidth(), 1);
    auto dotted = CALayer_LTLine::wq_datteline(QRectF(0, 0, 100, 10), Qt::gray);
    // The line runs at half the frame's height, 10 / 2 = 5.
    EXPECT_EQ(dotted->path().elementAt(0).y, 5);
    EXPECT_EQ(dotted->path().elementAt(1).x, 100);
    EXPECT_EQ(dotted->lineDashPattern(), (QList<qreal>{2, 2}));
}

TEST(ShapeFactories, StrokeAnimationRunsTheStrokeEndFromNothingToAllOverTheDuration)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    auto layer = CAShapeLayer_LTStock::KLineHollowLayer(QRectF(0, 0, 10, 2), path, Qt::red);
    CAShapeLayer_LTStock::animationStroke(*layer, 0.35);
    const QVariantAnimation* a = layer->animationForKey(QStringLiteral("strokeEnd"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->startValue().toDouble(), 0);
    EXPECT_EQ(a->endValue().toDouble(), 1);
    // The duration is passed in seconds while Qt counts milliseconds, so 0.35 becomes 350.
    EXPECT_EQ(a->duration(), 350);
    EXPECT_EQ(a->state(), QAbstractAnimation::Running);
    // No event loop has run since the start, so the shown value is still at the beginning although
    // the animation counts as running.
    EXPECT_DOUBLE_EQ(layer->presentationStrokeEnd(), 0);
}

TEST(MainOverlay, MaLineStartsAtItsPeriodOrTheFirstVisibleBar)
{
    LayerTest::Chart chart(400);
    auto layer = chart.mainLayer<LTMALayer>(0, 60);
    // A 5-bar average first exists at index 4, so the path starts at the later of that bar and the
    // window's first.
    EXPECT_EQ(firstBarIndex(*layer->layer5, chart.stockW()), 4);
    layer = chart.mainLayer<LTMALayer>(100, 60);
    EXPECT_EQ(firstBarIndex(*layer->layer5, chart.stockW()), 100);
    // Its y follows the pane's scale.
    const auto& mo = *chart.drawMO;
    // The scale is price per pixel measured from the top, so a higher average gives a smaller y.
    // Both layers share one viewport, which holds the latest window, the one starting at 100.
    EXPECT_NEAR(layer->layer5->path().elementAt(0).y, (mo.highest - chart.bars[100]->MA5) / mo.onePxPerPrice, 1e-9);
}

TEST(MainOverlay, LongMaIsAttachedOnceTheWindowReachesIt)
{
    LayerTest::Chart chart(400);
    EXPECT_FALSE(isAttached(*chart.mainLayer<LTMALayer>(0, 50), chart.mainLayer<LTMALayer>(0, 50)->layer250));
    // The window covers bars 200 to 249, and the 250-bar average first exists at 249, so its last
    // slot is just enough.
    auto layer = chart.mainLayer<LTMALayer>(200, 50);
    EXPECT_TRUE(isAttached(*layer, layer->layer250));
    EXPECT_EQ(firstBarIndex(*layer->layer250, chart.stockW()), 249);
}

// The MA layer keeps a switched-off line as a hidden sublayer, while the EMA layer leaves it
// unattached; code that looks for a line has to allow for both.
TEST(MainOverlay, SwitchedOffMaLineIsHiddenAloneWhileOtherOverlaysDropIt)
{
    DefaultsStore::shared().setValue("UDK_ENABLE_MA_N4", false);
    DefaultsStore::shared().setValue("UDK_Enable_EMA_N2", false);
    LayerTest::Chart chart(300);
    auto ma = chart.mainLayer<LTMALayer>(100, 60);
    EXPECT_TRUE(ma->layer60->isHidden());
    EXPECT_FALSE(ma->layer5->isHidden());
    EXPECT_TRUE(isAttached(*ma, ma->layer60));
    auto ema = chart.mainLayer<LTEMALayer>(100, 60);
    EXPECT_FALSE(isAttached(*ema, ema->layer2));
    EXPECT_TRUE(isAttached(*ema, ema->layer));
}

TEST(MainOverlay, BollStartsOneBarAfterItsFirstBand)
{
    LayerTest::Chart chart(200);
    // Shows that bar 19 already has a band, so the start at bar 20 is the layer's choice and not a
    // lack of data.
    ASSERT_NE(chart.bars[19]->UP, 0);
    auto layer = chart.mainLayer<LTBOLLLayer>(0, 80);
    for (const auto* line : {layer->layerUP.get(), layer->layerMB.get(), layer->layerDN.get()})
        EXPECT_EQ(firstBarIndex(*line, chart.stockW()), 20);
}

TEST(MainOverlay, CdpNeverDrawsTheFirstVisibleBar)
{
    LayerTest::Chart chart(200);
    auto layer = chart.mainLayer<LTCDPLayer>(30, 80);
    // The skipped bar belongs to the window, not to the history: a window from 30 starts its lines
    // at 31.
    for (const auto* line : {layer->layer_CDP.get(), layer->layer_AH.get(), layer->layer_NL.get()})
        EXPECT_EQ(firstBarIndex(*line, chart.stockW()), 31);
    layer = chart.mainLayer<LTCDPLayer>(0, 80);
    EXPECT_EQ(firstBarIndex(*layer->layer_CDP, chart.stockW()), 1);  // bar 0 has no levels at all
}

// Here the skipped bar belongs to the history, not to the window: the bands leave out bar 0, but a
// window starting at 1 draws them from its first bar.
TEST(MainOverlay, KeltnerBandsStartOneBarAfterTheMiddleAtTheHistoryStart)
{
    LayerTest::Chart chart(200);
    auto layer = chart.mainLayer<LTKCLayer>(0, 80);
    EXPECT_EQ(firstBarIndex(*layer->layer_ML, chart.stockW()), 0);
    EXPECT_EQ(firstBarIndex(*layer->layer_UB, chart.stockW()), 1);
    layer = chart.mainLayer<LTKCLayer>(1, 80);
    EXPECT_EQ(firstBarIndex(*layer->layer_ML, chart.stockW()), 1);
    EXPECT_EQ(firstBarIndex(*layer->layer_LB, chart.stockW()), 1);
}

TEST(MainOverlay, LineColourIsReadWhenTheFrameIsSet)
{
    LayerTest::Chart chart(100);
    auto before = chart.mainLayer<LTMALayer>(0, 50);
    LTStockManager::save_StockColor(Qt::magenta, LTStockManager::userStockCountEnableKey("UDK_ENABLE_MA_N1"));
    // This layer took its colour when its frame was set, before the save, so it keeps the default.
    EXPECT_EQ(before->layer5->strokeColor(), QColor("#C0001C"));
    EXPECT_EQ(chart.mainLayer<LTMALayer>(0, 50)->layer5->strokeColor(), QColor(Qt::magenta));

    // Only a new frame renews the drawing objects: a moved layer keeps its lines and their colour.
    const auto kept = before->layer5;
    before->changeFrame(QRectF(10, 0, 300, 200));
    EXPECT_EQ(before->layer5, kept);
    EXPECT_EQ(before->frame(), QRectF(10, 0, 300, 200));
    // The rectangle is the same as before, yet setting it rebuilds the lines. Holding the old line
    // in kept also keeps it alive, so the new one cannot reuse its address.
    before->setFrame(QRectF(10, 0, 300, 200));
    EXPECT_NE(before->layer5, kept);
    EXPECT_EQ(before->layer5->strokeColor(), QColor(Qt::magenta));
}

TEST(SubPane, RsiLinesStartAtTheirOwnPeriods)
{
    LayerTest::Chart chart(200);
    auto layer = chart.viceLayer<LTRSILayer>(202, 0, 80);
    // An RSI compares each close with the one before, so a 6-period line needs seven bars and
    // starts at index 6.
    EXPECT_EQ(firstBarIndex(*layer->layerRSI1, chart.stockW()), 6);
    EXPECT_EQ(firstBarIndex(*layer->layerRSI2, chart.stockW()), 12);
    // The pane's top stands for 100, so an RSI of 100 would lie at y 0.
    EXPECT_EQ(layer->layerRSI1->path().elementAt(0).y, (100 - chart.bars[6]->RSI1) / chart.drawMO->RSIOnePxPerPrice);
    auto kdj = chart.viceLayer<LTKDJLayer>(201, 50, 80);
    EXPECT_EQ(firstBarIndex(*kdj->layerK, chart.stockW()), 50);
}

TEST(SubPane, LineIsAbsentWhileTheWindowEndsBeforeItsThreshold)
{
    LayerTest::Chart chart(200);
    // The period is stored after the bars were computed, so it is the layer that picks it up when
    // drawn.
    DefaultsStore::shared().setValue("UDK_RSI_N3", "60");
    auto layer = chart.viceLayer<LTRSILayer>(202, 0, 60);  // idx + maxCount = 60 <= 60
    EXPECT_FALSE(isAttached(*layer, layer->layerRSI3));
    EXPECT_TRUE(isAttached(*layer, layer->layerRSI1));
    layer = chart.viceLayer<LTRSILayer>(1, 60, 60);
    EXPECT_TRUE(isAttached(*layer, layer->layerRSI3));
}

TEST(SubPane, BiasLineFollowsTheColourAndSwitchOfItsCaption)
{
    LayerTest::Chart chart(200);
    // The colour is saved under the switch's own key, so one key governs both.
    LTStockManager::save_StockColor(Qt::darkGreen, "UDK_ENABLE_numBIASN1");
    auto layer = chart.viceLayer<LTBIASLayer>(205, 10, 80);
    EXPECT_EQ(layer->layer_N1->strokeColor(), QColor(Qt::darkGreen));
    DefaultsStore::shared().setValue("UDK_ENABLE_numBIASN1", false);
    layer = chart.viceLayer<LTBIASLayer>(205, 10, 80);
    EXPECT_FALSE(isAttached(*layer, layer->layer_N1));
    EXPECT_TRUE(isAttached(*layer, layer->layer_N2));
}

TEST(SubPane, OscAverageStartsAtItsFirstValue)
{
    LayerTest::Chart chart(200);
    auto layer = chart.viceLayer<LTOSCLayer>(209, 0, 80);
    // The average starts one bar after the oscillator it is taken from.
    EXPECT_EQ(firstBarIndex(*layer->layerOSCEMA, chart.stockW()), 20);
    EXPECT_EQ(firstBarIndex(*layer->layerOSC, chart.stockW()), 19);
}

TEST(CloseLine, CurvesLevelOutOfEachCloseAndFillsDownToThePlotBottom)
{
    LayerTest::Chart chart(100);
    auto layer = chart.priceLayer<LTCloseLineLayer>(10, 20);
    const QPainterPath line = layer->layer->path();
    // A cubic adds three path elements, two control points and its end, so 20 bars give 1 + 57 =
    // 58.
    ASSERT_EQ(line.elementCount(), 1 + 3 * 19);  // one move, then a cubic per later bar
    const auto p0 = line.elementAt(0), c1 = line.elementAt(1), c2 = line.elementAt(2), p1 = line.elementAt(3);
    // Slots are 8 wide, so bar 10 is centred at 84 and bar 11 at 92, with the first control point
    // midway at 88. Each control point has the height of its own close, which makes the curve
    // level there.
    EXPECT_EQ(p0.x, 10 * 8 + 4);
    EXPECT_EQ(c1.x, (p0.x + p1.x) / 2);
    EXPECT_EQ(c1.y, p0.y);
    EXPECT_EQ(c2.y, p1.y);
    const QRectF area = layer->filllayer->path().boundingRect();
    EXPECT_NEAR(area.bottom(), chart.drawMO->realh(), 1e-9);
    EXPECT_EQ(layer->sublayers().back(), layer->filllayer);  // the area lies over the line

    auto single = chart.priceLayer<LTCloseLineLayer>(10, 1);
    // One bar leaves no segment to draw; QPainterPath also calls a path empty when it holds just a
    // moveTo.
    EXPECT_TRUE(single->layer->path().isEmpty());
    EXPECT_EQ(single->filllayer->path().boundingRect().width(), 0);
}

} // namespace
