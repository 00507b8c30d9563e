#pragma once
#include "chart/kline/LTBaseLineLayer.h"

#include <vector>

class LTStockMO;

// The candles of the price pane: body and wick of each visible bar in the bar's colour. Painted as
// one rectangle list and one segment list per colour; described as one shape sublayer per bar.
class LTKLineLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO) const override;

    void layerPaths();
    std::shared_ptr<CAShapeLayer> layerKLine(const LTStockMO& bar, double n) const;

    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> layers;  // one per visible bar, as last drawn
};
