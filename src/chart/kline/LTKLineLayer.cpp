#include "chart/kline/LTKLineLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"

#include <algorithm>

void LTKLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    layers.clear();
}

void LTKLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    drawMO = mo;
    layerPaths();
}

void LTKLineLayer::layerPaths()
{
    setHidden(true);
    for (const auto& layer : layers) layer->removeFromSuperlayer();
    layers.clear();
    if (!drawMO) return;
    std::vector<std::shared_ptr<CAShapeLayer>> made;
    made.reserve(drawMO->currentDisplayList.size());
    for (size_t i = 0; i < drawMO->currentDisplayList.size(); ++i) {
        auto layer = layerKLine(*drawMO->currentDisplayList[i], double(drawMO->idx + int(i)));
        addSublayer(layer);
        made.push_back(std::move(layer));
    }
    setHidden(false);
    layers = std::move(made);
}

std::shared_ptr<CAShapeLayer> LTKLineLayer::layerKLine(const LTStockMO& bar, double n) const
{
    const LTStockDrawMO& mo = *drawMO;
    const double W = mo.stockW(), E = mo.stockEntityW(), M = mo.stockEntityMargin();
    const double H = mo.highest, P = mo.onePxPerPrice;
    QRectF body;
    QPointF high, low;
    if (mo.unusualData || P == 0) {
        // A flat range: every candle is a one-point line across the middle of the plot.
        body = QRectF(M, mo.realh() / 2, E, 1);
        high = low = QPointF(W / 2, mo.realh() / 2);
    } else {
        body = QRectF(M, (H - bar.higherPrice) / P, E, std::max(1.0, (bar.higherPrice - bar.lowerPrice) / P));
        high = QPointF(W / 2, (H - bar.highestPrice) / P);
        low = QPointF(W / 2, (H - bar.lowestPrice) / P);
    }
    QPainterPath path = NSBezierPath_WQPath::KLinePath(body, 1, high, low);
    return CAShapeLayer_LTStock::KLineLayer(QRectF(n * W, mo.topMargin, E, mo.realh()), path, bar.KLineColor());
}
