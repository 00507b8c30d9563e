#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The close moving averages over the price pane (six lines). Type code 100.
class LTMALayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer5;
    std::shared_ptr<CAShapeLayer> layer10;
    std::shared_ptr<CAShapeLayer> layer20;
    std::shared_ptr<CAShapeLayer> layer60;
    std::shared_ptr<CAShapeLayer> layer120;
    std::shared_ptr<CAShapeLayer> layer250;
    LTStockMOList list; // the visible bars of the last drawing
};
