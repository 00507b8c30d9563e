#pragma once
#include "chart/kline/LTBaseLineLayer.h"

#include <vector>

class LTStockMO;

// The candles of the price pane: one solid shape per visible bar, body and wick in the bar's colour.
class LTKLineLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    void layerPaths();
    std::shared_ptr<CAShapeLayer> layerKLine(const LTStockMO& bar, double n) const;

    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> layers;  // one per visible bar, as last drawn
};
