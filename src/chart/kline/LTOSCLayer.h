#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The oscillator and its exponential average in a sub pane (the average from its first value at numOSC). Type code 209.
class LTOSCLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerOSC;
    std::shared_ptr<CAShapeLayer> layerOSCEMA;
    LTStockMOList list; // the visible bars of the last drawing
};
