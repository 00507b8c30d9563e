/*
 * Rebuilds one shape sublayer per visible bar whenever configData brings a drawing object.
 */
#include "chart/kline/PerBarShapeLayer.h"

#include "chart/kline/LTStockDrawMO.h"
#include "foundation/CAShapeLayer.h"

void PerBarShapeLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    layers.clear();
}

void PerBarShapeLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    drawMO = mo;
    layerPaths();
}

void PerBarShapeLayer::layerPaths()
{
    // Hiding comes first, so the early return below leaves the layer hidden.
    setHidden(true);
    for (const auto& layer : layers) layer->removeFromSuperlayer();
    layers.clear();
    if (!drawMO) return;
    std::vector<std::shared_ptr<CAShapeLayer>> made;
    made.reserve(drawMO->currentDisplayList.size());
    makeBarLayers(*drawMO, made);
    for (const auto& layer : made) addSublayer(layer);
    setHidden(false);
    // Moved last, because the loop above still reads the new sublayers.
    layers = std::move(made);
}
