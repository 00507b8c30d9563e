/*
 * Draws an oscillator and its average as two polylines in a sub pane. setFrame has to create the
 * layers before configData can use them, and configData attaches a line only if its switch is on
 * and the bars reach numOSC.
 */
#include "chart/kline/LTOSCLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"

#include <cmath>

void LTOSCLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerOSC = createLayer(LTStockManager::StockColor_OSC());
    layerOSCEMA = createLayer(LTStockManager::StockColor_OSC1());
}

void LTOSCLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layerOSC) return;
    const LTStockDrawMO& mo = *drawMO;
    const LTStockParams& p = LTStockManager::currentParams();
    prepareLines({layerOSC.get(), layerOSCEMA.get()}, QRectF(0, 0, frame().width(), mo.viceH));
    list = mo.currentDisplayList;
    Line lines[] = {
        {layerOSC, &LTStockValues::OSC, p.numOSC - 1, p.numOSC},
        {layerOSCEMA, &LTStockValues::OSCEMA, p.numOSC, p.numOSC},
    };
    // The step is made positive before use: 0 becomes 1.0 and -0.5 becomes 0.5.
    walkLines(mo, lines, 2,
              Scale{mo.highestOSC, mo.OSCOnePxPerPrice == 0 ? 1.0 : std::fabs(mo.OSCOnePxPerPrice), mo.viceH / 2});
    const bool shown[2] = {LTStockManager::enable_OSC(), LTStockManager::enable_OSC1()};
    // The calculator leaves both fields at 0 before index numOSC, so with 10 the first values are
    // on the eleventh bar.
    const int thresholds[2] = {p.numOSC, p.numOSC};
    for (size_t k = 0; k < 2; ++k)
        if (shown[k] && reaches(mo, thresholds[k])) addLayer(lines[k].layer, lines[k].path);
}
