#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The two percent-range lines of a sub pane. Type code 206.
class LTWRLayer final : public LTIndicatorLineLayer {
public:
    LTWRLayer() : LTIndicatorLineLayer(206) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layer2 = lineLayer(1);
};
