/*
 * Draws three RSI polylines in a sub pane, each with its own period, colour and switch. setFrame
 * creates the layers, and configData returns early without them. The three lines share one scale
 * and are walked together, then attached one by one.
 */
#include "chart/kline/LTRSILayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTRSILayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    // The colours are read here and not in configData.
    layerRSI1 = createLayer(LTStockManager::StockColor_RSI1());
    layerRSI2 = createLayer(LTStockManager::StockColor_RSI2());
    layerRSI3 = createLayer(LTStockManager::StockColor_RSI3());
}

void LTRSILayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layerRSI1) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerRSI1.get(), layerRSI2.get(), layerRSI3.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    // The bounds are the period itself, one more than the index of the first RSI the calculator
    // stores: with a period of 6 that value is on bar 5 and the bound is 6.
    Line lines[] = {
        {layerRSI1, &LTStockValues::RSI1, p.numRSIN1, p.numRSIN1},
        {layerRSI2, &LTStockValues::RSI2, p.numRSIN2, p.numRSIN2},
        {layerRSI3, &LTStockValues::RSI3, p.numRSIN3, p.numRSIN3},
    };
    walkLines(mo, lines, 3, Scale{mo.highestRSI, mo.RSIOnePxPerPrice, mo.viceH / 2});
    const bool shown[3] = {LTStockManager::enable_numRSIN1(), LTStockManager::enable_numRSIN2(),
                           LTStockManager::enable_numRSIN3()};
    const int thresholds[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
