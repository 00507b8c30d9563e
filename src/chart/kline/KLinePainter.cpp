/*
 * Paints a stack of layers for one viewport, limited to the bars that can show. The wanted x
 * stretch comes from the given range, the painter's clip or their overlap. For each layer it is
 * moved into that layer's coordinates and turned into a span of list positions, which paintVisible
 * receives.
 */
#include "chart/kline/KLinePainter.h"

#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The visible bars whose slots (widened by the margin) meet [x0, x1] of a layer's coordinates.
LTBaseLineLayer::BarSpan barsMeeting(const LTStockDrawMO& mo, double x0, double x1)
{
    const int count = int(mo.currentDisplayList.size());
    const double w = mo.stockW();
    // An unusable slot width (NaN included) or endpoint yields the default span, meaning every
    // bar, while a reversed stretch yields an empty one.
    if (!(w > 0) || !std::isfinite(x0) || !std::isfinite(x1)) return {};
    if (x1 < x0) return {0, 0};
    constexpr double kLimit = 1e9;  // far beyond any list: keeps the index arithmetic in range
    const double first = std::clamp(std::floor((x0 - KLinePainter::kMargin) / w), -kLimit, kLimit);
    const double last = std::clamp(std::floor((x1 + KLinePainter::kMargin) / w), -kLimit, kLimit);
    // Absolute bar numbers become list positions. With w 8, idx 100, 50 bars and x from 808 to
    // 840, the margin gives bars 100 to 105, hence the span [0, 6).
    const double from = std::clamp(first - mo.idx, 0.0, double(count));
    const double to = std::clamp(last - mo.idx + 1, from, double(count));
    return {int(from), int(to)};
}

} // namespace

void KLinePainter::paint(QPainter& painter, const LTStockDrawMO& viewport,
                         std::initializer_list<const LTBaseLineLayer*> layers, std::optional<XRange> range)
{
    paint(painter, viewport, std::span<const LTBaseLineLayer* const>(layers.begin(), layers.size()), range);
}

void KLinePainter::paint(QPainter& painter, const LTStockDrawMO& viewport, std::span<const LTBaseLineLayer* const> layers,
                         std::optional<XRange> range)
{
    // The stretch that matters: the range given, within the clip when there is one.
    std::optional<XRange> wanted = range;
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        const XRange c{clip.left(), clip.right()};
        wanted = wanted ? XRange{std::max(wanted->x0, c.x0), std::min(wanted->x1, c.x1)} : c;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LTBaseLineLayer* layer : layers) {
        if (!layer || layer->isHidden()) continue;
        const QPointF origin = layer->frame().topLeft() - layer->bounds().topLeft();
        LTBaseLineLayer::BarSpan span;
        if (wanted) {
            span = barsMeeting(viewport, wanted->x0 - origin.x(), wanted->x1 - origin.x());
            if (span.empty()) continue;
        }
        painter.translate(origin);
        layer->paintVisible(painter, viewport, span);
        // Undone per layer because the painter's state is restored only after the loop; otherwise
        // each origin would add to the last.
        painter.translate(-origin);
    }
    painter.restore();
}
