#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The oscillator and its exponential average in a sub pane (the average from its first value at
// numOSC). Type code 209.
class LTOSCLayer final : public LTIndicatorLineLayer {
public:
    LTOSCLayer() : LTIndicatorLineLayer(209) {}

    std::shared_ptr<CAShapeLayer>& layerOSC = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerOSCEMA = lineLayer(1);
};
