#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The commodity channel index of a sub pane. Type code 204.
class LTCCILayer final : public LTIndicatorLineLayer {
public:
    LTCCILayer() : LTIndicatorLineLayer(204) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
};
