#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The Bollinger bands, drawn from one bar after the first band values. Type code 102.
class LTBOLLLayer final : public LTIndicatorLineLayer {
public:
    LTBOLLLayer() : LTIndicatorLineLayer(102) {}

    std::shared_ptr<CAShapeLayer>& layerUP = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerMB = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layerDN = lineLayer(2);
};
