#pragma once
#include "chart/kline/PerBarShapeLayer.h"

class LTStockMO;

// The candles of the price pane: body and wick of each visible bar in the bar's colour. Painted as
// one rectangle list and one segment list per colour; described as one shape sublayer per bar.
class LTKLineLayer final : public PerBarShapeLayer {
public:
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span) const override;

    std::shared_ptr<CAShapeLayer> layerKLine(const LTStockMO& bar, double n) const;

protected:
    void makeBarLayers(const LTStockDrawMO& mo, std::vector<std::shared_ptr<CAShapeLayer>>& made) const override;
};
