/*
 * Turns a list of prices into a smoothed line and a closed area below it, then paints both.
 * configDatas() filters the values, has calculateMax() derive the price span of one pixel, and
 * builds the paths that paintEvent() only draws. The vertical scale comes from the series itself,
 * so charts of different products can't be compared by height.
 */
#include "strategy/recommend/MiniChartView.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Accepts numbers and numeric strings, with blanks around a string ignored; the output is written
// only on success.
bool priceOf(const QVariant& v, double& out)
{
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    out = d;
    return true;
}

} // namespace

MiniChartView::MiniChartView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    lineWidth = 5;
    tbMar = 0;
    layerH = frame.height() - 2 * tbMar;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MiniChartView::calculateMax(const QList<double>& values)
{
    maxPrice = -std::numeric_limits<float>::max();
    minPrice = std::numeric_limits<float>::max();
    for (double v : values) {
        maxPrice = std::max(v, maxPrice);
        minPrice = std::min(minPrice, v);
    }
    // The margins keep the curve off the edges. Prices 100 and 101 on a height of 27 give a range
    // of 99.92 to 101.0202, so 101 lies about 0.5 below the top and 100 about 25 below it.
    maxPrice = maxPrice + 0.0002 * maxPrice;
    minPrice = minPrice - 0.0008 * minPrice;
    onePxPerPrice = layerH > 0 ? (maxPrice - minPrice) / layerH : 0;
}

void MiniChartView::configDatas(const QVariantList& prices)
{
    QList<double> values;
    for (const QVariant& v : prices) {
        double d = 0;
        if (priceOf(v, d)) values.append(d);
    }
    // With no usable price the function leaves before touching the paths, so what was drawn before
    // stays.
    if (values.isEmpty()) return;
    calculateMax(values);
    const bool flat = !(onePxPerPrice > 0) || !std::isfinite(onePxPerPrice);
    // Each point sits in the middle of its slot: 4 prices on a width of 64 have x at 8, 24, 40 and
    // 56.
    const double step = width() / double(values.size());
    const double half = step / 2;
    m_points.clear();
    m_line = QPainterPath();
    for (int i = 0; i < values.size(); ++i) {
        const double x = i * step + half;
        const double y = tbMar + (flat ? layerH / 2 : (maxPrice - values[i]) / onePxPerPrice);
        const QPointF pt(x, y);
        if (i == 0) m_line.moveTo(pt);
        else {
            const QPointF prev = m_points.last();
            // Both control points lie halfway in x, each at the height of its own end, so the
            // curve is level at every point and never overshoots a price.
            const double m = (prev.x() + x) / 2;
            m_line.cubicTo(QPointF(m, prev.y()), QPointF(m, y), pt);
        }
        m_points.append(pt);
    }
    m_fill = m_line;
    m_fill.lineTo(m_points.last().x(), tbMar + layerH);
    m_fill.lineTo(half, tbMar + layerH);
    m_fill.closeSubpath();
    update();
}

void MiniChartView::paintEvent(QPaintEvent*)
{
    if (m_points.size() < 2) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The line and the area are both clipped to the area, so half the line's width shows.
    p.setClipPath(m_fill);
    QLinearGradient g(0, tbMar, 0, tbMar + layerH);
    QColor top(71, 144, 255);
    top.setAlphaF(0.5f);
    QColor bottom(72, 119, 230);
    bottom.setAlphaF(0.01f);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(m_fill, g);
    p.setPen(QPen(QColor(71, 144, 255), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m_line);
}
