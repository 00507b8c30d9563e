#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The close moving averages over the price pane (six lines). Type code 100.
class LTMALayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<ChartShapeLayer> layer5;
    std::shared_ptr<ChartShapeLayer> layer10;
    std::shared_ptr<ChartShapeLayer> layer20;
    std::shared_ptr<ChartShapeLayer> layer60;
    std::shared_ptr<ChartShapeLayer> layer120;
    std::shared_ptr<ChartShapeLayer> layer250;
    LTStockMOList list; // the visible bars of the last drawing
};
