/*
 * Marks the stop price of each visible bar with a dot, coloured by the trend. dotOf works out the
 * square and walkDots hands it on bar by bar, so the sublayers of makeBarLayers and the direct
 * painting of paintVisible share one geometry. Both place a dot by the bar's absolute index, while
 * its square stays relative to the slot.
 */
#include "chart/kline/LTSARLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/KLineBatch.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockManager.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// The dot's square in its slot's own coordinates, or nothing for a bar without a stop.
std::optional<QRectF> dotOf(const LTStockDrawMO& mo, const LTStockMO& bar)
{
    const double W = mo.stockW();
    const double y = mo.onePxPerPrice == 0 ? mo.realh() / 2 : (mo.highest - bar.SAR) / mo.onePxPerPrice;
    // Written as a negated comparison so that a NaN stop is dropped along with zero and negative
    // ones.
    if (!(bar.SAR > 0) || !std::isfinite(y)) return std::nullopt;
    // With W 8, highest 110, a stop of 105 and 0.05 price per point, the square spans x 2 to 6 and
    // y 100 to 104.
    return QRectF(W / 4, y, W / 2, W / 2);
}

// The calculator stores the trend after its step, so a bar on which the stop reverses already has
// the colour of the new trend.
KLineBatch::Tone toneOfTrend(const LTStockMO& bar) { return bar.SAR_Lasttrend ? KLineBatch::Rise : KLineBatch::Fall; }

std::shared_ptr<CAShapeLayer> dotLayer(const LTStockDrawMO& mo, const QRectF& dot, double n, const QColor& colour)
{
    QPainterPath path = NSBezierPath_WQPath::bezierPathWithRoundedRect(dot, mo.stockW() / 2);
    return CAShapeLayer_LTStock::KLineHollowLayer(QRectF(n * mo.stockW(), mo.topMargin, mo.stockW(), mo.realh()), path,
                                                  colour);
}

// Every visible bar of the span once with its absolute index and its dot (nothing while the
// overlay is off).
template <class OnDot>
void walkDots(const LTStockDrawMO& mo, LTBaseLineLayer::BarSpan span, OnDot&& onDot)
{
    const bool shown = LTStockManager::enable_numSARN();
    const auto& visible = mo.currentDisplayList;
    span = span.clamped(int(visible.size()));
    for (size_t i = size_t(span.from); i < size_t(span.to); ++i) {
        const LTStockMO& bar = *visible[i];
        // The callback runs even without a dot; makeBarLayers relies on this to add one layer per
        // bar.
        onDot(mo.idx + int(i), bar, shown ? dotOf(mo, bar) : std::nullopt);
    }
}

} // namespace

void LTSARLayer::makeBarLayers(const LTStockDrawMO& mo, std::vector<std::shared_ptr<CAShapeLayer>>& made) const
{
    const KLineBatch::Palette palette = KLineBatch::palette();
    walkDots(mo, {}, [&](int n, const LTStockMO& bar, const std::optional<QRectF>& dot) {
        made.push_back(dot ? dotLayer(mo, *dot, double(n), palette[toneOfTrend(bar)]) : std::make_shared<CAShapeLayer>());
    });
}

// Builds the layer of a single bar at slot n, which the caller picks. It reads the scale from
// drawMO, which must be set by then.
std::shared_ptr<CAShapeLayer> LTSARLayer::layerKLine(const LTStockMO& bar, double n) const
{
    const LTStockDrawMO& mo = *drawMO;
    const std::optional<QRectF> dot = LTStockManager::enable_numSARN() ? dotOf(mo, bar) : std::nullopt;
    if (!dot) return std::make_shared<CAShapeLayer>();
    return dotLayer(mo, *dot, n, KLineBatch::palette()[toneOfTrend(bar)]);
}

void LTSARLayer::paintVisible(QPainter& painter, const LTStockDrawMO& mo, BarSpan span) const
{
    KLineBatch batch;
    const double radius = mo.stockW() / 2;
    walkDots(mo, span, [&](int n, const LTStockMO& bar, const std::optional<QRectF>& dot) {
        // The radius is twice what the half-slot square can take; Qt limits it to half the side,
        // which makes a circle. At index 10 with W 8 the dot moves right by 80, to x 82 to 86.
        if (dot) batch.path(toneOfTrend(bar)).addRoundedRect(dot->translated(n * mo.stockW(), mo.topMargin), radius, radius);
    });
    painter.save();
    batch.paint(painter, KLineBatch::palette(), 1);
    painter.restore();
}
