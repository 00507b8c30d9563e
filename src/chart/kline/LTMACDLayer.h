#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

#include <vector>

// The MACD sub pane: the DIF and DEA lines from numMACDN2 on, and a histogram bar per visible bar
// growing from the zero level, in the rise colour above it and the fall colour below. Type code 200.
class LTMACDLayer final : public LTBaseLineLayer {
public:
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;

    std::shared_ptr<CAShapeLayer> layerDIF;
    std::shared_ptr<CAShapeLayer> layerDEA;
    LTStockMOList list;
    std::shared_ptr<LTStockDrawMO> drawMO;
    std::vector<std::shared_ptr<CAShapeLayer>> MACDLayers;  // the histogram bars now attached
};
