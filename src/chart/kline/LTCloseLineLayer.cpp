/*
 * Turns the visible closes into a smooth curve and a filled area, by two routes that share
 * walkCloses and closeArea. configData puts the paths into the two layers made by setFrame, while
 * paintVisible paints a span of bars directly and takes only colours and pen style from those
 * layers. Both do nothing until setFrame has made the layers.
 */
#include "chart/kline/LTCloseLineLayer.h"

#include "chart/kline/LTStockDrawMO.h"
#include "foundation/CAShapeLayer.h"

#include <QPainter>

#include <cmath>

std::shared_ptr<CAShapeLayer> LTCloseLineLayer::createLineLayer() { return createLayer(QColor(0x48, 0x77, 0xE6)); }

std::shared_ptr<CAShapeLayer> LTCloseLineLayer::createFillLayer()
{
    auto fill = std::make_shared<CAShapeLayer>();
    QColor area(0xA6, 0xC4, 0xFF);
    area.setAlphaF(0.2f);
    fill->setFillColor(area);
    fill->setStrokeColor(Qt::transparent);
    return fill;
}

void LTCloseLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    filllayer = createFillLayer();
    aPath = createPath();
    layer = createLineLayer();
}

void LTCloseLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    list = mo.currentDisplayList;
    filllayer->removeFromSuperlayer();
    layer->removeFromSuperlayer();
    const QRectF plot(0, mo.topMargin, frame().width(), mo.realh());
    layer->setFrame(plot);
    filllayer->setFrame(plot);
    const bool started = walkCloses(mo, aPath);
    // The line takes the path before closeArea extends it; otherwise the stroke would also run
    // down the sides and along the bottom.
    layer->setPath(aPath);
    addSublayer(layer);
    if (started) closeArea(mo, aPath);
    filllayer->setPath(aPath);
    addSublayer(filllayer);
    // walkCloses appends to the path it is given, so leftovers would put the old curve under
    // element 0, where closeArea looks for the first point.
    aPath.clear();
}

void LTCloseLineLayer::paintVisible(QPainter& painter, const LTStockDrawMO& mo, BarSpan span) const
{
    if (!layer) return;
    QPainterPath path;
    if (!walkCloses(mo, path, curveSpan(mo, span))) return;
    painter.save();
    painter.translate(0, mo.topMargin);
    painter.strokePath(path, QPen(layer->strokeColor(), layer->lineWidth(), Qt::SolidLine, Qt::FlatCap, layer->lineJoin()));
    closeArea(mo, path);
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, filllayer->fillColor());
    painter.restore();
}

namespace {

// The close of a bar as a y of the plot (not finite when it maps to no number).
double closeY(const LTStockDrawMO& mo, const LTStockMO& bar)
{
    // onePxPerPrice is price per point: highest 12, close 11 and 0.02 give y = 50. A zero range
    // would divide by zero, so it goes to the middle.
    const bool flat = mo.unusualData || mo.onePxPerPrice == 0;
    return flat ? mo.realh() / 2 : (mo.highest - bar.closePrice) / mo.onePxPerPrice;
}

} // namespace

LTBaseLineLayer::BarSpan LTCloseLineLayer::curveSpan(const LTStockDrawMO& mo, BarSpan span)
{
    const auto& visible = mo.currentDisplayList;
    const int count = int(visible.size());
    const BarSpan asked = span.clamped(count);
    if (asked.empty() || asked.whole(count)) return asked;
    // With 100 bars, a span of 40 to 50 becomes 38 to 52, and grows further only if no close there
    // is finite.
    BarSpan out = asked.widened(2, count);
    auto hasPoint = [&](int i) { return std::isfinite(closeY(mo, *visible[size_t(i)])); };
    bool found = false;
    for (int i = out.from; i < asked.from && !found; ++i) found = hasPoint(i);
    while (!found && out.from > 0) found = hasPoint(--out.from);
    found = false;
    for (int i = asked.to; i < out.to && !found; ++i) found = hasPoint(i);
    while (!found && out.to < count) found = hasPoint(out.to++);
    return out;
}

bool LTCloseLineLayer::walkCloses(const LTStockDrawMO& mo, QPainterPath& path, BarSpan span)
{
    const auto& visible = mo.currentDisplayList;
    const double w = mo.stockW();
    span = span.clamped(int(visible.size()));
    QPointF previous;
    bool started = false;
    for (size_t i = size_t(span.from); i < size_t(span.to); ++i) {
        const double x = double(mo.idx + int(i)) * w + w / 2;
        const double y = closeY(mo, *visible[i]);
        if (!std::isfinite(y)) continue;
        const QPointF point(x, y);
        if (!started) {
            path.moveTo(point);
            started = true;
        } else {
            // Both control points sit at the middle x: from (4, 10) to (12, 30) they are (8, 10)
            // and (8, 30).
            const double midX = (previous.x() + x) / 2;
            path.cubicTo(QPointF(midX, previous.y()), QPointF(midX, y), point);
        }
        previous = point;
    }
    return started;
}

void LTCloseLineLayer::closeArea(const LTStockDrawMO& mo, QPainterPath& path)
{
    // Needs a non-empty path, which is why callers first check the result of walkCloses.
    const QPointF first = path.elementAt(0);
    const QPointF last = path.currentPosition();
    path.lineTo(last.x(), mo.realh());
    path.lineTo(first.x(), mo.realh());
    path.closeSubpath();
}
