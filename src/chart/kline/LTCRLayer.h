#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The CR line and its four averages in a sub pane. Type code 208.
class LTCRLayer final : public LTIndicatorLineLayer {
public:
    LTCRLayer() : LTIndicatorLineLayer(208) {}

    std::shared_ptr<CAShapeLayer>& layerCR = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerM1 = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layerM2 = lineLayer(2);
    std::shared_ptr<CAShapeLayer>& layerM3 = lineLayer(3);
    std::shared_ptr<CAShapeLayer>& layerM4 = lineLayer(4);
};
