#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The Keltner channel: middle line from the first bar, bands from the second. Type code 107.
class LTKCLayer final : public LTIndicatorLineLayer {
public:
    LTKCLayer() : LTIndicatorLineLayer(107) {}

    std::shared_ptr<CAShapeLayer>& layer_ML = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer_UB = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer_LB = lineLayer(2);
};
