#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The three RSI lines of a sub pane. Type code 202.
class LTRSILayer final : public LTIndicatorLineLayer {
public:
    LTRSILayer() : LTIndicatorLineLayer(202) {}

    std::shared_ptr<CAShapeLayer>& layerRSI1 = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerRSI2 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layerRSI3 = lineLayer(2);
};
