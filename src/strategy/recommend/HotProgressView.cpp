/*
 * Draws a half-ring gauge by keeping two arc paths, the full track and the filled part, and
 * stroking them at paint time. Both paths depend on the widget's size and the line width, so a
 * resize rebuilds the two, while a new value rebuilds only the filled one. The colours are looked
 * up on painting and are not part of the paths.
 */
#include "strategy/recommend/HotProgressView.h"

#include "foundation/DayNightThemeManager.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

HotProgressView::HotProgressView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A width of 60 with a line of 4 gives (60 - 8) / 2 = 26, so the stroke's outer edge stays 2
// inside each side. A view narrower than two lines gets 0, not a negative radius.
double HotProgressView::radius() const { return std::max(0.0, (width() - 2 * m_lineWidth) / 2); }

// Half a line above the bottom edge, which leaves just enough room for the round caps of the two
// ends.
QPointF HotProgressView::centre() const { return QPointF(width() / 2.0, height() - m_lineWidth / 2); }

// With the default start of 180, a value of 50 maps to 270: the arc spans -90 in Qt's terms, a
// quarter turn from the left end to the top.
QPainterPath HotProgressView::aPathWithEndAngle(double endAngle) const
{
    // Angles grow clockwise on screen (y points down), so 180 to 360 sweeps over the top.
    const double r = radius();
    const QPointF c = centre();
    QPainterPath path;
    path.moveTo(c.x() + r * std::cos(qDegreesToRadians(startAngle)), c.y() + r * std::sin(qDegreesToRadians(startAngle)));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt's arcs run counter-clockwise for positive spans, measured with y up.
    path.arcTo(box, -startAngle, -(endAngle - startAngle));
    return path;
}

void HotProgressView::createBezierPath()
{
    m_trackPath = aPathWithEndAngle(toAngle(100));
    m_progressPath = aPathWithEndAngle(toAngle(m_progress));
    update();
}

void HotProgressView::configProgress(double value)
{
    // NaN and infinities become 0, so toAngle() stays between the two ends of the ring.
    m_progress = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    m_progressPath = aPathWithEndAngle(toAngle(m_progress));
    update();
}

void HotProgressView::showBig(bool big)
{
    m_showBig = big;
    createBezierPath();
    configProgress(m_progress);
}

void HotProgressView::changeLineColor(const QColor& line, const QColor& back)
{
    m_finish = line;
    m_unfinish = back;
    update();
}

QColor HotProgressView::arcFinishColor() const { return m_finish.isValid() ? m_finish : DayNightThemeManager::sharedData().Blue_Title(); }

QColor HotProgressView::arcUnfinishColor() const { return m_unfinish.isValid() ? m_unfinish : DayNightThemeManager::sharedData().Light_Title(); }

void HotProgressView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    createBezierPath();
}

void HotProgressView::paintEvent(QPaintEvent*)
{
    if (m_lineWidth <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(arcUnfinishColor(), m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(m_trackPath);
    if (m_progress <= 0) return;
    pen.setColor(arcFinishColor());
    p.setPen(pen);
    p.drawPath(m_progressPath);
}
