/*
 * Draws three lines on the price scale from one walk over the visible bars. setFrame supplies the
 * stroke layers that configData needs, and configData then attaches each line by its own switch
 * and threshold.
 */
#include "chart/kline/LTENELayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTENELayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_ENE());
    layer2 = createLayer(LTStockManager::StockColor_ENE1());
    layer3 = createLayer(LTStockManager::StockColor_ENE2());
}

void LTENELayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer.get(), layer2.get(), layer3.get()}, QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    // All three lines take their bar indexes from numENE, so they begin at the same bar; with
    // numENE at 10 that is bar 9.
    Line lines[] = {
        {layer, &LTStockValues::ENE, p.numENE - 1, p.numENE - 1},
        {layer2, &LTStockValues::ENE_Upper, p.numENE - 1, p.numENE - 1},
        {layer3, &LTStockValues::ENE_Lower, p.numENE - 1, p.numENE - 1},
    };
    walkLines(mo, lines, 3, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[3] = {LTStockManager::enable_ENEN(), LTStockManager::enable_ENEN1(),
                           LTStockManager::enable_ENEN2()};
    // Unlike the indexes above, the thresholds use a separate parameter for each line, so the
    // lines can be attached at different scroll positions.
    const int thresholds[3] = {p.numENE - 1, p.numENE1 - 1, p.numENE2 - 1};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
