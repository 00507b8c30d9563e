/*
 * Builds filled or hollow shape layers from a path that the caller reuses, and starts the
 * animation that reveals a stroke.
 */
#include "chart/kline/CAShapeLayer_LTStock.h"

#include "foundation/CAShapeLayer.h"

namespace CAShapeLayer_LTStock {

std::shared_ptr<CAShapeLayer> KLineLayer(const QRectF& frame, QPainterPath& path, const QColor& color)
{
    auto layer = std::make_shared<CAShapeLayer>();
    layer->setFrame(frame);
    layer->setFillColor(color);
    layer->setStrokeColor(color);
    layer->setPath(path);
    // Must follow setPath, or the layer would receive an empty path.
    path.clear();
    return layer;
}

std::shared_ptr<CAShapeLayer> KLineHollowLayer(const QRectF& frame, QPainterPath& path, const QColor& color)
{
    auto layer = KLineLayer(frame, path, color);
    // KLineLayer has set the fill to the stroke colour, so it is overridden afterwards; the
    // caller's path is already emptied by then.
    layer->setFillColor(Qt::transparent);
    return layer;
}

void animationStroke(CAShapeLayer& layer, double duration)
{
    layer.addStrokeEndAnimation(CAShapeLayer::kStrokeEndKey, 0, 1, duration);
}

} // namespace CAShapeLayer_LTStock
