#include "chart/kline/LTBaseLineLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"

#include <algorithm>
#include <cmath>

void LTBaseLineLayer::setFrame(const QRectF& frame) { CALayer::setFrame(frame); }

void LTBaseLineLayer::configData(const std::shared_ptr<LTStockDrawMO>&) {}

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
    path.clear();
    addSublayer(layer);
}

double LTBaseLineLayer::Scale::y(double v) const
{
    if (unitsPerPoint == 0 || !std::isfinite(unitsPerPoint)) return flatY;
    return (top - v) / unitsPerPoint;
}

void LTBaseLineLayer::prepareLines(std::initializer_list<CAShapeLayer*> layers, const QRectF& plot)
{
    for (CAShapeLayer* layer : layers) {
        layer->setFrame(plot);
        layer->removeFromSuperlayer();
    }
}

void LTBaseLineLayer::walkLines(const LTStockDrawMO& mo, Line* lines, size_t count, const Scale& scale)
{
    const double w = mo.stockW();
    const int first = mo.idx;
    const auto& visible = mo.currentDisplayList;
    for (size_t k = 0; k < count; ++k) {
        Line& line = lines[k];
        const int s = std::max(0, line.start - first);
        bool started = false;
        for (int i = s; i < int(visible.size()); ++i) {
            const int n = first + i;
            if (i != s && n < line.skipBound) continue;
            const double y = scale.y((*visible[size_t(i)]).*line.field);
            if (!std::isfinite(y)) continue;
            const QPointF point(n * w + w / 2, y);
            if (started) {
                line.path.lineTo(point);
            } else {
                line.path.moveTo(point);
                started = true;
            }
        }
    }
}

bool LTBaseLineLayer::reaches(const LTStockDrawMO& mo, int threshold)
{
    return double(mo.idx) > threshold - double(mo.maxCount());
}
