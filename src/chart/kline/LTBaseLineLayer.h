#pragma once
#include "foundation/CALayer.h"

#include <QPainterPath>

#include <limits>
#include <memory>

class CAShapeLayer;
class LTStockDrawMO;
class QPainter;

// The visible bars a paint is asked for: positions [from, to) of the viewport's currentDisplayList.
// The default is every visible bar.
struct KLineBarSpan {
    int from = 0;
    int to = std::numeric_limits<int>::max();
    // Within a list of `count` bars.
    KLineBarSpan clamped(int count) const;
    // `bars` more on each side, within a list of `count` bars.
    KLineBarSpan widened(int bars, int count) const;
    bool whole(int count) const { return from <= 0 && to >= count; }
    bool empty() const { return from >= to; }
};

// Base of every drawing layer of a K-line pane. A chart view makes one per redraw and gives it the pane
// rectangle with setFrame (which builds fresh drawing objects and reads the line colours). From there
// either
//  - KLinePainter::paint paints the layer's visible slice for a viewport straight onto a painter
//    (what a live chart does on every repaint: nothing is built per bar), or
//  - configData builds the retained description: shape sublayers holding the paths (what the
//    geometry is read from, and what render() paints).
// Both come from one walk over the viewport's visible bars, so they draw the same.
//
// Bar n (absolute index) is drawn on x = n * stockW + stockW / 2 of the scrolling document.
class LTBaseLineLayer : public CALayer {
public:
    // Sets the frame; subclasses then build their drawing objects afresh (and read their colours).
    virtual void setFrame(const QRectF& frame);
    // Moves or resizes the layer and keeps its drawing objects (and the colours they were made in).
    void changeFrame(const QRectF& frame) { CALayer::setFrame(frame); }
    virtual void configData(const std::shared_ptr<LTStockDrawMO>& drawMO);

    using BarSpan = KLineBarSpan;
    // Paints what configData would describe for this viewport, in the layer's own coordinates
    // (its frame's top left at the origin). Reads the switches and periods once; keeps nothing.
    // With a span, only what the bars of the span draw is certain to be painted, exactly as a
    // paint of every bar paints it there (the bars outside are not walked, except the neighbours
    // a line needs to enter and leave the span).
    virtual void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span = {}) const;

    static QPainterPath createPath();
    // A line layer: stroke in the colour, no fill, width 1, round caps and joins.
    static std::shared_ptr<CAShapeLayer> createLayer(const QColor& color);
    // Gives the layer the path, empties the path and adds the layer on top of this one.
    void addLayer(const std::shared_ptr<CAShapeLayer>& layer, QPainterPath& path);

protected:
    // How values become y in a pane: (top - v) / unitsPerPoint, or the pane's middle when the pane
    // has no range to divide by.
    struct Scale {
        double top;
        double unitsPerPoint;
        double flatY;
        double y(double v) const;
    };

    // Whether the visible window reaches past an attach threshold: idx > threshold - maxCount.
    static bool reaches(const LTStockDrawMO& mo, int threshold);
};
