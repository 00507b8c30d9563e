#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The exponential close averages over the price pane (four lines). Type code 101.
class LTEMALayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer;
    std::shared_ptr<CAShapeLayer> layer2;
    std::shared_ptr<CAShapeLayer> layer3;
    std::shared_ptr<CAShapeLayer> layer4;
    LTStockMOList list; // the visible bars of the last drawing
};
