/*
 * Builds the retained BBI line on the price pane's own scale, so it lines up with the bars there;
 * setFrame has to run before configData.
 */
#include "chart/kline/LTBBILayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTBBILayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_BBI());
}

void LTBBILayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    // The price pane's area starts topMargin down and is realh high, unlike a sub pane's, which
    // starts at 0.
    prepareLines({layer.get()}, QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layer, &LTStockValues::BBI, p.BBI_MaxN() - 1, p.BBI_MaxN() - 1},
    };
    // The last value is the y used when the pane has no price range.
    walkLines(mo, lines, 1, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[1] = {LTStockManager::enable_BBI()};
    const int thresholds[1] = {p.BBI_MaxN() - 1};
    for (size_t k = 0; k < 1; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
