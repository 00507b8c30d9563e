#pragma once
#include <QColor>
#include <QRectF>

#include <memory>

class CAShapeLayer;
class QPainterPath;

// Shape-layer factories of the price and indicator layers.
namespace CAShapeLayer_LTStock {

// A shape layer with that frame, filled and stroked in the colour, drawing the path; the path given
// is emptied, ready for the next bar.
std::shared_ptr<CAShapeLayer> KLineLayer(const QRectF& frame, QPainterPath& path, const QColor& color);
// The same with no fill: only the outline shows.
std::shared_ptr<CAShapeLayer> KLineHollowLayer(const QRectF& frame, QPainterPath& path, const QColor& color);
// Draws the layer's stroke from nothing to its whole length over `duration` seconds: an animation
// of the stroke end from 0 to 1 under the key "strokeEnd".
void animationStroke(CAShapeLayer& layer, double duration);

} // namespace CAShapeLayer_LTStock
