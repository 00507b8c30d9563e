#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The commodity channel index of a sub pane. Type code 204.
class LTCCILayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer;
    LTStockMOList list; // the visible bars of the last drawing
};
