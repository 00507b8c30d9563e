/*
 * Draws six moving-average polylines over the price pane. setFrame makes the six layers, and
 * configData returns until that has happened; it then walks the visible bars on the price scale. A
 * switch only hides its line here, so attachment depends on the bar threshold alone.
 */
#include "chart/kline/LTMALayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTMALayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer5 = createLayer(LTStockManager::StockColor_MA_N1());
    layer10 = createLayer(LTStockManager::StockColor_MA_N2());
    layer20 = createLayer(LTStockManager::StockColor_MA_N3());
    layer60 = createLayer(LTStockManager::StockColor_MA_N4());
    layer120 = createLayer(LTStockManager::StockColor_MA_N5());
    layer250 = createLayer(LTStockManager::StockColor_MA_N6());
}

void LTMALayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer5) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer5.get(), layer10.get(), layer20.get(), layer60.get(), layer120.get(), layer250.get()},
                 QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    // The numbers in the field names are not the periods: MA5 holds the average over numMAN1
    // closes, so the bounds come from the parameters.
    Line lines[] = {
        {layer5, &LTStockValues::MA5, p.numMAN1 - 1, p.numMAN1 - 1},
        {layer10, &LTStockValues::MA10, p.numMAN2 - 1, p.numMAN2 - 1},
        {layer20, &LTStockValues::MA20, p.numMAN3 - 1, p.numMAN3 - 1},
        {layer60, &LTStockValues::MA60, p.numMAN4 - 1, p.numMAN4 - 1},
        {layer120, &LTStockValues::MA120, p.numMAN5 - 1, p.numMAN5 - 1},
        {layer250, &LTStockValues::MA250, p.numMAN6 - 1, p.numMAN6 - 1},
    };
    walkLines(mo, lines, 6, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[6] = {LTStockManager::enable_numMAN1(), LTStockManager::enable_numMAN2(),
                           LTStockManager::enable_numMAN3(), LTStockManager::enable_numMAN4(),
                           LTStockManager::enable_numMAN5(), LTStockManager::enable_numMAN6()};
    // An average first exists at index period - 1: a period of 5 gives 4, the fifth bar.
    const int thresholds[6] = {p.numMAN1 - 1, p.numMAN2 - 1, p.numMAN3 - 1,
                                  p.numMAN4 - 1, p.numMAN5 - 1, p.numMAN6 - 1};
    for (size_t k = 0; k < 6; ++k) {
        // Set in both directions on every call, so a line hidden earlier shows again once its
        // switch is back on.
        lines[k].layer->setHidden(!shown[k]);
        if (reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
    }
}
