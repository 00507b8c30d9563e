/*
 * Finds layers by tag and builds the line layers that a chart adds to its tree. The builders
 * return unattached layers that the caller owns until it adds them to a superlayer. The shorter
 * wq_datteline overloads only fill in defaults and forward to the one with six parameters.
 */
#include "chart/kline/CALayer_LTLine.h"

#include "chart/kline/ChartShapeLayer.h"

#include <cmath>

namespace CALayer_LTLine {

ChartLayer* layerWithStringTag(const ChartLayer& root, const QString& tag)
{
    // The root's own tag is not tested. The result is a bare pointer into the tree, valid only
    // while something still holds that layer.
    for (const auto& sub : root.sublayers()) {
        if (sub->stringTag == tag) return sub.get();
        if (ChartLayer* found = layerWithStringTag(*sub, tag)) return found;
    }
    return nullptr;
}

std::shared_ptr<ChartLayer> lt_lineFrame(const QRectF& frame, const QColor& color)
{
    auto layer = std::make_shared<ChartLayer>();
    layer->setFrame(frame);
    layer->backgroundColor = color;
    return layer;
}

std::shared_ptr<ChartShapeLayer> lt_dashed(const QRectF& rect, double lineLength, double lineSpacing,
                                           const QColor& lineColor)
{
    auto layer = std::make_shared<ChartShapeLayer>();
    layer->setFrame(QRectF(rect.x(), 0, rect.width(), rect.height()));
    layer->fillColor = Qt::transparent;
    layer->strokeColor = lineColor;
    layer->lineWidth = rect.width();
    layer->lineJoin = Qt::RoundJoin;
    // A length of 4.7 becomes 4, and one below 1 becomes 0, which ChartShapeLayer raises to a tiny
    // positive dash when drawing.
    layer->lineDashPattern = {std::trunc(lineLength), std::trunc(lineSpacing)};
    layer->path.moveTo(0, 0);
    layer->path.lineTo(rect.width(), rect.height());
    return layer;
}

std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w,
                                              double spc, double lineHeight)
{
    auto layer = std::make_shared<ChartShapeLayer>();
    layer->setFrame(rect);
    layer->fillColor = Qt::transparent;
    layer->strokeColor = color;
    layer->lineWidth = lineHeight;
    // Square caps lengthen each dash by half the line width at both ends: with w = 2, spc = 2 and
    // lineHeight = 1, about 3 points are painted and 1 is left open.
    layer->lineCap = Qt::SquareCap;
    layer->lineDashPattern = {w, spc};
    layer->cornerRadius = r;
    const double y = (rect.y() + rect.height()) / 2;
    layer->path.moveTo(rect.x(), y);
    layer->path.lineTo(rect.x() + rect.width(), y);
    return layer;
}

std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color)
{
    return wq_datteline(rect, color, 0.5, 2, 2, 1);
}

std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, double linew, double lineSpc, const QColor& color)
{
    return wq_datteline(rect, color, 0.5, linew, lineSpc, 1);
}

std::shared_ptr<ChartShapeLayer> wq_datteline(const QRectF& rect, const QColor& color, double r, double w, double spc)
{
    return wq_datteline(rect, color, r, w, spc, 1);
}

} // namespace CALayer_LTLine
