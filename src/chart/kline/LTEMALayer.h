#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The exponential close averages over the price pane (four lines). Type code 101.
class LTEMALayer final : public LTIndicatorLineLayer {
public:
    LTEMALayer() : LTIndicatorLineLayer(101) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer2 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer3 = lineLayer(2);
    std::shared_ptr<CAShapeLayer>& layer4 = lineLayer(3);
};
