#pragma once
#include "foundation/CALayer.h"

#include <QPainterPath>
#include <QString>

#include <map>
#include <memory>

class QVariantAnimation;

// A layer that fills and strokes one path, with an optional dash pattern in absolute lengths. The
// stroke may end part of the way along the path, and that end may be animated.
class CAShapeLayer final : public CALayer {
public:
    CAShapeLayer();
    ~CAShapeLayer() override;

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
    // The fraction of the path's length the stroke is drawn along, from its start: 0 draws no
    // stroke, 1 (the default) all of it. The fill is not cut. Values outside 0 to 1 are clamped.
    double strokeEnd() const { return m_strokeEnd; }
    void setStrokeEnd(double end);
    // The stroke end drawn now: that of an animation running under "strokeEnd", else strokeEnd().
    double presentationStrokeEnd() const;

    // Runs the drawn stroke end from `from` to `to` over `seconds` under `key`, replacing an
    // animation already under that key; the animation goes when it ends, and the model value
    // (strokeEnd) is left as it is.
    void addStrokeEndAnimation(const QString& key, double from, double to, double seconds);
    QVariantAnimation* animationForKey(const QString& key) const;
    void removeAllAnimations();

    static inline const QString kStrokeEndKey = QStringLiteral("strokeEnd");

protected:
    void drawInContext(QPainter& painter) const override;

private:
    QPainterPath m_path;
    QColor m_fillColor = Qt::black;
    QColor m_strokeColor;
    double m_lineWidth = 1.0;
    Qt::PenJoinStyle m_lineJoin = Qt::MiterJoin;
    QList<double> m_dashPattern;
    double m_strokeEnd = 1.0;
    std::map<QString, std::unique_ptr<QVariantAnimation>> m_animations;
};
