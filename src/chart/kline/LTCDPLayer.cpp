/*
 * Builds five retained CDP lines on the price pane's scale. setFrame makes the layers and
 * configData fills them in one walk. No period or attach threshold is involved: all five are added
 * each time, and the switches only set whether each is hidden.
 */
#include "chart/kline/LTCDPLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"

void LTCDPLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer_CDP = createLayer(LTStockManager::StockColor_CDP());
    layer_AH = createLayer(LTStockManager::StockColor_CDP1());
    layer_AL = createLayer(LTStockManager::StockColor_CDP2());
    layer_NH = createLayer(LTStockManager::StockColor_CDP3());
    layer_NL = createLayer(LTStockManager::StockColor_CDP4());
}

void LTCDPLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer_CDP) return;
    const LTStockDrawMO& mo = *drawMO;
    prepareLines({layer_CDP.get(), layer_AH.get(), layer_AL.get(), layer_NH.get(), layer_NL.get()},
                 QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer_CDP, &LTStockValues::CDP, mo.idx + 1, mo.idx + 1},
        {layer_AH, &LTStockValues::AH, mo.idx + 1, mo.idx + 1},
        {layer_AL, &LTStockValues::AL, mo.idx + 1, mo.idx + 1},
        {layer_NH, &LTStockValues::NH, mo.idx + 1, mo.idx + 1},
        {layer_NL, &LTStockValues::NL, mo.idx + 1, mo.idx + 1},
    };
    walkLines(mo, lines, 5, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[5] = {LTStockManager::enable_CDP(), LTStockManager::enable_CDP1(), LTStockManager::enable_CDP2(),
                           LTStockManager::enable_CDP3(), LTStockManager::enable_CDP4()};
    for (size_t k = 0; k < 5; ++k) {
        // Set in both directions, so a line hidden by an earlier call shows again once its switch
        // is on.
        lines[k].layer->setHidden(!shown[k]);
        addLayer(lines[k].layer, lines[k].path);
    }
}
