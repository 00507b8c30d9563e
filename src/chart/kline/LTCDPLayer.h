#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The CDP pivot and its four levels, from the second visible bar on (each level comes from the bar
// before); always attached, a switched-off line hidden. Type code 106.
class LTCDPLayer final : public LTIndicatorLineLayer {
public:
    LTCDPLayer() : LTIndicatorLineLayer(106) {}

    std::shared_ptr<CAShapeLayer>& layer_CDP = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer_AH = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer_AL = lineLayer(2);
    std::shared_ptr<CAShapeLayer>& layer_NH = lineLayer(3);
    std::shared_ptr<CAShapeLayer>& layer_NL = lineLayer(4);
};
