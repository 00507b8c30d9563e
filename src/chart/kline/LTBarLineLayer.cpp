#include "chart/kline/LTBarLineLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"

void LTBarLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    layers.clear();
}

void LTBarLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    drawMO = mo;
    layerPaths();
}

void LTBarLineLayer::layerPaths()
{
    if (!drawMO) return;
    std::vector<std::shared_ptr<CAShapeLayer>> made;
    made.reserve(drawMO->currentDisplayList.size());
    for (size_t i = 0; i < drawMO->currentDisplayList.size(); ++i) {
        auto layer = layerMGLine(*drawMO->currentDisplayList[i], double(drawMO->idx + int(i)));
        addSublayer(layer);
        made.push_back(std::move(layer));
    }
    for (const auto& old : layers) old->removeFromSuperlayer();
    layers = std::move(made);
}

std::shared_ptr<CAShapeLayer> LTBarLineLayer::layerMGLine(const LTStockMO& bar, double n) const
{
    const LTStockDrawMO& mo = *drawMO;
    const double W = mo.stockW(), E = mo.stockEntityW(), M = mo.stockEntityMargin();
    const bool flat = mo.unusualData || mo.onePxPerPrice == 0;
    auto y = [&](double price) { return flat ? mo.realh() / 2 : (mo.highest - price) / mo.onePxPerPrice; };
    QPainterPath path = NSBezierPath_WQPath::mgLinePath(0, E / 2, QPointF(W / 2, y(bar.highestPrice)),
                                                        QPointF(W / 2, y(bar.lowestPrice)),
                                                        QPointF(W / 2, y(bar.openPrice)),
                                                        QPointF(W / 2, y(bar.closePrice)));
    auto layer = CAShapeLayer_LTStock::KLineLayer(QRectF(n * W, mo.topMargin, W - M, mo.realh()), path, bar.KLineColor());
    layer->setLineWidth(2);
    return layer;
}
