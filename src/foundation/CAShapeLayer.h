#pragma once
#include "foundation/CALayer.h"

#include <QPainterPath>

// A layer that fills and strokes one path, with an optional dash pattern in absolute lengths.
class CAShapeLayer final : public CALayer {
public:
    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath& path);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);  // invalid or transparent: no fill
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    Qt::PenJoinStyle lineJoin() const { return m_lineJoin; }
    void setLineJoin(Qt::PenJoinStyle join);
    // Alternating dash and gap lengths in points; empty: a solid line.
    QList<double> lineDashPattern() const { return m_dashPattern; }
    void setLineDashPattern(const QList<double>& pattern);

protected:
    void drawInContext(QPainter& painter) const override;

private:
    QPainterPath m_path;
    QColor m_fillColor = Qt::black;
    QColor m_strokeColor;
    double m_lineWidth = 1.0;
    Qt::PenJoinStyle m_lineJoin = Qt::MiterJoin;
    QList<double> m_dashPattern;
};
