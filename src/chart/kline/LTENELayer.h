#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The envelope: its middle line and the bands above and below. Type code 105.
class LTENELayer final : public LTIndicatorLineLayer {
public:
    LTENELayer() : LTIndicatorLineLayer(105) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer2 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer3 = lineLayer(2);
};
