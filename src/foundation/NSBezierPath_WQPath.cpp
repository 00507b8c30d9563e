/*
 * Copies painter paths element by element and builds the line and rectangle paths of the charts.
 * Both conversions share one walk and differ in logging and in how they answer a path without
 * elements. The builders return geometry alone.
 */
#include "foundation/NSBezierPath_WQPath.h"

#include <QDebug>

namespace NSBezierPath_WQPath {

namespace {

QPainterPath rebuilt(const QPainterPath& path, bool logInvalid)
{
    QPainterPath out;
    // A new QPainterPath starts with the odd-even rule, so a winding path would fill differently
    // without this.
    out.setFillRule(path.fillRule());
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: out.moveTo(e.x, e.y); break;
        case QPainterPath::LineToElement: out.lineTo(e.x, e.y); break;
        case QPainterPath::CurveToElement:
            // Qt stores a cubic as three consecutive elements: the first control point, then two
            // data elements for the second control point and the end. All three must be present
            // before any is read; a curve at index 4 uses 4 to 6, and the walk goes on at 7.
            if (i + 2 < n && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement
                && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                out.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
                i += 2;
                break;
            }
            if (logInvalid) qWarning("Invalid NSBezierPathElement");
            break;
        default:
            if (logInvalid) qWarning("Invalid NSBezierPathElement");
            break;
        }
    }
    return out;
}

} // namespace

QPainterPath toCGPath(const QPainterPath& path) { return rebuilt(path, true); }

std::optional<QPainterPath> CGPath(const QPainterPath& path)
{
    // Counting elements, rather than asking isEmpty(), lets a path holding a single move still
    // count as a path.
    if (path.elementCount() == 0) return std::nullopt;
    return rebuilt(path, false);
}

QPainterPath KLinePath(const QRectF& rect, double, const QPointF& highPoint, const QPointF& lowPoint)
{
    QPainterPath path;
    path.addRect(rect);
    // The move starts a new sub-path, so the line is not joined to the rectangle.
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
    // With the left point at x 10 and lineLRW 4 this tick ends at 6; a right point at 20 ends at
    // 24.
    path.lineTo(leftPoint.x() - lineLRW, leftPoint.y());
    path.moveTo(rightPoint);
    path.lineTo(rightPoint.x() + lineLRW, rightPoint.y());
    return path;
}

QPainterPath bezierPathWithRoundedRect(const QRectF& rect, double cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

} // namespace NSBezierPath_WQPath
