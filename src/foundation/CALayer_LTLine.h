#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

class CALayer;
class CAShapeLayer;

// Text tags on layers, and finding a tagged layer among a layer's sublayers.
namespace CALayer_LTLine {

QString stringTag(const CALayer* layer);
void setStringTag(CALayer* layer, const QString& tag);
// Depth first in sublayer order, the receiver itself excluded; the first hit wins.
CALayer* layerWithStringTag(const CALayer* layer, const QString& tag);

// A plain layer with that frame filled with the colour.
std::shared_ptr<CALayer> lt_lineFrame(const QRectF& frame, const QColor& color);
// A dashed diagonal of the rectangle's size placed at (x, 0): line width = the rectangle's width, dash
// and gap truncated to whole points, round joins. The rectangle's y is not used.
std::shared_ptr<CAShapeLayer> lt_dashed(const QRectF& rect, double lineLength, double lineSpacing,
                                        const QColor& lineColor);
// A dashed horizontal line through (y + height) / 2 of the rectangle, in the layer's own coordinates.
std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc,
                                           double lineHeight);
std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color);  // r 0.5, 2 on, 2 off
std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, double linew, double lineSpc, const QColor& color);
std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc);

} // namespace CALayer_LTLine
