#pragma once
#include "chart/kline/LTBaseLineLayer.h"

#include <vector>

// Base of the price-pane layers whose retained description is one shape sublayer per visible bar
// (candles, SAR dots). A new frame forgets the last sublayers; configData keeps the drawing object
// and describes its visible bars afresh.
class PerBarShapeLayer : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    // Replaces the sublayers with those of drawMO's visible bars; without drawMO none are made and
    // the layer stays hidden.
    void layerPaths();

    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> layers;  // one per visible bar, as last drawn

protected:
    // Appends the sublayer of every visible bar of `mo`, oldest first, to `made`.
    virtual void makeBarLayers(const LTStockDrawMO& mo, std::vector<std::shared_ptr<CAShapeLayer>>& made) const = 0;
};
