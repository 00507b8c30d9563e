#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The CDP pivot and its four levels, from the second visible bar on (each level comes from the bar before). Type code
// 106.
class LTCDPLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer_CDP;
    std::shared_ptr<CAShapeLayer> layer_AH;
    std::shared_ptr<CAShapeLayer> layer_AL;
    std::shared_ptr<CAShapeLayer> layer_NH;
    std::shared_ptr<CAShapeLayer> layer_NL;
    LTStockMOList list; // the visible bars of the last drawing
};
