#pragma once
#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <array>
#include <vector>

class LTStockMO;
class QPainter;

// The shapes of one redraw grouped by colour: a rectangle list and one path per colour, each painted
// with one call, so that the pen and brush change only with the colour.
//
// Rectangles (candle bodies and wicks, histogram bars) are snapped to whole points and filled without
// antialiasing: a chart's bars are a few points wide, where antialiasing only blurs their edges, and
// a whole-point fill costs a fraction of an antialiased one. Every bar of a redraw gets the same
// width, so the bars stay even.
class KLineBatch {
public:
    // The colours bars are drawn in: rise, fall and unchanged.
    enum Tone { Rise, Fall, Flat, kToneCount };
    using Palette = std::array<QColor, kToneCount>;

    // Rise when the close is above the open, fall when below, flat when equal.
    static Tone toneOf(const LTStockMO& bar);
    // The theme's rise and fall colours and the unchanged colour, as they stand now.
    static Palette palette();

    // What a rectangle filled and outlined in one colour covers: the outline lies on the edges, so
    // half its width grows the rectangle on every side.
    static QRectF withOutline(const QRectF& rect, double lineWidth);
    // What a flat-capped vertical or horizontal segment of that width covers.
    static QRectF verticalLine(double x, double y1, double y2, double lineWidth);
    static QRectF horizontalLine(double x1, double x2, double y, double lineWidth);
    // The whole-point rectangle for `rect`: its left edge, top and bottom rounded, its width rounded
    // on its own (so equal widths stay equal); at least one point wide and high.
    static QRect snapped(const QRectF& rect);

    void reserve(size_t rectsPerTone);
    void addFilledRect(Tone tone, const QRectF& rect) { m_rects[tone].push_back(snapped(rect)); }
    QPainterPath& path(Tone tone) { return m_paths[tone]; }

    // Per colour: fills the rectangles, then strokes the path (antialiased when the painter is) with a
    // flat-capped pen of that width.
    void paint(QPainter& painter, const Palette& palette, double lineWidth) const;

private:
    std::array<std::vector<QRect>, kToneCount> m_rects;
    std::array<QPainterPath, kToneCount> m_paths;
};
