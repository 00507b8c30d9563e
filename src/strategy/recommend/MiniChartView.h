#pragma once
#include "ui/LTBaseView.h"

#include <QPainterPath>
#include <QVariantList>

// A series of recent prices as a smooth line over a fading blue area, scaled to its own range.
// A range that is not positive and finite after widening (all prices equal to 0) draws a flat line
// at mid-band; values that are not numbers are skipped.
class MiniChartView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MiniChartView(const QRectF& frame, QWidget* parent = nullptr);

    double lineWidth = 5;
    double tbMar = 0;
    double layerH = 0;
    double maxPrice = 0;
    double minPrice = 0;
    double onePxPerPrice = 0;

    void configDatas(const QVariantList& prices);
    // The points of the line, in the view's coordinates.
    const QList<QPointF>& points() const { return m_points; }
    const QPainterPath& linePath() const { return m_line; }
    const QPainterPath& fillPath() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void calculateMax(const QList<double>& values);

    QList<QPointF> m_points;
    QPainterPath m_line;
    QPainterPath m_fill;
};
