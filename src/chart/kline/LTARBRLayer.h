#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The AR and BR lines of a sub pane. Type code 207.
class LTARBRLayer final : public LTIndicatorLineLayer {
public:
    LTARBRLayer() : LTIndicatorLineLayer(207) {}

    std::shared_ptr<CAShapeLayer>& layerAR = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerBR = lineLayer(1);
};
