/*
 * Draws the WR and WR2 lines of the visible bars. setFrame makes the two shape layers and has to
 * run before configData, which prepares them, builds both paths on one shared scale and adds the
 * lines that are switched on.
 */
#include "chart/kline/LTWRLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTWRLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_WR());
    layer2 = createLayer(LTStockManager::StockColor_WR2());
}

void LTWRLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer.get(), layer2.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    // A window of n bars is first full at index n - 1, so a period of 10 gives 9.
    Line lines[] = {
        {layer, &LTStockValues::WR, p.numWRN - 1, p.numWRN - 1},
        {layer2, &LTStockValues::WR2, p.numWRN2 - 1, p.numWRN2 - 1},
    };
    walkLines(mo, lines, 2, Scale{mo.highestWR, mo.WROnePxPerPrice, mo.viceH / 2});
    const bool shown[2] = {LTStockManager::enable_numWRN(), LTStockManager::enable_numWRN2()};
    const int thresholds[2] = {p.numWRN - 1, p.numWRN2 - 1};
    // Both paths are built regardless; the switch and the threshold only decide whether a line is
    // added.
    for (size_t k = 0; k < 2; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
