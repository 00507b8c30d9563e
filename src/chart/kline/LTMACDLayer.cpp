/*
 * Draws two polylines and a histogram in a sub pane from the DIF, DEA and MACD values of the
 * visible bars. setFrame makes the line layers that configData needs. Each configData first
 * detaches the histogram bars of the last one, then walks the lines, inserts fresh bars at the
 * bottom and finally attaches the lines.
 */
#include "chart/kline/LTMACDLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/DayNightThemeManager.h"

#include <cmath>

void LTMACDLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    layerDIF = createLayer(LTStockManager::StockColor_MACD_DIF());
    layerDEA = createLayer(LTStockManager::StockColor_MACD_DEA());
    MACDLayers.clear();
}

void LTMACDLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    if (!mo || !layerDIF) return;
    prepareLines({layerDIF.get(), layerDEA.get()}, QRectF(0, 0, frame().width(), mo->viceH));
    list = mo->currentDisplayList;
    drawMO = mo;
    // Done before the scale check, so that a pane that loses its scale loses its old bars too.
    for (const auto& bar : MACDLayers) bar->removeFromSuperlayer();
    MACDLayers.clear();
    const double P = mo->MACDOnePxPerPrice;
    if (P == 0 || !std::isfinite(P)) return;  // no scale: nothing to draw

    const LTStockParams& p = LTStockManager::currentParams();
    Line lines[] = {
        {layerDIF, &LTStockValues::DIF, p.numMACDN2, p.numMACDN2},
        {layerDEA, &LTStockValues::DEA, p.numMACDN2, p.numMACDN2},
    };
    walkLines(*mo, lines, 2, Scale{mo->highestMACD, P, mo->viceH / 2});

    if (LTStockManager::enable_numMACDN2()) {
        const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
        const QColor rise = theme.Green_Title(), fall = theme.Red_Title();
        const double W = mo->stockW(), E = mo->stockEntityW();
        std::vector<std::shared_ptr<CAShapeLayer>> bars;
        bars.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const double macd = list[i]->MACD;
            // A skipped value leaves no layer, so positions in MACDLayers need not match those in
            // list.
            if (!std::isfinite(macd)) continue;
            const double n = double(mo->idx + int(i));
            QPainterPath path;
            // A positive value gives a negative height and so grows upwards from the zero level:
            // with highestMACD 2, P 0.02 and a value of 1 the rectangle starts at y 100 and
            // reaches 50.
            path.addRect(QRectF((W - E) / 2, mo->highestMACD / P, E, -macd / P));
            auto bar = CAShapeLayer_LTStock::KLineLayer(QRectF(n * W, 0, W, mo->viceH), path, macd > 0 ? rise : fall);
            insertSublayer(bar, 0);  // below the lines
            bars.push_back(std::move(bar));
        }
        MACDLayers = std::move(bars);
    }

    // The switch of numMACDN2 belongs to the histogram above, yet both lines take their threshold
    // from that period.
    const bool shown[2] = {LTStockManager::enable_numMACDN1(), LTStockManager::enable_numMACDN3()};
    for (size_t k = 0; k < 2; ++k)
        if (shown[k] && reaches(*mo, p.numMACDN2)) addLayer(lines[k].layer, lines[k].path);
}
