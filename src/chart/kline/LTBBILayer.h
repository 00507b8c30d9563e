#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The bull-and-bear index over the price pane. Type code 104.
class LTBBILayer final : public LTIndicatorLineLayer {
public:
    LTBBILayer() : LTIndicatorLineLayer(104) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
};
