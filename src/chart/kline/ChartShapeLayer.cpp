/*
 * Paints one path, fill first and then stroke, converting the dash pattern to the units QPen
 * expects.
 */
#include "chart/kline/ChartShapeLayer.h"

#include <QPainter>

#include <algorithm>

void ChartShapeLayer::drawContents(QPainter& painter) const
{
    if (path.isEmpty()) return;
    if (fillColor.isValid() && fillColor.alpha() > 0) painter.fillPath(path, fillColor);
    // Written as a negation so that NaN is rejected too; the dash lengths are divided by this
    // width below.
    if (!strokeColor.isValid() || strokeColor.alpha() == 0 || !(lineWidth > 0)) return;
    QPen pen(strokeColor, lineWidth, Qt::SolidLine, lineCap, lineJoin);
    if (!lineDashPattern.isEmpty()) {
        QList<qreal> inWidths;  // QPen counts dashes in line widths
        // With a width of 2, {4, 2} becomes {2, 1}. The floor of 0.01 keeps zero lengths positive.
        for (qreal v : lineDashPattern) inWidths.append(std::max<qreal>(v, 0.01) / lineWidth);
        // QPen needs dash and gap in pairs, so {3} becomes {3, 3} at width 1.
        if (inWidths.size() % 2) inWidths.append(inWidths.back());
        pen.setDashPattern(inWidths);
    }
    painter.strokePath(path, pen);
}
