/*
 * Gives pane layers their shared arithmetic: bar spans, value-to-y scaling and the attach test,
 * plus empty defaults for configData and paintVisible.
 */
#include "chart/kline/LTBaseLineLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"

#include <algorithm>
#include <cmath>

void LTBaseLineLayer::setFrame(const QRectF& frame) { CALayer::setFrame(frame); }

void LTBaseLineLayer::configData(const std::shared_ptr<LTStockDrawMO>&) {}

void LTBaseLineLayer::paintVisible(QPainter&, const LTStockDrawMO&, BarSpan) const {}

KLineBarSpan KLineBarSpan::clamped(int count) const
{
    const int f = std::clamp(from, 0, std::max(0, count));
    // The lower bound is the clamped start, so a reversed span comes out empty: {5, 3} in 10 bars
    // becomes {5, 5}.
    return {f, std::clamp(to, f, std::max(0, count))};
}

KLineBarSpan KLineBarSpan::widened(int bars, int count) const
{
    const KLineBarSpan c = clamped(count);
    // An empty span stays empty; widening it would bring in bars nobody asked for.
    if (c.empty()) return c;
    // Guarded against overflow: the default span reaches to the largest int.
    return KLineBarSpan{c.from - bars, c.to > count - bars ? count : c.to + bars}.clamped(count);
}

QPainterPath LTBaseLineLayer::createPath() { return QPainterPath(); }

std::shared_ptr<CAShapeLayer> LTBaseLineLayer::createLayer(const QColor& color)
{
    auto layer = std::make_shared<CAShapeLayer>();
    layer->setStrokeColor(color);
    layer->setFillColor(Qt::transparent);
    layer->setLineWidth(1);
    layer->setLineJoin(Qt::RoundJoin);
    return layer;
}

void LTBaseLineLayer::addLayer(const std::shared_ptr<CAShapeLayer>& layer, QPainterPath& path)
{
    layer->setPath(path);
    // Cleared only after the layer has been given it, so the caller can refill the path.
    path.clear();
    addSublayer(layer);
}

double LTBaseLineLayer::Scale::y(double v) const
{
    if (unitsPerPoint == 0 || !std::isfinite(unitsPerPoint)) return flatY;
    // y grows downwards: top 110, 0.5 units per point and v 100 give 20.
    return (top - v) / unitsPerPoint;
}

bool LTBaseLineLayer::reaches(const LTStockDrawMO& mo, int threshold)
{
    return double(mo.idx) > threshold - double(mo.maxCount());
}
