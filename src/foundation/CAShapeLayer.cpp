#include "foundation/CAShapeLayer.h"

#include <QPainter>

void CAShapeLayer::setPath(const QPainterPath& path)
{
    m_path = path;
    setNeedsDisplay();
}

void CAShapeLayer::setFillColor(const QColor& color)
{
    m_fillColor = color;
    setNeedsDisplay();
}

void CAShapeLayer::setStrokeColor(const QColor& color)
{
    m_strokeColor = color;
    setNeedsDisplay();
}

void CAShapeLayer::setLineWidth(double width)
{
    m_lineWidth = width;
    setNeedsDisplay();
}

void CAShapeLayer::setLineJoin(Qt::PenJoinStyle join)
{
    m_lineJoin = join;
    setNeedsDisplay();
}

void CAShapeLayer::setLineDashPattern(const QList<double>& pattern)
{
    m_dashPattern = pattern;
    setNeedsDisplay();
}

void CAShapeLayer::drawInContext(QPainter& painter) const
{
    if (m_path.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_fillColor.isValid() && m_fillColor.alpha() > 0) {
        QPainterPath filled = m_path;
        filled.setFillRule(Qt::WindingFill);
        painter.fillPath(filled, m_fillColor);
    }
    if (m_strokeColor.isValid() && m_strokeColor.alpha() > 0 && m_lineWidth > 0) {
        QPen pen(m_strokeColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap, m_lineJoin);
        double patternLength = 0;
        for (double d : m_dashPattern) patternLength += qMax(0.0, d);
        if (patternLength > 0) {
            // Qt measures dashes in pen widths and wants pairs; the pattern here is in points.
            QList<qreal> dashes;
            for (double d : m_dashPattern) dashes << qMax(0.0, d) / m_lineWidth;
            if (dashes.size() % 2) dashes << dashes;
            pen.setDashPattern(dashes);
        }
        painter.strokePath(m_path, pen);
    }
    painter.restore();
}
