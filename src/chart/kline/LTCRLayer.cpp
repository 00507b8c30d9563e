/*
 * Creates five stroke layers in setFrame, then configData builds all five paths in one walk over
 * the visible bars and attaches those that are switched on and have reached their threshold.
 * setFrame has to run first, because configData returns early while layerCR is null.
 */
#include "chart/kline/LTCRLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTCRLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerCR = createLayer(LTStockManager::StockColor_CR());
    layerM1 = createLayer(LTStockManager::StockColor_CR1());
    layerM2 = createLayer(LTStockManager::StockColor_CR2());
    layerM3 = createLayer(LTStockManager::StockColor_CR3());
    layerM4 = createLayer(LTStockManager::StockColor_CR4());
}

void LTCRLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layerCR) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerCR.get(), layerM1.get(), layerM2.get(), layerM3.get(), layerM4.get()},
                 QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    // The two numbers are the period minus one and the period: with numCR at 26 they are 25 and
    // 26, the same pair as start and skipBound in the kCR table.
    Line lines[] = {
        {layerCR, &LTStockValues::CR, p.numCR - 1, p.numCR},
        {layerM1, &LTStockValues::CR_M1, p.numCR1 - 1, p.numCR1},
        {layerM2, &LTStockValues::CR_M2, p.numCR2 - 1, p.numCR2},
        {layerM3, &LTStockValues::CR_M3, p.numCR3 - 1, p.numCR3},
        {layerM4, &LTStockValues::CR_M4, p.numCR4 - 1, p.numCR4},
    };
    walkLines(mo, lines, 5, Scale{mo.highestCR, mo.CROnePxPerPrice, mo.viceH / 2});
    const bool shown[5] = {LTStockManager::enable_CR(), LTStockManager::enable_CR1(), LTStockManager::enable_CR2(),
                           LTStockManager::enable_CR3(), LTStockManager::enable_CR4()};
    // lines, shown and thresholds are read with the same k, so all three must keep one order.
    const int thresholds[5] = {p.numCR, p.numCR1, p.numCR2, p.numCR3, p.numCR4};
    for (size_t k = 0; k < 5; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
