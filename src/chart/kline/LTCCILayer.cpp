/*
 * Builds the retained CCI line of a sub pane; setFrame supplies a fresh layer in the current
 * colour, and configData fills and attaches it.
 */
#include "chart/kline/LTCCILayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTCCILayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_CCI());
}

void LTCCILayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer, &LTStockValues::CCI, p.numCCIN - 1, p.numCCIN - 1},
    };
    // The line is walked before its switch is read, so a disabled line is still computed but never
    // attached.
    walkLines(mo, lines, 1, Scale{mo.highestCCI, mo.CCIOnePxPerPrice, mo.viceH / 2});
    const bool shown[1] = {LTStockManager::numCCIN_enable()};
    // With a period of 14 and a maxCount of 5, idx must exceed 8.
    const int thresholds[1] = {p.numCCIN - 1};
    for (size_t k = 0; k < 1; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
