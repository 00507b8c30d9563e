#include "chart/kline/LTKLineLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/KLineBatch.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double kCandleLineWidth = 1;  // the shape layer's default

// One candle in its slot's own coordinates (the slot's left edge at x 0, the plot's top at y 0).
struct Candle {
    QRectF body;
    QPointF high;
    QPointF low;
};

Candle candleOf(const LTStockDrawMO& mo, const LTStockMO& bar)
{
    const double W = mo.stockW(), E = mo.stockEntityW(), M = mo.stockEntityMargin();
    const double H = mo.highest, P = mo.onePxPerPrice;
    if (mo.unusualData || P == 0) {
        // A flat range: every candle is a one-point line across the middle of the plot.
        const double mid = mo.realh() / 2;
        return {QRectF(M, mid, E, 1), QPointF(W / 2, mid), QPointF(W / 2, mid)};
    }
    return {QRectF(M, (H - bar.higherPrice) / P, E, std::max(1.0, (bar.higherPrice - bar.lowerPrice) / P)),
            QPointF(W / 2, (H - bar.highestPrice) / P), QPointF(W / 2, (H - bar.lowestPrice) / P)};
}

std::shared_ptr<CAShapeLayer> candleLayer(const LTStockDrawMO& mo, const Candle& candle, double n, const QColor& colour)
{
    QPainterPath path = NSBezierPath_WQPath::KLinePath(candle.body, 1, candle.high, candle.low);
    return CAShapeLayer_LTStock::KLineLayer(QRectF(n * mo.stockW(), mo.topMargin, mo.stockEntityW(), mo.realh()), path,
                                            colour);
}

// Every visible bar of the span once, oldest first, with its absolute index and its candle.
template <class OnCandle>
void walkCandles(const LTStockDrawMO& mo, LTBaseLineLayer::BarSpan span, OnCandle&& onCandle)
{
    const auto& visible = mo.currentDisplayList;
    span = span.clamped(int(visible.size()));
    for (size_t i = size_t(span.from); i < size_t(span.to); ++i) {
        const LTStockMO& bar = *visible[i];
        onCandle(mo.idx + int(i), bar, candleOf(mo, bar));
    }
}

} // namespace

void LTKLineLayer::makeBarLayers(const LTStockDrawMO& mo, std::vector<std::shared_ptr<CAShapeLayer>>& made) const
{
    const KLineBatch::Palette palette = KLineBatch::palette();
    walkCandles(mo, {}, [&](int n, const LTStockMO& bar, const Candle& candle) {
        made.push_back(candleLayer(mo, candle, double(n), palette[KLineBatch::toneOf(bar)]));
    });
}

std::shared_ptr<CAShapeLayer> LTKLineLayer::layerKLine(const LTStockMO& bar, double n) const
{
    return candleLayer(*drawMO, candleOf(*drawMO, bar), n, bar.KLineColor());
}

void LTKLineLayer::paintVisible(QPainter& painter, const LTStockDrawMO& mo, BarSpan span) const
{
    KLineBatch batch;
    const BarSpan walked = span.clamped(int(mo.currentDisplayList.size()));
    batch.reserve(size_t(walked.to - walked.from));
    walkCandles(mo, walked, [&](int n, const LTStockMO& bar, const Candle& candle) {
        const QPointF slot(n * mo.stockW(), mo.topMargin);
        const KLineBatch::Tone tone = KLineBatch::toneOf(bar);
        // Filled and outlined in the bar's colour, the wick a one-point stroke: all of it fills.
        batch.addFilledRect(tone, KLineBatch::withOutline(candle.body.translated(slot), kCandleLineWidth));
        const QPointF high = candle.high + slot, low = candle.low + slot;
        if (high != low) batch.addFilledRect(tone, KLineBatch::verticalLine(high.x(), high.y(), low.y(), kCandleLineWidth));
    });
    painter.save();
    batch.paint(painter, KLineBatch::palette(), kCandleLineWidth);
    painter.restore();
}
