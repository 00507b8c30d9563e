#pragma once
#include "chart/kline/PerBarShapeLayer.h"

class LTStockMO;

// The SAR marks of the price pane: an outlined dot half a slot wide whose top touches the stop, in
// the rise colour while the trend rises and the fall colour while it falls. Bars without a stop get
// no dot. Painted as one path per colour; described as one shape sublayer per bar.
class LTSARLayer final : public PerBarShapeLayer {
public:
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span) const override;

    std::shared_ptr<CAShapeLayer> layerKLine(const LTStockMO& bar, double n) const;

protected:
    // A bar without a dot still gets an empty sublayer, so the list keeps one per visible bar.
    void makeBarLayers(const LTStockDrawMO& mo, std::vector<std::shared_ptr<CAShapeLayer>>& made) const override;
};
