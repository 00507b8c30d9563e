#pragma once
#include "chart/kline/LTIndicatorLineLayer.h"

// The MACD sub pane: the DIF and DEA lines from numMACDN2 on, and a histogram bar per visible bar
// growing from the zero level, in the rise colour above it and the fall colour below. A pane without
// a scale draws nothing. Type code 200.
class LTMACDLayer final : public LTIndicatorLineLayer {
public:
    LTMACDLayer() : LTIndicatorLineLayer(200) {}

    void configData(const std::shared_ptr<LTStockDrawMO>& mo) override
    {
        if (mo && layerDIF) drawMO = mo;
        LTIndicatorLineLayer::configData(mo);
    }

    std::shared_ptr<CAShapeLayer>& layerDIF = lineLayer(0);
    std::shared_ptr<CAShapeLayer>& layerDEA = lineLayer(1);
    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>>& MACDLayers = histogramLayers();  // the histogram bars now attached
};
