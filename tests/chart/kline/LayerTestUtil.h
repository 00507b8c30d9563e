#pragma once
#include "KLineTestUtil.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"

#include <cmath>

namespace LayerTest {

// A chart's bars and viewport, and the layers a redraw would make for a window of them.
struct Chart {
    LTStockMOList bars;
    std::shared_ptr<LTStockDrawMO> drawMO = std::make_shared<LTStockDrawMO>();

    explicit Chart(int count, unsigned seed = 1)
    {
        bars = LTStockMO::objsWithList(KLineTest::randomWalk(seed, count));
        drawMO->setViewHeight(300);
        drawMO->viceH = 80;
    }
    double stockW() const { return drawMO->stockW(); }

    // `slotCount` slots of the plot, starting at bar idx, with ranges for these pane types.
    void view(int idx, int slotCount, int mainTyp, int viceType)
    {
        drawMO->mainTyp = mainTyp;
        drawMO->viceType = viceType;
        drawMO->viceType2 = 0;
        drawMO->setViewWidth((slotCount - 1) * stockW());
        drawMO->idx = idx;
        const size_t end = std::min(bars.size(), size_t(idx + slotCount));
        drawMO->calculateMaxAndMin(LTStockMOSpan(bars).subspan(size_t(idx), end - size_t(idx)));
    }

    template <class Layer>
    std::shared_ptr<Layer> draw(const QRectF& frame)
    {
        auto layer = std::make_shared<Layer>();
        layer->setFrame(frame);
        layer->configData(drawMO);
        return layer;
    }
    QRectF document(double height) const { return QRectF(0, 0, double(bars.size()) * stockW() + 75, height); }

    template <class Layer>
    std::shared_ptr<Layer> mainLayer(int idx, int slotCount, int mainTyp = 100)
    {
        view(idx, slotCount, mainTyp, 0);
        return draw<Layer>(document(300));
    }
    template <class Layer>
    std::shared_ptr<Layer> priceLayer(int idx, int slotCount) { return mainLayer<Layer>(idx, slotCount, 0); }
    template <class Layer>
    std::shared_ptr<Layer> viceLayer(int type, int idx, int slotCount)
    {
        view(idx, slotCount, 0, type);
        return draw<Layer>(document(80));
    }
};

// The bar whose slot centre the path starts on; -1 for an empty path.
inline int firstBarIndex(const CAShapeLayer& line, double stockW)
{
    if (line.path().elementCount() == 0) return -1;
    return int(std::lround((line.path().elementAt(0).x - stockW / 2) / stockW));
}

inline bool isAttached(const CALayer& parent, const std::shared_ptr<CAShapeLayer>& line)
{
    return line && line->superlayer() == &parent;
}

// Every frame and every path point below the layer is a finite number.
inline bool allFinite(const CALayer& layer)
{
    const QRectF f = layer.frame();
    if (!std::isfinite(f.x()) || !std::isfinite(f.y()) || !std::isfinite(f.width()) || !std::isfinite(f.height()))
        return false;
    if (auto* shape = dynamic_cast<const CAShapeLayer*>(&layer)) {
        const QPainterPath path = shape->path();
        for (int i = 0; i < path.elementCount(); ++i) {
            const auto e = path.elementAt(i);
            if (!std::isfinite(e.x) || !std::isfinite(e.y)) return false;
        }
        if (!std::isfinite(shape->lineWidth())) return false;
    }
    for (const auto& sub : layer.sublayers())
        if (!allFinite(*sub)) return false;
    return true;
}

} // namespace LayerTest
