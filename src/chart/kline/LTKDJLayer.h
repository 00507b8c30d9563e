#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The K, D and J lines of a sub pane. Type code 201.
class LTKDJLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerK;
    std::shared_ptr<CAShapeLayer> layerD;
    std::shared_ptr<CAShapeLayer> layerJ;
    LTStockMOList list; // the visible bars of the last drawing
};
