#pragma once
#include <QColor>
#include <QRectF>

#include <memory>

class ChartShapeLayer;
class QPainterPath;

// Shape-layer factories of the price and indicator layers.
namespace CAShapeLayer_LTStock {

// A shape layer with that frame, filled and stroked in the colour, drawing the path; the path given
// is emptied, ready for the next bar.
std::shared_ptr<ChartShapeLayer> KLineLayer(const QRectF& frame, QPainterPath& path, const QColor& color);
// The same with no fill: only the outline shows.
std::shared_ptr<ChartShapeLayer> KLineHollowLayer(const QRectF& frame, QPainterPath& path, const QColor& color);
// Asks for the stroke to be revealed from nothing to the whole path over `duration` seconds.
void animationStroke(ChartShapeLayer& layer, double duration);

} // namespace CAShapeLayer_LTStock
