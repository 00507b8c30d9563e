#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

// The two percent-range lines of a sub pane. Type code 206.
class LTWRLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layer;
    std::shared_ptr<CAShapeLayer> layer2;
    LTStockMOList list; // the visible bars of the last drawing
};
