#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The envelope: its middle line and the bands above and below. Type code 105.
class LTENELayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer;
    std::shared_ptr<CAShapeLayer> layer2;
    std::shared_ptr<CAShapeLayer> layer3;
    LTStockMOList list; // the visible bars of the last drawing
};
