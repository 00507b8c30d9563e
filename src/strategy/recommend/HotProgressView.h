#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QPainterPath>

// The half-ring gauge of a hot category: a track over the top from the left end to the right end,
// filled from the left by the value (0 to 100).
class HotProgressView final : public LTBaseView {
    Q_OBJECT
public:
    explicit HotProgressView(const QRectF& frame, QWidget* parent = nullptr);

    bool showBig() const { return m_showBig; }
    void showBig(bool big);
    double lineWidth() const { return m_lineWidth > 0 ? m_lineWidth : 4; }
    void setLineWidth(double width) { m_lineWidth = width; }
    double startAngle = 180;
    double progress() const { return m_progress; }
    void configProgress(double value);
    void changeLineColor(const QColor& line, const QColor& back);
    QColor arcFinishColor() const;
    QColor arcUnfinishColor() const;

    // Geometry of the arcs for the current size and line width.
    double radius() const;
    QPointF centre() const;
    double toAngle(double value) const { return value / 100 * startAngle + startAngle; }
    QPainterPath aPathWithEndAngle(double endAngle) const;
    const QPainterPath& trackPath() const { return m_trackPath; }
    const QPainterPath& progressPath() const { return m_progressPath; }

    void createBezierPath();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_showBig = false;
    double m_lineWidth = 0;
    double m_progress = 0;
    QColor m_finish;
    QColor m_unfinish;
    QPainterPath m_trackPath;
    QPainterPath m_progressPath;
};
