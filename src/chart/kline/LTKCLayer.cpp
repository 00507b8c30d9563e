/*
 * Draws a price channel as three polylines over the price pane. setFrame makes the line layers and
 * must run first, since configData returns while layer_ML is null. configData then walks the
 * visible bars into all three paths and attaches the lines that are switched on and reach their
 * threshold.
 */
#include "chart/kline/LTKCLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTKCLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer_ML = createLayer(LTStockManager::StockColor_KC());
    layer_UB = createLayer(LTStockManager::StockColor_KC1());
    layer_LB = createLayer(LTStockManager::StockColor_KC2());
}

void LTKCLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer_ML) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer_ML.get(), layer_UB.get(), layer_LB.get()},
                 QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer_ML, &LTStockValues::KC_ML, 0, 0},
        {layer_UB, &LTStockValues::KC_UB, 1, 1},
        {layer_LB, &LTStockValues::KC_LB, 1, 1},
    };
    walkLines(mo, lines, 3, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[3] = {LTStockManager::enable_KCN(), LTStockManager::enable_KCN1(), LTStockManager::enable_KCN2()};
    // Both bands wait on numKC1, the window of the range average that sets their width, not on
    // numKC; a period of 10 gives 9.
    const int thresholds[3] = {p.numKC - 1, p.numKC1 - 1, p.numKC1 - 1};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
