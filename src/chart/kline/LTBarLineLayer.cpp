/*
 * Draws OHLC bars in two ways from the same geometry. walkBars hands out each visible bar with its
 * absolute index and its points in slot coordinates. configData turns these into one shape
 * sublayer per bar, while paintVisible shifts them into the pane and collects rectangles in a
 * local batch, leaving the layer unchanged. Both pick colours through toneOf and the theme
 * palette.
 */
#include "chart/kline/LTBarLineLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/KLineBatch.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"

#include <QPainter>

namespace {

constexpr double kBarLineWidth = 2;

// One OHLC bar in its slot's own coordinates: the high, low, open and close points on the slot's
// centre line, and the tick length.
struct OhlcBar {
    QPointF high, low, open, close;
    double tick;
};

OhlcBar ohlcOf(const LTStockDrawMO& mo, const LTStockMO& bar)
{
    const double W = mo.stockW();
    const bool flat = mo.unusualData || mo.onePxPerPrice == 0;
    // Prices run downwards from the highest: with highest 50 and 0.1 per point, a price of 48 lies
    // at y 20. Without a usable range every price goes to mid-pane, which also avoids dividing by
    // zero.
    auto y = [&](double price) { return flat ? mo.realh() / 2 : (mo.highest - price) / mo.onePxPerPrice; };
    return {QPointF(W / 2, y(bar.highestPrice)), QPointF(W / 2, y(bar.lowestPrice)), QPointF(W / 2, y(bar.openPrice)),
            QPointF(W / 2, y(bar.closePrice)), mo.stockEntityW() / 2};
}

std::shared_ptr<CAShapeLayer> ohlcLayer(const LTStockDrawMO& mo, const OhlcBar& b, double n, const QColor& colour)
{
    QPainterPath path = NSBezierPath_WQPath::mgLinePath(0, b.tick, b.high, b.low, b.open, b.close);
    // n is the absolute index, so the frame is in document coordinates (n 120 at a slot width of 8
    // starts at x 960) while the path stays relative to the slot.
    auto layer = CAShapeLayer_LTStock::KLineLayer(
        QRectF(n * mo.stockW(), mo.topMargin, mo.stockW() - mo.stockEntityMargin(), mo.realh()), path, colour);
    layer->setLineWidth(kBarLineWidth);
    return layer;
}

template <class OnBar>
void walkBars(const LTStockDrawMO& mo, LTBaseLineLayer::BarSpan span, OnBar&& onBar)
{
    const auto& visible = mo.currentDisplayList;
    // The default span ends at the largest int; unclamped, the loop would run off the list.
    span = span.clamped(int(visible.size()));
    for (size_t i = size_t(span.from); i < size_t(span.to); ++i) {
        const LTStockMO& bar = *visible[i];
        onBar(mo.idx + int(i), bar, ohlcOf(mo, bar));
    }
}

} // namespace

void LTBarLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    layers.clear();
}

void LTBarLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    drawMO = mo;
    layerPaths();
}

void LTBarLineLayer::layerPaths()
{
    if (!drawMO) return;
    const LTStockDrawMO& mo = *drawMO;
    const KLineBatch::Palette palette = KLineBatch::palette();
    std::vector<std::shared_ptr<CAShapeLayer>> made;
    made.reserve(mo.currentDisplayList.size());
    walkBars(mo, {}, [&](int n, const LTStockMO& bar, const OhlcBar& b) {
        auto layer = ohlcLayer(mo, b, double(n), palette[KLineBatch::toneOf(bar)]);
        addSublayer(layer);
        made.push_back(std::move(layer));
    });
    // The old handles are needed to detach the earlier sublayers, so they are replaced only
    // afterwards.
    for (const auto& old : layers) old->removeFromSuperlayer();
    layers = std::move(made);
}

std::shared_ptr<CAShapeLayer> LTBarLineLayer::layerMGLine(const LTStockMO& bar, double n) const
{
    // Needs a non-null drawMO, so configData must have stored one. The colour comes from the bar,
    // not from the palette.
    return ohlcLayer(*drawMO, ohlcOf(*drawMO, bar), n, bar.KLineColor());
}

void LTBarLineLayer::paintVisible(QPainter& painter, const LTStockDrawMO& mo, BarSpan span) const
{
    KLineBatch batch;
    walkBars(mo, span, [&](int n, const LTStockMO& bar, const OhlcBar& b) {
        const QPointF slot(n * mo.stockW(), mo.topMargin);
        const KLineBatch::Tone tone = KLineBatch::toneOf(bar);
        // Flat-capped two-point strokes: each covers a rectangle.
        const QPointF high = b.high + slot, low = b.low + slot, open = b.open + slot, close = b.close + slot;
        // A zero-length flat-capped stroke covers nothing, but snapping would make it one point
        // high, so it is skipped.
        if (high != low) batch.addFilledRect(tone, KLineBatch::verticalLine(high.x(), high.y(), low.y(), kBarLineWidth));
        // With a slot of 10 and a tick of 4, the open covers x 1 to 5 and the close 5 to 9,
        // meeting at the centre line.
        batch.addFilledRect(tone, KLineBatch::horizontalLine(open.x() - b.tick, open.x(), open.y(), kBarLineWidth));
        batch.addFilledRect(tone, KLineBatch::horizontalLine(close.x(), close.x() + b.tick, close.y(), kBarLineWidth));
    });
    painter.save();
    batch.paint(painter, KLineBatch::palette(), kBarLineWidth);
    painter.restore();
}
