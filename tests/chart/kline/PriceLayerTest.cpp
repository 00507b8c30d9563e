// Candles, OHLC bars, SAR dots and the MACD histogram, read from their retained shape layers.
#include "LayerTestUtil.h"

#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTSARLayer.h"
#include "chart/kline/LTStockManager.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/DayNightThemeManager.h"
#include "platform/DefaultsStore.h"
#include "settings/SettingWindow.h"

#include <gtest/gtest.h>

namespace {

const DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

std::shared_ptr<LTStockMO> ohlc(double o, double h, double l, double c)
{
    auto b = std::make_shared<LTStockMO>();
    b->openPrice = o;
    b->highestPrice = h;
    b->lowestPrice = l;
    b->closePrice = c;
    // Comes last, since it compares the open and close set above.
    b->comparePriceOpenAndClose();
    return b;
}

// A viewport set by hand: zoom 1 (slot 8, body 4.8, margin 1.6), the given scale, these bars from idx.
std::shared_ptr<LTStockDrawMO> viewport(double highest, double onePxPerPrice, LTStockMOList bars, int idx = 0)
{
    auto mo = std::make_shared<LTStockDrawMO>();
    mo->setViewHeight(400);
    mo->highest = highest;
    // Price units per point, not points per price: y = (highest - price) / onePxPerPrice. With 1.4
    // and 0.001 a price of 1.3 lies at y = 100 and 1.2 at y = 200.
    mo->onePxPerPrice = onePxPerPrice;
    // Absolute index of the first displayed bar; it decides which slot the bars are placed in.
    mo->idx = idx;
    mo->currentDisplayList = std::move(bars);
    return mo;
}

// Gives a fresh layer on each call, 400 high like the viewport and wide enough for 500 slots of 8.
template <class Layer>
std::shared_ptr<Layer> draw(const std::shared_ptr<LTStockDrawMO>& mo)
{
    auto layer = std::make_shared<Layer>();
    layer->setFrame(QRectF(0, 0, 4000, 400));
    layer->configData(mo);
    return layer;
}

// Relies on the candle's path beginning with the four corners of the body, with the wick after
// them. Their order does not matter, because the bounding rectangle is taken.
QRectF bodyOf(const CAShapeLayer& candle)
{
    const QPainterPath path = candle.path();
    QPolygonF rect;
    for (int i = 0; i < 4; ++i) rect << QPointF(path.elementAt(i).x, path.elementAt(i).y);
    return rect.boundingRect();
}

TEST(BarColour, FollowsTheCloseAgainstTheOpen)
{
    EXPECT_EQ(ohlc(1, 2, 0.5, 1.5)->KLineColor(), theme().Green_Title());
    EXPECT_EQ(ohlc(1.5, 2, 0.5, 1)->KLineColor(), theme().Red_Title());
    EXPECT_EQ(ohlc(1, 2, 0.5, 1)->KLineColor(), LTStockManager::StockColor_Flat());
    // The volume colour has no flat state: an unchanged bar, flat as a candle, counts as a rise
    // here.
    EXPECT_EQ(ohlc(1, 2, 0.5, 1)->volColor(), theme().Green_Title());
    SettingWindow::setRedUpValue(true);  // red for rising prices swaps the two
    EXPECT_EQ(ohlc(1, 2, 0.5, 1.5)->KLineColor(), QColor("#FA2B49"));
}

TEST(Candles, BodyAndWickSitOnTheBarsPrices)
{
    // At this scale the close 1.3 gives y = 100, the open 1.2 gives 200, the high 1.35 gives 50
    // and the low 1.1 gives 300. The body is thus 100 high and the wick runs from 50 to 300.
    auto mo = viewport(1.4, 0.001, {ohlc(1.2, 1.35, 1.1, 1.3)});
    auto layer = draw<LTKLineLayer>(mo);
    ASSERT_EQ(layer->layers.size(), 1u);
    const CAShapeLayer& candle = *layer->layers[0];
    const QRectF body = bodyOf(candle);
    EXPECT_NEAR(body.x(), 1.6, 1e-9);
    EXPECT_NEAR(body.y(), 100, 1e-9);
    EXPECT_NEAR(body.width(), 4.8, 1e-9);
    EXPECT_NEAR(body.height(), 100, 1e-9);
    const QPainterPath path = candle.path();
    // The wick is the last move and line pair of the path. Its x is the middle of the slot: margin
    // 1.6 plus half the body, 2.4, makes 4.
    const int wick = path.elementCount() - 2;
    EXPECT_NEAR(path.elementAt(wick).x, 4, 1e-9);
    EXPECT_NEAR(path.elementAt(wick).y, 50, 1e-9);
    EXPECT_NEAR(path.elementAt(wick + 1).y, 300, 1e-9);
    EXPECT_EQ(candle.fillColor(), theme().Green_Title());
    EXPECT_EQ(candle.strokeColor(), theme().Green_Title());
    EXPECT_EQ(candle.frame(), QRectF(0, 0, 4.8, 400));
    EXPECT_FALSE(layer->isHidden());
}

TEST(Candles, UnchangedOrTinyBodyIsOnePointHigh)
{
    // The second body would be 0.0004 / 0.001 = 0.4 points high and is raised to 1. The list
    // starts at index 7, so the second bar has index 8.
    auto mo = viewport(1.4, 0.001, {ohlc(1.2, 1.3, 1.1, 1.2), ohlc(1.2, 1.3, 1.1, 1.2004)}, 7);
    auto layer = draw<LTKLineLayer>(mo);
    ASSERT_EQ(layer->layers.size(), 2u);
    EXPECT_NEAR(bodyOf(*layer->layers[0]).height(), 1, 1e-9);
    EXPECT_EQ(layer->layers[0]->fillColor(), LTStockManager::StockColor_Flat());
    EXPECT_NEAR(bodyOf(*layer->layers[1]).height(), 1, 1e-9);
    // The frame's x is the bar's absolute index times the slot width, 8 * 8 = 64, not its place in
    // the displayed list.
    EXPECT_EQ(layer->layers[1]->frame().x(), 8 * 8);  // absolute index 8
}

TEST(Candles, FlatRangeDrawsEveryBarAcrossTheMiddle)
{
    // With a scale of 0, turning a price into a y would divide by zero. The flag on the next line
    // marks this case, and the bars are expected at half the view height, 400 / 2 = 200.
    auto mo = viewport(1.2345, 0, {ohlc(1.2345, 1.2345, 1.2345, 1.2345), ohlc(1.2345, 1.2345, 1.2345, 1.2345)});
    mo->unusualData = true;
    auto candles = draw<LTKLineLayer>(mo);
    for (const auto& c : candles->layers) {
        EXPECT_EQ(bodyOf(*c), QRectF(1.6, 200, 4.8, 1));
        // Catches a NaN or an infinity left over from the zero scale.
        EXPECT_TRUE(LayerTest::allFinite(*c));
    }
    auto bars = draw<LTBarLineLayer>(mo);
    for (const auto& b : bars->layers) {
        const QPainterPath path = b->path();
        for (int i = 0; i < path.elementCount(); ++i) EXPECT_EQ(path.elementAt(i).y, 200);
        EXPECT_EQ(b->lineWidth(), 2);
    }
    auto close = draw<LTCloseLineLayer>(mo);
    const QPainterPath line = close->layer->path();
    for (int i = 0; i < line.elementCount(); ++i) EXPECT_EQ(line.elementAt(i).y, 200);
}

TEST(OhlcBars, OpenTicksLeftAndCloseTicksRightByHalfABody)
{
    auto mo = viewport(1.4, 0.001, {ohlc(1.2, 1.35, 1.1, 1.3)});
    auto layer = draw<LTBarLineLayer>(mo);
    ASSERT_EQ(layer->layers.size(), 1u);
    const QPainterPath path = layer->layers[0]->path();
    // Three strokes of two elements each: high to low, the open tick and the close tick. The
    // indices below depend on this order.
    ASSERT_EQ(path.elementCount(), 6);
    EXPECT_NEAR(path.elementAt(0).y, 50, 1e-9);   // high
    EXPECT_NEAR(path.elementAt(1).y, 300, 1e-9);  // low
    EXPECT_NEAR(path.elementAt(2).y, 200, 1e-9);  // open ...
    EXPECT_NEAR(path.elementAt(3).x, 4 - 2.4, 1e-9);  // ... ticking left
    EXPECT_NEAR(path.elementAt(4).y, 100, 1e-9);  // close ...
    EXPECT_NEAR(path.elementAt(5).x, 4 + 2.4, 1e-9);  // ... ticking right
    EXPECT_EQ(layer->layers[0]->lineWidth(), 2);
    // One slot less the margin, 6.4 wide, where a candle's frame is only as wide as its body.
    EXPECT_EQ(layer->layers[0]->frame(), QRectF(0, 0, 8 - 1.6, 400));
    // A second drawing replaces the first pass's bars.
    layer->configData(mo);
    EXPECT_EQ(layer->sublayers().size(), 1);
}

TEST(SarDots, RisingTrendInTheRiseColourAndNoDotWithoutAStop)
{
    auto rising = ohlc(1.2, 1.35, 1.1, 1.3);
    // The stop lies at y = (1.4 - 1.15) / 0.001 = 250. The circle is 4 wide around the slot's
    // middle at x = 4, so it starts at x = 2.
    rising->SAR = 1.15;
    rising->SAR_Lasttrend = true;
    auto falling = ohlc(1.2, 1.35, 1.1, 1.3);
    // SAR_Lasttrend keeps its default here, and the dot is expected in the fall colour.
    falling->SAR = 1.38;
    // No SAR is set. The bar still gets a layer, with an empty path, so the layers stay in step
    // with the bars.
    auto none = ohlc(1.2, 1.35, 1.1, 1.3);
    auto mo = viewport(1.4, 0.001, {rising, falling, none});
    auto layer = draw<LTSARLayer>(mo);
    ASSERT_EQ(layer->layers.size(), 3u);
    const CAShapeLayer& dot = *layer->layers[0];
    EXPECT_EQ(dot.strokeColor(), theme().Green_Title());
    EXPECT_EQ(dot.fillColor().alpha(), 0);
    const QRectF circle = dot.path().boundingRect();
    EXPECT_NEAR(circle.top(), 250, 1e-9);  // its top touches the stop
    EXPECT_NEAR(circle.width(), 4, 1e-9);
    EXPECT_NEAR(circle.left(), 2, 1e-9);
    EXPECT_EQ(layer->layers[1]->strokeColor(), theme().Red_Title());
    EXPECT_TRUE(layer->layers[2]->path().isEmpty());
    DefaultsStore::shared().setValue("UDK_ENABLE_numSARN", false);
    // The switch is read while drawing, so a new layer is drawn from the same viewport.
    layer = draw<LTSARLayer>(mo);
    for (const auto& d : layer->layers) EXPECT_TRUE(d->path().isEmpty());
}

TEST(MacdPane, LinesStartAtTheShortPeriodWhileTheHistogramCoversEveryBar)
{
    LayerTest::Chart chart(200);
    auto layer = chart.viceLayer<LTMACDLayer>(200, 0, 80);
    // The lines skip the first 12 bars, while the histogram below has a layer for each of the 80
    // displayed bars, starting at bar 0.
    EXPECT_EQ(LayerTest::firstBarIndex(*layer->layerDIF, chart.stockW()), 12);
    EXPECT_EQ(LayerTest::firstBarIndex(*layer->layerDEA, chart.stockW()), 12);
    ASSERT_EQ(layer->MACDLayers.size(), 80u);
    EXPECT_EQ(layer->MACDLayers[0]->frame().x(), 0);
    const auto& mo = *chart.drawMO;
    for (size_t i = 0; i < 80; ++i) {
        const double macd = chart.bars[i]->MACD;
        const QRectF bar = layer->MACDLayers[i]->path().boundingRect();
        // The scale is again value per point, so a bar's height is its absolute MACD divided by
        // it. Negative values hang below the zero level with the same positive height.
        EXPECT_NEAR(bar.height(), std::fabs(macd) / mo.MACDOnePxPerPrice, 1e-9);
        EXPECT_EQ(layer->MACDLayers[i]->fillColor(), macd > 0 ? theme().Green_Title() : theme().Red_Title());
    }
    EXPECT_EQ(chart.bars[0]->MACD, 0);  // bar 0: a zero-height bar in the fall colour on the zero level
    // The zero level lies highestMACD / MACDOnePxPerPrice points below the top of the pane.
    EXPECT_NEAR(layer->MACDLayers[0]->path().boundingRect().top(), mo.highestMACD / mo.MACDOnePxPerPrice, 1e-9);
    // The histogram lies below the lines.
    EXPECT_EQ(layer->sublayers().back(), layer->layerDEA);
}

TEST(MacdPane, NoScaleDrawsNothingAndTheHistogramFollowsItsOwnSwitch)
{
    LayerTest::Chart chart(100);
    chart.view(0, 50, 0, 200);
    // Set after view() and just before drawing, so that the layer meets a zero scale, by which no
    // height could be divided.
    chart.drawMO->MACDOnePxPerPrice = 0;
    auto layer = chart.draw<LTMACDLayer>(chart.document(80));
    EXPECT_TRUE(layer->sublayers().empty());
    // Only the histogram depends on this switch: its layers disappear while the DIF line stays
    // attached.
    DefaultsStore::shared().setValue("UDK_ENABLE_numMACDN2", false);
    layer = chart.viceLayer<LTMACDLayer>(200, 0, 50);
    EXPECT_TRUE(layer->MACDLayers.empty());
    EXPECT_TRUE(LayerTest::isAttached(*layer, layer->layerDIF));
}

TEST(GridLine, TakesTheThemeLineColour)
{
    const auto line = LTStockDrawMO::lineLayer(QRectF(0, 10, 100, 0.5));
    EXPECT_EQ(line->frame(), QRectF(0, 10, 100, 0.5));
    EXPECT_EQ(line->backgroundColor().color(), theme().Line_BG());
}

} // namespace
