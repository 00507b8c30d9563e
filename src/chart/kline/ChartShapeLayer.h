#pragma once
#include "chart/kline/ChartLayer.h"

#include <QList>
#include <QPainterPath>

#include <optional>

// A layer that fills and strokes one path, in its own coordinates. Fill first, then the stroke, as a
// platform shape layer does; its defaults too: an opaque black fill, no stroke, width 1, flat caps,
// mitred joins.
class ChartShapeLayer : public ChartLayer {
public:
    QPainterPath path;
    QColor fillColor = QColor(Qt::black);  // invalid or transparent: no fill
    QColor strokeColor;                    // invalid or transparent: no stroke
    double lineWidth = 1;
    Qt::PenCapStyle lineCap = Qt::FlatCap;
    Qt::PenJoinStyle lineJoin = Qt::MiterJoin;
    QList<qreal> lineDashPattern;          // dash and gap lengths in points; empty: solid

    // A requested reveal of the stroke from nothing to the whole path (see CAShapeLayer_LTStock).
    struct StrokeAnimation {
        double duration = 0;
    };
    std::optional<StrokeAnimation> strokeAnimation;

protected:
    void drawContents(QPainter& painter) const override;
};
