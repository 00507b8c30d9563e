#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The average true range of a sub pane. Type code 203.
class LTATRLayer final : public LTIndicatorLineLayer {
public:
    LTATRLayer() : LTIndicatorLineLayer(203) {}

    std::shared_ptr<CAShapeLayer>& layer = lineLayer(0);
};
