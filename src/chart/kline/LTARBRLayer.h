#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The AR and BR lines of a sub pane. Type code 207.
class LTARBRLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerAR;
    std::shared_ptr<CAShapeLayer> layerBR;
    LTStockMOList list; // the visible bars of the last drawing
};
