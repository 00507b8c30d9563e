#include "chart/kline/LTSARLayer.h"

#include "chart/kline/CAShapeLayer_LTStock.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockMO.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSBezierPath_WQPath.h"

#include <cmath>

void LTSARLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    layers.clear();
}

void LTSARLayer::configData(const std::shared_ptr<LTStockDrawMO>& mo)
{
    drawMO = mo;
    layerPaths();
}

void LTSARLayer::layerPaths()
{
    setHidden(true);
    for (const auto& layer : layers) layer->removeFromSuperlayer();
    layers.clear();
    if (!drawMO) return;
    std::vector<std::shared_ptr<CAShapeLayer>> made;
    made.reserve(drawMO->currentDisplayList.size());
    for (size_t i = 0; i < drawMO->currentDisplayList.size(); ++i) {
        auto layer = layerKLine(*drawMO->currentDisplayList[i], double(drawMO->idx + int(i)));
        addSublayer(layer);
        made.push_back(std::move(layer));
    }
    setHidden(false);
    layers = std::move(made);
}

std::shared_ptr<CAShapeLayer> LTSARLayer::layerKLine(const LTStockMO& bar, double n) const
{
    const LTStockDrawMO& mo = *drawMO;
    const double W = mo.stockW();
    const double y = mo.onePxPerPrice == 0 ? mo.realh() / 2 : (mo.highest - bar.SAR) / mo.onePxPerPrice;
    if (!LTStockManager::enable_numSARN() || !(bar.SAR > 0) || !std::isfinite(y)) return std::make_shared<CAShapeLayer>();
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    QPainterPath path = NSBezierPath_WQPath::bezierPathWithRoundedRect(QRectF(W / 4, y, W / 2, W / 2), W / 2);
    return CAShapeLayer_LTStock::KLineHollowLayer(QRectF(n * W, mo.topMargin, W, mo.realh()), path,
                                                  bar.SAR_Lasttrend ? theme.Green_Title() : theme.Red_Title());
}
