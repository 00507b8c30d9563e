#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The K, D and J lines of a sub pane. Type code 201.
class LTKDJLayer final : public LTIndicatorLineLayer {
public:
    LTKDJLayer() : LTIndicatorLineLayer(201) {}

    std::shared_ptr<CAShapeLayer>& layerK = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerD = lineLayer(1);
    std::shared_ptr<CAShapeLayer>& layerJ = lineLayer(2);
};
