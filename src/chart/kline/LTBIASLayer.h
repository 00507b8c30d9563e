#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The three BIAS lines of a sub pane. Type code 205.
class LTBIASLayer final : public LTIndicatorLineLayer {
public:
    LTBIASLayer() : LTIndicatorLineLayer(205) {}

    std::shared_ptr<CAShapeLayer>& layer_N1 = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer_N2 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layer_N3 = lineLayer(2);
};
