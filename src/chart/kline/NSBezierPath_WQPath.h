#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Path builders shared by the chart layers. A path carries no width, caps or joins of its own: the
// shape layer that draws it decides them.
namespace NSBezierPath_WQPath {

// The rectangle as a closed sub-path, then a sub-path from the high point to the low point.
// `lineWidth` is the width the caller means to stroke with; the shape layer's width applies.
QPainterPath KLinePath(const QRectF& rect, double lineWidth, const QPointF& highPoint, const QPointF& lowPoint);
// Three sub-paths: high to low; from the left point `lineLRW` further left; from the right point
// `lineLRW` further right. The first argument is not used.
QPainterPath mgLinePath(double unused, double lineLRW, const QPointF& highPoint, const QPointF& lowPoint,
                        const QPointF& leftPoint, const QPointF& rightPoint);
QPainterPath bezierPathWithRoundedRect(const QRectF& rect, double cornerRadius);

} // namespace NSBezierPath_WQPath
