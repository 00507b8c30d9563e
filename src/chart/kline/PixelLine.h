#pragma once
#include <QPointF>
#include <QRect>

class QImage;
class QPainter;

// One-pixel aliased polylines written straight into a QImage, for the indicator lines of a chart
// repainted on every tick: Qt's aliased polyline rasteriser spends most of a dense redraw on its
// per-segment setup, while a line of a few pixels per segment costs a handful of integer steps here.
//
// PixelLine::target(painter, pen) says whether the painter can take such lines: its device is a
// QImage in an RGB32 or ARGB32 format at a device pixel ratio of 1, its transform a pure
// translation, antialiasing off, source-over (or source) at full opacity, any clip one rectangle,
// and the pen solid, opaque, flat-capped and one pixel wide. Otherwise it returns an invalid target
// and the caller draws with QPainter::drawPolyline.
//
// The pixels follow Qt's rule for cosmetic lines: along the major axis the cells from the rounded
// start to the rounded end (the end left out, so joined segments never share a pixel), across it
// the pixel under the line at the cell's centre; within a pixel of what Qt paints. Each segment
// is clipped to the clip rectangle; nothing is allocated.
class PixelLine final {
public:
    struct Target {
        uchar* bits = nullptr;  // null: not drawable here
        qsizetype stride = 0;   // bytes per row
        QRect clip;             // device pixels, inside the image
        double dx = 0, dy = 0;  // the painter's translation
        quint32 pixel = 0;      // the pen's colour as an opaque pixel
        bool valid() const { return bits != nullptr; }
    };

    static Target target(QPainter& painter, const class QPen& pen);
    static void drawPolyline(const Target& target, const QPointF* points, int count);

    // Draws the polyline in this pen: straight into the image when target() allows it, else with
    // QPainter::drawPolyline (the pen is then left set on the painter).
    static void drawPolyline(QPainter& painter, const class QPen& pen, const QPointF* points, int count);

    // Solid rectangles of whole pixels (candle bodies, histogram bars) written straight into the image.
    // fillTarget() asks what target() asks of the painter, a translation by whole pixels and an opaque
    // colour; the rectangles then cover exactly the pixels Qt's aliased QPainter::drawRects fills.
    static Target fillTarget(QPainter& painter, const class QColor& colour);
    static void fillRects(const Target& target, const QRect* rects, int count);
    // Fills the rectangles in this colour: straight into the image when fillTarget() allows it, else
    // with QPainter::drawRects (no pen and this brush are then left set on the painter).
    static void fillRects(QPainter& painter, const class QColor& colour, const QRect* rects, int count);
};
