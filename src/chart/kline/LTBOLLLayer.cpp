/*
 * Builds the three retained band lines on the price pane's scale. They share one period and are
 * filled in a single walk; the switches then decide separately which of them become sublayers.
 * setFrame must come first, as it makes the layers.
 */
#include "chart/kline/LTBOLLLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTBOLLLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerUP = createLayer(LTStockManager::StockColor_BOLL_UP());
    layerMB = createLayer(LTStockManager::StockColor_BOLL_MB());
    layerDN = createLayer(LTStockManager::StockColor_BOLL_DN());
}

void LTBOLLLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layerUP) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerUP.get(), layerMB.get(), layerDN.get()}, QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layerUP, &LTStockValues::UP, p.numBollN, p.numBollN},
        {layerMB, &LTStockValues::MB, p.numBollN, p.numBollN},
        {layerDN, &LTStockValues::DN, p.numBollN, p.numBollN},
    };
    walkLines(mo, lines, 3, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    // shown, thresholds and lines are matched by index, so a reordering must touch all three.
    // Lines attached later lie on top.
    const bool shown[3] = {LTStockManager::enable_numBollUp(), LTStockManager::enable_numBollMid(),
                           LTStockManager::enable_numBollLower()};
    // The full period, not one less: with 20 and a maxCount of 15, idx must exceed 5.
    const int thresholds[3] = {p.numBollN, p.numBollN, p.numBollN};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
