#include "chart/kline/CAShapeLayer_LTStock.h"

#include "chart/kline/ChartShapeLayer.h"

namespace CAShapeLayer_LTStock {

std::shared_ptr<ChartShapeLayer> KLineLayer(const QRectF& frame, QPainterPath& path, const QColor& color)
{
    auto layer = std::make_shared<ChartShapeLayer>();
    layer->setFrame(frame);
    layer->fillColor = color;
    layer->strokeColor = color;
    layer->path = path;
    path.clear();
    return layer;
}

std::shared_ptr<ChartShapeLayer> KLineHollowLayer(const QRectF& frame, QPainterPath& path, const QColor& color)
{
    auto layer = KLineLayer(frame, path, color);
    layer->fillColor = Qt::transparent;
    return layer;
}

void animationStroke(ChartShapeLayer& layer, double duration)
{
    layer.strokeAnimation = ChartShapeLayer::StrokeAnimation{duration};
}

} // namespace CAShapeLayer_LTStock
