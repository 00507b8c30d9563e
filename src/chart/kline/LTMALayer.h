#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The close moving averages over the price pane (six lines); a switched-off line stays attached,
// hidden. Type code 100.
class LTMALayer final : public LTIndicatorLineLayer {
public:
    LTMALayer() : LTIndicatorLineLayer(100) {}

    std::shared_ptr<CAShapeLayer>& layer5 = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer10 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer20 = lineLayer(2);
    std::shared_ptr<CAShapeLayer>& layer60 = lineLayer(3);
    std::shared_ptr<CAShapeLayer>& layer120 = lineLayer(4);
    std::shared_ptr<CAShapeLayer>& layer250 = lineLayer(5);
};
