#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The Bollinger bands, drawn from one bar after the first band values. Type code 102.
class LTBOLLLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerUP;
    std::shared_ptr<CAShapeLayer> layerMB;
    std::shared_ptr<CAShapeLayer> layerDN;
    LTStockMOList list; // the visible bars of the last drawing
};
