#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>

// Path conversion for layer drawing.
namespace NSBezierPath_WQPath {

// The path rebuilt element by element (move, line, cubic curve); a malformed element is skipped
// and logged. An empty path gives an empty path.
QPainterPath toCGPath(const QPainterPath& path);
// The same walk without a log line for a malformed element; nothing for a path of no elements.
std::optional<QPainterPath> CGPath(const QPainterPath& path);

// Path builders of the chart layers. A path carries no width, caps or joins of its own: the shape
// layer that draws it decides them.
// The rectangle as a closed sub-path, then a sub-path from the high point to the low point;
// `lineWidth` is the width the caller strokes with on its shape layer.
QPainterPath KLinePath(const QRectF& rect, double lineWidth, const QPointF& highPoint, const QPointF& lowPoint);
// Three sub-paths: high to low; from the left point `lineLRW` further left; from the right point
// `lineLRW` further right. The first argument is not used.
QPainterPath mgLinePath(double unused, double lineLRW, const QPointF& highPoint, const QPointF& lowPoint,
                        const QPointF& leftPoint, const QPointF& rightPoint);
QPainterPath bezierPathWithRoundedRect(const QRectF& rect, double cornerRadius);

} // namespace NSBezierPath_WQPath
