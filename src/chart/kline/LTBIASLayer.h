#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The three BIAS lines of a sub pane. Type code 205.
class LTBIASLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer_N1;
    std::shared_ptr<CAShapeLayer> layer_N2;
    std::shared_ptr<CAShapeLayer> layer_N3;
    LTStockMOList list; // the visible bars of the last drawing
};
