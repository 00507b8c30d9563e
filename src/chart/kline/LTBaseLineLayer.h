#pragma once
#include "chart/kline/LTStockValues.h"
#include "foundation/CALayer.h"

#include <QPainterPath>

#include <initializer_list>
#include <memory>

class CAShapeLayer;
class LTStockDrawMO;

// Base of every drawing layer of a K-line pane. A chart view makes one per redraw, gives it the pane
// rectangle with setFrame (which builds fresh drawing objects and reads the line colours), then calls
// configData once with the viewport; the layer draws at once into its retained sublayers.
//
// Bar n (absolute index) is drawn on x = n * stockW + stockW / 2 of the scrolling document.
class LTBaseLineLayer : public CALayer {
public:
    // Sets the frame; subclasses then build their drawing objects afresh (and read their colours).
    virtual void setFrame(const QRectF& frame);
    // Moves or resizes the layer and keeps its drawing objects (and the colours they were made in).
    void changeFrame(const QRectF& frame) { CALayer::setFrame(frame); }
    virtual void configData(const std::shared_ptr<LTStockDrawMO>& drawMO);

    static QPainterPath createPath();
    // A line layer: stroke in the colour, no fill, width 1, round caps and joins.
    static std::shared_ptr<CAShapeLayer> createLayer(const QColor& color);
    // Gives the layer the path, empties the path and adds the layer on top of this one.
    void addLayer(const std::shared_ptr<CAShapeLayer>& layer, QPainterPath& path);

protected:
    // One line of a walk over the visible bars.
    struct Line {
        std::shared_ptr<CAShapeLayer> layer;
        double LTStockValues::* field;
        int start;      // absolute index of the line's first point (the first visible bar when earlier)
        int skipBound;  // later bars with a smaller index leave the path as it is
        QPainterPath path = QPainterPath();
    };

    // How values become y in a pane: (top - v) / unitsPerPoint, or the pane's middle when the pane
    // has no range to divide by.
    struct Scale {
        double top;
        double unitsPerPoint;
        double flatY;
        double y(double v) const;
    };

    // Frames every line layer over the plot and takes it off this layer, ready for a new walk.
    void prepareLines(std::initializer_list<CAShapeLayer*> layers, const QRectF& plot);
    // Walks the visible bars of the viewport once for all lines, building their paths. A value that
    // is not finite leaves its path unchanged.
    static void walkLines(const LTStockDrawMO& mo, Line* lines, size_t count, const Scale& scale);
    // Whether the visible window reaches past an attach threshold: idx > threshold - maxCount.
    static bool reaches(const LTStockDrawMO& mo, int threshold);
};
