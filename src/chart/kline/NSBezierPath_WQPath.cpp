/*
 * Builds small vector paths from plain geometry, holding no state between calls.
 */
#include "chart/kline/NSBezierPath_WQPath.h"

namespace NSBezierPath_WQPath {

QPainterPath KLinePath(const QRectF& rect, double, const QPointF& highPoint, const QPointF& lowPoint)
{
    QPainterPath path;
    path.addRect(rect);
    // moveTo opens a new sub-path, so no stroke joins the rectangle to the high point.
    path.moveTo(highPoint);
    path.lineTo(lowPoint);
    return path;
}

QPainterPath mgLinePath(double, double lineLRW, const QPointF& highPoint, const QPointF& lowPoint,
                        const QPointF& leftPoint, const QPointF& rightPoint)
{
    QPainterPath path;
    path.moveTo(highPoint);
    path.lineTo(lowPoint);
    path.moveTo(leftPoint);
    // The tick runs outwards: from x = 10 with lineLRW 3 it ends at x = 7.
    path.lineTo(leftPoint.x() - lineLRW, leftPoint.y());
    path.moveTo(rightPoint);
    path.lineTo(rightPoint.x() + lineLRW, rightPoint.y());
    return path;
}

QPainterPath bezierPathWithRoundedRect(const QRectF& rect, double cornerRadius)
{
    QPainterPath path;
    // The radius is in path units, equal on both axes.
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

} // namespace NSBezierPath_WQPath
