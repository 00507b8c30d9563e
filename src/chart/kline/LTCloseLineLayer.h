#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

#include <QPainterPath>

// The close-price line of the price pane: a smooth curve through the closes (leaving and reaching
// each point level, bending halfway between slots) over a translucent area down to the plot's bottom.
class LTCloseLineLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span) const override;

    LTStockMOList list;  // the visible bars of the last drawing
    QPainterPath aPath;
    std::shared_ptr<CAShapeLayer> layer;      // the line
    std::shared_ptr<CAShapeLayer> filllayer;  // the area under it

private:
    static std::shared_ptr<CAShapeLayer> createLineLayer();
    static std::shared_ptr<CAShapeLayer> createFillLayer();
    // The curve through the closes of the span's bars, added to `path`; false when no close maps
    // to a point.
    static bool walkCloses(const LTStockDrawMO& mo, QPainterPath& path, BarSpan span = {});
    // The bars a paint of `span` walks: two neighbours on each side, and further out until a close
    // that maps to a point lies on each side, so that the curve enters and leaves the span as in a
    // paint of every bar.
    static BarSpan curveSpan(const LTStockDrawMO& mo, BarSpan span);
    // Closes the curve into the area down to the plot's bottom.
    static void closeArea(const LTStockDrawMO& mo, QPainterPath& path);
};
