#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The CR line and its four averages in a sub pane. Type code 208.
class LTCRLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerCR;
    std::shared_ptr<CAShapeLayer> layerM1;
    std::shared_ptr<CAShapeLayer> layerM2;
    std::shared_ptr<CAShapeLayer> layerM3;
    std::shared_ptr<CAShapeLayer> layerM4;
    LTStockMOList list; // the visible bars of the last drawing
};
