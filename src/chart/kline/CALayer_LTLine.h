#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

class ChartLayer;
class ChartShapeLayer;

// Layer lookup by tag, and the plain and dashed line layers of the chart's grid and markers.
namespace CALayer_LTLine {

// Depth first through the sublayers in order: a sublayer with the tag is returned at once, else its
// own sublayers are searched before its next sibling. Null when none has it.
ChartLayer* layerWithStringTag(const ChartLayer& root, const QString& tag);

// A plain layer with that frame filled with the colour.
std::shared_ptr<ChartLayer> lt_lineFrame(const QRectF& frame, const QColor& color);
// A dashed diagonal of the rectangle's size placed at (x, 0): width = the rectangle's width, dashes
// and gaps truncated to whole points. The rectangle's y is not used.
std::shared_ptr<ChartShapeLayer> lt_dashed(const QRectF& rect, double lineLength, double lineSpacing,
                                           const QColor& lineColor);
// A dashed horizontal line through (y + height) / 2 of the rectangle, in the layer's own coordinates.
std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w,
                                              double spc, double lineHeight);
std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color);
std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, double linew, double lineSpc, const QColor& color);
std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc);

} // namespace CALayer_LTLine
