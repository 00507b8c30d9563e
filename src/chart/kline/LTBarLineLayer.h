#pragma once
#include "chart/kline/LTBaseLineLayer.h"

#include <vector>

class LTStockMO;

// The OHLC bars of the price pane: a high-low line with the open ticking left and the close right.
// Painted as one segment list per colour; described as one shape sublayer per bar.
class LTBarLineLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span) const override;

    void layerPaths();
    std::shared_ptr<CAShapeLayer> layerMGLine(const LTStockMO& bar, double n) const;

    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> layers;
};
