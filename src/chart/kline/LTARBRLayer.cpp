/*
 * Builds the retained AR and BR lines of a sub pane. setFrame makes the two shape layers, and
 * configData fills their paths in one walk and attaches those that are switched on.
 */
#include "chart/kline/LTARBRLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTARBRLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerAR = createLayer(LTStockManager::StockColor_ARBR());
    layerBR = createLayer(LTStockManager::StockColor_ARBR1());
}

void LTARBRLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    // setFrame creates both layers together, so testing one covers both.
    if (!drawMO || !layerAR) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerAR.get(), layerBR.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layerAR, &LTStockValues::AR, p.numARBR - 1, p.numARBR},
        {layerBR, &LTStockValues::BR, p.numARBR - 1, p.numARBR},
    };
    walkLines(mo, lines, 2, Scale{mo.highestARBR, mo.ARBROnePxPerPrice, mo.viceH / 2});
    const bool shown[2] = {LTStockManager::enable_ARBR(), LTStockManager::enable_ARBR1()};
    // Entries must stay in the order of lines. With a period of 26 and a maxCount of 60, idx must
    // exceed -34.
    const int thresholds[2] = {p.numARBR, p.numARBR};
    for (size_t k = 0; k < 2; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
