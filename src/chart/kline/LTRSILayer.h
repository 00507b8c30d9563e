#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The three RSI lines of a sub pane. Type code 202.
class LTRSILayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerRSI1;
    std::shared_ptr<CAShapeLayer> layerRSI2;
    std::shared_ptr<CAShapeLayer> layerRSI3;
    LTStockMOList list; // the visible bars of the last drawing
};
