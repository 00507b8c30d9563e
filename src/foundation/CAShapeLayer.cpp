#include "foundation/CAShapeLayer.h"

#include <QLineF>
#include <QPainter>
#include <QVarLengthArray>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// A path of at most one closed axis-aligned rectangle and any number of two-point segments, taken
// apart: drawn with fillRect, drawRect and drawLine it paints the same without Qt building a vector
// form of a fresh path (a few kilobytes each, and a chart redraw makes thousands of such paths).
struct SimpleShapes {
    QVarLengthArray<QRectF, 1> rects;
    QVarLengthArray<QLineF, 4> lines;
};

bool splitSimple(const QPainterPath& path, SimpleShapes& out)
{
    const int n = path.elementCount();
    for (int i = 0; i < n;) {
        if (path.elementAt(i).type != QPainterPath::MoveToElement) return false;
        int j = i + 1;
        while (j < n && path.elementAt(j).type == QPainterPath::LineToElement) ++j;
        const int segments = j - i - 1;
        auto at = [&](int k) { return QPointF(path.elementAt(i + k)); };
        if (segments == 1) {
            out.lines.append(QLineF(at(0), at(1)));
        } else if (segments == 4 && out.rects.isEmpty() && at(4) == at(0)) {
            const QPointF a = at(0), b = at(1), c = at(2), d = at(3);
            const bool across = a.y() == b.y() && b.x() == c.x() && c.y() == d.y() && d.x() == a.x();
            const bool down = a.x() == b.x() && b.y() == c.y() && c.x() == d.x() && d.y() == a.y();
            if (!across && !down) return false;
            out.rects.append(QRectF(a, c).normalized());
        } else {
            return false;
        }
        i = j;
    }
    return true;
}

// The part of the path that runs from its start for `fraction` of its length (moves add none);
// curves are followed as the painter flattens them.
QPainterPath leadingPart(const QPainterPath& path, double fraction)
{
    QPainterPath out;
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF& poly : polygons)
        for (qsizetype i = 1; i < poly.size(); ++i) total += QLineF(poly[i - 1], poly[i]).length();
    double left = total * fraction;
    for (const QPolygonF& poly : polygons) {
        if (poly.isEmpty() || left <= 0) break;
        out.moveTo(poly.first());
        for (qsizetype i = 1; i < poly.size() && left > 0; ++i) {
            const QLineF seg(poly[i - 1], poly[i]);
            const double len = seg.length();
            if (len <= left) {
                out.lineTo(poly[i]);
            } else {
                out.lineTo(seg.pointAt(left / len));
            }
            left -= len;
        }
    }
    return out;
}

} // namespace

CAShapeLayer::CAShapeLayer() = default;

CAShapeLayer::~CAShapeLayer() = default;

void CAShapeLayer::setStrokeEnd(double end)
{
    m_strokeEnd = std::clamp(end, 0.0, 1.0);
    setNeedsDisplay();
}

double CAShapeLayer::presentationStrokeEnd() const
{
    const auto it = m_animations.find(kStrokeEndKey);
    if (it == m_animations.end()) return m_strokeEnd;
    return std::clamp(it->second->currentValue().toDouble(), 0.0, 1.0);
}

void CAShapeLayer::addStrokeEndAnimation(const QString& key, double from, double to, double seconds)
{
    auto animation = std::make_unique<QVariantAnimation>();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(std::max(0, int(std::lround(seconds * 1000))));
    QVariantAnimation* raw = animation.get();
    QObject::connect(raw, &QVariantAnimation::valueChanged, raw, [this] { setNeedsDisplay(); });
    QObject::connect(raw, &QVariantAnimation::finished, raw, [this, key, raw] {
        const auto it = m_animations.find(key);
        if (it == m_animations.end() || it->second.get() != raw) return;
        // Ends inside its own signal: let it go once the signal has returned.
        it->second.release()->deleteLater();
        m_animations.erase(it);
        setNeedsDisplay();
    });
    m_animations[key] = std::move(animation);
    raw->start();
}

QVariantAnimation* CAShapeLayer::animationForKey(const QString& key) const
{
    const auto it = m_animations.find(key);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void CAShapeLayer::removeAllAnimations()
{
    m_animations.clear();
    setNeedsDisplay();
}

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
    const double strokeEnd = presentationStrokeEnd();
    SimpleShapes simple;
    // A rectangle and segments stroked apart overlap where they cross; that shows unless the outline
    // is thin and one opaque colour with the fill.
    auto separable = [&] {
        return simple.rects.isEmpty() || simple.lines.isEmpty()
            || (m_lineWidth <= 1 && m_fillColor == m_strokeColor && m_fillColor.alpha() == 255);
    };
    if (strokeEnd >= 1 && m_dashPattern.isEmpty() && splitSimple(m_path, simple) && separable()) {
        if (m_fillColor.isValid() && m_fillColor.alpha() > 0)
            for (const QRectF& r : simple.rects) painter.fillRect(r, m_fillColor);
        if (m_strokeColor.isValid() && m_strokeColor.alpha() > 0 && m_lineWidth > 0) {
            painter.setPen(QPen(m_strokeColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap, m_lineJoin));
            painter.setBrush(Qt::NoBrush);
            for (const QRectF& r : simple.rects) painter.drawRect(r);
            painter.drawLines(simple.lines.constData(), int(simple.lines.size()));
        }
        painter.restore();
        return;
    }
    if (m_fillColor.isValid() && m_fillColor.alpha() > 0) {
        QPainterPath filled = m_path;
        filled.setFillRule(Qt::WindingFill);
        painter.fillPath(filled, m_fillColor);
    }
    if (m_strokeColor.isValid() && m_strokeColor.alpha() > 0 && m_lineWidth > 0 && strokeEnd > 0) {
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
        painter.strokePath(strokeEnd >= 1 ? m_path : leadingPart(m_path, strokeEnd), pen);
    }
    painter.restore();
}
