/*
 * Turns the K, D and J values of the visible bars into three polylines in a sub pane. setFrame
 * creates the layers and has to run before configData, which does nothing without them. walkLines
 * gets all three lines; the switches and the threshold decide afterwards which are attached.
 */
#include "chart/kline/LTKDJLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTKDJLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerK = createLayer(LTStockManager::StockColor_KDJ_K());
    layerD = createLayer(LTStockManager::StockColor_KDJ_D());
    layerJ = createLayer(LTStockManager::StockColor_KDJ_J());
}

void LTKDJLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layerK) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerK.get(), layerD.get(), layerJ.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layerK, &LTStockValues::K, p.numKDJN1 - 1, p.numKDJN1 - 1},
        {layerD, &LTStockValues::D, p.numKDJN1 - 1, p.numKDJN1 - 1},
        {layerJ, &LTStockValues::J, p.numKDJN1 - 1, p.numKDJN1 - 1},
    };
    walkLines(mo, lines, 3, Scale{mo.highestKDJ, mo.KDJOnePxPerPrice, mo.viceH / 2});
    // The switches go by line, not by period: numKDJN3_enable controls J, while numKDJN3 is the
    // window of D.
    const bool shown[3] = {LTStockManager::numKDJN1_enable(), LTStockManager::numKDJN2_enable(),
                           LTStockManager::numKDJN3_enable()};
    // With numKDJN1 at 9 each threshold is 8, the index of the first bar with a whole high-low
    // window.
    const int thresholds[3] = {p.numKDJN1 - 1, p.numKDJN1 - 1, p.numKDJN1 - 1};
    for (size_t k = 0; k < 3; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
