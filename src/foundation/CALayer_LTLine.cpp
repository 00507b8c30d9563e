/*
 * Tags layers with text, searches a layer tree for a tag and builds ready-made line layers. The
 * dashed builders only configure a CAShapeLayer, whose drawInContext strokes the dashes later. The
 * shorter wq_datteline overloads fill in defaults and end in the six-argument one. New layers have
 * no superlayer yet, so the caller adds them to a tree.
 */
#include "foundation/CALayer_LTLine.h"

#include "foundation/CALayer.h"
#include "foundation/CAShapeLayer.h"

#include <cmath>

namespace CALayer_LTLine {

QString stringTag(const CALayer* layer) { return layer ? layer->stringTag() : QString(); }

void setStringTag(CALayer* layer, const QString& tag)
{
    if (layer) layer->setStringTag(tag);
}

// Checks each sublayer before descending into it. The result is a plain pointer, valid only while
// something still holds that layer.
CALayer* layerWithStringTag(const CALayer* layer, const QString& tag)
{
    if (!layer || tag.isNull()) return nullptr;
    for (const auto& sub : layer->sublayers()) {
        // Qt treats a null string as equal to an empty one, so without the null check an untagged
        // layer would match an empty tag.
        if (!sub->stringTag().isNull() && sub->stringTag() == tag) return sub.get();
        if (CALayer* inner = layerWithStringTag(sub.get(), tag)) return inner;
    }
    return nullptr;
}

std::shared_ptr<CALayer> lt_lineFrame(const QRectF& frame, const QColor& color)
{
    auto layer = std::make_shared<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

std::shared_ptr<CAShapeLayer> lt_dashed(const QRectF& rect, double lineLength, double lineSpacing,
                                        const QColor& lineColor)
{
    auto layer = std::make_shared<CAShapeLayer>();
    layer->setFrame(QRectF(rect.x(), 0, rect.width(), rect.height()));
    layer->setFillColor(Qt::transparent);
    layer->setStrokeColor(lineColor);
    layer->setLineWidth(rect.width());
    layer->setLineJoin(Qt::RoundJoin);
    // Lengths between 0 and 1 become 0; when both do, the pattern sums to 0 and drawInContext
    // strokes a solid line.
    layer->setLineDashPattern({std::trunc(lineLength), std::trunc(lineSpacing)});
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(rect.width(), rect.height());
    layer->setPath(path);
    return layer;
}

std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc,
                                           double lineHeight)
{
    auto layer = std::make_shared<CAShapeLayer>();
    layer->setFrame(rect);
    layer->setFillColor(Qt::transparent);
    layer->setStrokeColor(color);
    layer->setLineWidth(lineHeight);
    // In points whatever the line width: drawInContext divides by lineHeight, so a w of 4 at
    // height 2 becomes 2 pen widths.
    layer->setLineDashPattern({w, spc});
    layer->setCornerRadius(r);
    const double y = (rect.y() + rect.height()) / 2;
    QPainterPath path;
    path.moveTo(rect.x(), y);
    path.lineTo(rect.x() + rect.width(), y);
    layer->setPath(path);
    return layer;
}

std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color)
{
    return wq_datteline(rect, color, 0.5, 2, 2, 1);
}

std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, double linew, double lineSpc, const QColor& color)
{
    return wq_datteline(rect, color, 0.5, linew, lineSpc, 1);
}

std::shared_ptr<CAShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc)
{
    return wq_datteline(rect, color, r, w, spc, 1);
}

} // namespace CALayer_LTLine
