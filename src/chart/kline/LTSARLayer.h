#pragma once
#include "chart/kline/LTBaseLineLayer.h"

#include <vector>

class LTStockMO;

// The SAR marks of the price pane: an outlined dot half a slot wide whose top touches the stop, in
// the rise colour while the trend rises and the fall colour while it falls. Bars without a stop get
// no dot. Painted as one path per colour; described as one shape sublayer per bar.
class LTSARLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO) const override;

    void layerPaths();
    std::shared_ptr<CAShapeLayer> layerKLine(const LTStockMO& bar, double n) const;

    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> layers;
};
