/*
 * Draws up to four average lines on the price scale. setFrame makes the stroke layers, and
 * configData lays them over the plot below topMargin, walks the visible bars once for all four
 * lines and attaches the ones wanted. Before setFrame, configData returns without drawing.
 */
#include "chart/kline/LTEMALayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

void LTEMALayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layer = createLayer(LTStockManager::StockColor_EMAN1());
    layer2 = createLayer(LTStockManager::StockColor_EMAN2());
    layer3 = createLayer(LTStockManager::StockColor_EMAN3());
    layer4 = createLayer(LTStockManager::StockColor_EMAN4());
}

void LTEMALayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layer.get(), layer2.get(), layer3.get(), layer4.get()},
                 QRectF(0, mo.topMargin, frame().width(), mo.realh()));
    list = mo.currentDisplayList;
    // Both numbers are the period minus one, the index of the bar that completes the first window:
    // a period of 5 gives 4.
    Line lines[] = {
        {layer, &LTStockValues::EMA, p.numEMAN1 - 1, p.numEMAN1 - 1},
        {layer2, &LTStockValues::EMA2, p.numEMAN2 - 1, p.numEMAN2 - 1},
        {layer3, &LTStockValues::EMA3, p.numEMAN3 - 1, p.numEMAN3 - 1},
        {layer4, &LTStockValues::EMA4, p.numEMAN4 - 1, p.numEMAN4 - 1},
    };
    walkLines(mo, lines, 4, Scale{mo.highest, mo.onePxPerPrice, mo.realh() / 2});
    const bool shown[4] = {LTStockManager::enable_numEMAN1(), LTStockManager::enable_numEMAN2(),
                           LTStockManager::enable_numEMAN3(), LTStockManager::enable_numEMAN4()};
    const int thresholds[4] = {p.numEMAN1 - 1, p.numEMAN2 - 1, p.numEMAN3 - 1, p.numEMAN4 - 1};
    // Paths are built for all four lines whatever the switches say; the switch and the threshold
    // decide only whether a line is attached.
    for (size_t k = 0; k < 4; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
