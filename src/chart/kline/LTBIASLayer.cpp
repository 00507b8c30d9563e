/*
 * Builds three retained BIAS lines, each with its own period, on one shared scale so their heights
 * can be compared. setFrame makes the layers and reads their colours; configData walks the bars
 * once for all three and attaches each line on its own terms.
 */
#include "chart/kline/LTBIASLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTBIASLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer_N1 = createLayer(LTStockManager::StockColor_numBIASN1());
    layer_N2 = createLayer(LTStockManager::StockColor_numBIASN2());
    layer_N3 = createLayer(LTStockManager::StockColor_numBIASN3());
}

void LTBIASLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer_N1) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer_N1.get(), layer_N2.get(), layer_N3.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer_N1, &LTStockValues::BIAS_6, p.numBIASN1 - 1, p.numBIASN1 - 1},
        {layer_N2, &LTStockValues::BIAS_12, p.numBIASN2 - 1, p.numBIASN2 - 1},
        {layer_N3, &LTStockValues::BIAS_24, p.numBIASN3 - 1, p.numBIASN3 - 1},
    };
    walkLines(mo, lines, 3, Scale{mo.highestBIAS, mo.BIASOnePxPerPrice, mo.viceH / 2});
    const bool shown[3] = {LTStockManager::enable_numBIASN1(), LTStockManager::enable_numBIASN2(),
                           LTStockManager::enable_numBIASN3()};
    // Each line is tested separately: with periods 6, 12 and 24 and a maxCount of 10, a window at
    // idx 5 attaches the first two (5 > -5, 5 > 1) but not the third (5 > 13 fails).
    const int thresholds[3] = {p.numBIASN1 - 1, p.numBIASN2 - 1, p.numBIASN3 - 1};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
