#pragma once
#include <initializer_list>
#include <optional>
#include <span>

class LTBaseLineLayer;
class LTStockDrawMO;
class QPainter;

// The chart's painter: what a chart view calls from its paintEvent on every repaint.
//
//     KLinePainter::paint(painter, viewport, {candles, overlay, macd, rsi});
//
// paints the visible slice of these layers for this viewport onto this painter: it walks the
// viewport's visible bars (currentDisplayList from idx on) once per layer and draws each series in
// one call per colour (candle bodies as one rectangle list and wicks as one segment list per colour,
// each indicator line as one polyline). Nothing is built or kept per bar, and nothing outlives the
// call. configData is not needed; a layer only needs its frame set (setFrame, which also reads its
// line colours).
//
// Coordinates: the painter is in the chart's scrolling document (bar n's slot at n * stockW), so
// the view translates by minus its scroll offset first; each layer paints inside its own frame (the
// pane rectangle), a sub pane's values from the frame's top, the price pane's from topMargin below it.
// Colours are those each layer read when its frame was set, so a layer made per redraw follows the
// settings at once; display switches and periods are read once per layer per call. Hidden layers
// and null entries are skipped. The painter's state is restored on return.
//
// Bars (candle bodies and wicks, OHLC strokes, histogram bars) are filled on whole points and the
// indicator lines drawn aliased, which is what keeps a 2,000-bar redraw within a frame; curves (the
// close line, SAR dots) stay antialiased. A one-point pen is Qt's fast path only at a device scale
// of 1.
//
// Only the bars that can reach into the painter's clip (or into `range`, a stretch of the painter's
// x, when one is given) are walked: a bar whose slot lies wholly outside it, by more than
// kMargin points, is skipped, and a line is drawn from the neighbours it needs to enter and leave
// that stretch. What lands inside the clip or range is the same, pixel for pixel, as a paint of
// every visible bar puts there; what lands outside is partial.
class KLinePainter final {
public:
    KLinePainter() = delete;

    // A stretch of x in the painter's coordinates (the document's, once the view translated).
    struct XRange {
        double x0;
        double x1;
    };
    // What a bar may paint beyond its slot: antialiasing, outlines and line caps.
    static constexpr double kMargin = 2;

    static void paint(QPainter& painter, const LTStockDrawMO& viewport,
                      std::initializer_list<const LTBaseLineLayer*> layers, std::optional<XRange> range = std::nullopt);
    static void paint(QPainter& painter, const LTStockDrawMO& viewport, std::span<const LTBaseLineLayer* const> layers,
                      std::optional<XRange> range = std::nullopt);
};
