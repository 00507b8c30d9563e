// No layer hands the painter a coordinate that is not a number, whatever the bars and the panes.
#include "LayerTestUtil.h"

#include "chart/kline/LTARBRLayer.h"
#include "chart/kline/LTATRLayer.h"
#include "chart/kline/LTBBILayer.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTBIASLayer.h"
#include "chart/kline/LTBOLLLayer.h"
#include "chart/kline/LTCCILayer.h"
#include "chart/kline/LTCDPLayer.h"
#include "chart/kline/LTCRLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTEMALayer.h"
#include "chart/kline/LTENELayer.h"
#include "chart/kline/LTKCLayer.h"
#include "chart/kline/LTKDJLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTMALayer.h"
#include "chart/kline/LTOSCLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTSARLayer.h"
#include "chart/kline/LTWRLayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One way to distort the chart: the shape function edits it in place after it is built and before
// a layer is made from it.
struct Scenario {
    const char* name;
    std::function<void(LayerTest::Chart&)> shape;
};

// Every bar at one price: flat main range and flat sub ranges.
void flatten(LayerTest::Chart& chart)
{
    // Keeps the bar count, so the windows used below still fit, and goes through the full pass so
    // that the indicators come from the flat prices too.
    QVariantList raw;
    for (int i = 0; i < int(chart.bars.size()); ++i)
        raw.append(KLineTest::rawBar(1'700'000'000 + i * 60, 1'700'000'060 + i * 60, "1.33351", "1.33351", "1.33351",
                                     "1.33351"));
    chart.bars = LTStockMO::objsWithList(raw);
}

class LayerFinite : public ::testing::TestWithParam<Scenario> {};

TEST_P(LayerFinite, EveryPointAndFrameIsANumber)
{
    LayerTest::Chart chart(160);
    GetParam().shape(chart);
    using Make = std::function<std::shared_ptr<CALayer>(LayerTest::Chart&)>;
    // Each entry sets its own window before drawing, so the layers do not depend on their order in
    // the table. Windows span 100 slots from bar 0 or 40 and end at bar 139 at the latest, within
    // the 160 bars. Starting at 0 also covers bars where a line has no value yet, such as the
    // first Bollinger bars. The generic lambdas need c.template because the type of c is itself a
    // template parameter.
    const std::pair<const char*, Make> layers[] = {
        {"MA", [](auto& c) { return c.template mainLayer<LTMALayer>(40, 100, 100); }},
        {"EMA", [](auto& c) { return c.template mainLayer<LTEMALayer>(40, 100, 101); }},
        {"BOLL", [](auto& c) { return c.template mainLayer<LTBOLLLayer>(0, 100, 102); }},
        {"BBI", [](auto& c) { return c.template mainLayer<LTBBILayer>(40, 100, 104); }},
        {"ENE", [](auto& c) { return c.template mainLayer<LTENELayer>(40, 100, 105); }},
        {"CDP", [](auto& c) { return c.template mainLayer<LTCDPLayer>(0, 100, 106); }},
        {"KC", [](auto& c) { return c.template mainLayer<LTKCLayer>(0, 100, 107); }},
        {"close", [](auto& c) { return c.template priceLayer<LTCloseLineLayer>(40, 100); }},
        {"candles", [](auto& c) { return c.template priceLayer<LTKLineLayer>(40, 100); }},
        {"bars", [](auto& c) { return c.template priceLayer<LTBarLineLayer>(40, 100); }},
        {"SAR", [](auto& c) { return c.template mainLayer<LTSARLayer>(0, 100, 103); }},
        {"MACD", [](auto& c) { return c.template viceLayer<LTMACDLayer>(200, 0, 100); }},
        {"KDJ", [](auto& c) { return c.template viceLayer<LTKDJLayer>(201, 40, 100); }},
        {"RSI", [](auto& c) { return c.template viceLayer<LTRSILayer>(202, 40, 100); }},
        {"ATR", [](auto& c) { return c.template viceLayer<LTATRLayer>(203, 40, 100); }},
        {"CCI", [](auto& c) { return c.template viceLayer<LTCCILayer>(204, 40, 100); }},
        {"BIAS", [](auto& c) { return c.template viceLayer<LTBIASLayer>(205, 40, 100); }},
        {"WR", [](auto& c) { return c.template viceLayer<LTWRLayer>(206, 40, 100); }},
        {"ARBR", [](auto& c) { return c.template viceLayer<LTARBRLayer>(207, 40, 100); }},
        {"CR", [](auto& c) { return c.template viceLayer<LTCRLayer>(208, 40, 100); }},
        {"OSC", [](auto& c) { return c.template viceLayer<LTOSCLayer>(209, 40, 100); }},
    };
    for (const auto& [name, make] : layers) {
        const auto layer = make(chart);
        // The walk goes through the sublayers and rejects infinities as well as NaN. An
        // expectation rather than an assertion lets the remaining layers be checked after one
        // fails.
        EXPECT_TRUE(LayerTest::allFinite(*layer)) << name;
    }
}

// A price-per-pixel scale is a price range over a height, so flat prices put 0 on top, a pane
// without height puts 0 below, and the last scenario combines them into 0/0. Two heights are
// cleared because the main pane and the sub pane each have their own.
INSTANTIATE_TEST_SUITE_P(Charts, LayerFinite, ::testing::Values(
    Scenario{"randomWalk", [](LayerTest::Chart&) {}},
    Scenario{"flatPrices", flatten},
    Scenario{"noPaneHeight", [](LayerTest::Chart& c) { c.drawMO->viceH = 0; c.drawMO->setViewHeight(0); }},
    Scenario{"flatAndNoHeight", [](LayerTest::Chart& c) { flatten(c); c.drawMO->viceH = 0; c.drawMO->setViewHeight(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
