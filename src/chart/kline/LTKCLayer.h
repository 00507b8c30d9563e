#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The Keltner channel: middle line from the first bar, bands from the second. Type code 107.
class LTKCLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer_ML;
    std::shared_ptr<CAShapeLayer> layer_UB;
    std::shared_ptr<CAShapeLayer> layer_LB;
    LTStockMOList list; // the visible bars of the last drawing
};
