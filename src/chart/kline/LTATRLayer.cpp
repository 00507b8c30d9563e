/*
 * Builds the retained ATR line in a sub pane from the layer setFrame made, so configData does
 * nothing until a frame has been set.
 */
#include "chart/kline/LTATRLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTATRLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_ATR());
}

void LTATRLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer, &LTStockValues::ATR, p.numATRN - 1, p.numATRN - 1},
    };
    walkLines(mo, lines, 1, Scale{mo.highestATR, mo.ATROnePxPerPrice, mo.viceH / 2});
    const bool shown[1] = {LTStockManager::numATRN_enable()};
    // One less than the period: with a period of 14 and a maxCount of 10, idx must exceed 3, so a
    // window starting at bar 4 is the first to attach.
    const int thresholds[1] = {p.numATRN - 1};
    for (size_t k = 0; k < 1; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
