#include "chart/kline/LTCloseLineLayer.h"

#include "foundation/CAShapeLayer.h"
#include "chart/kline/LTStockDrawMO.h"

#include <cmath>

std::shared_ptr<CAShapeLayer> LTCloseLineLayer::createLineLayer() { return createLayer(QColor(0x48, 0x77, 0xE6)); }

std::shared_ptr<CAShapeLayer> LTCloseLineLayer::createFillLayer()
{
    auto fill = std::make_shared<CAShapeLayer>();
    QColor area(0xA6, 0xC4, 0xFF);
    area.setAlphaF(0.2f);
    fill->setFillColor(area);
    fill->setStrokeColor(Qt::transparent);
    return fill;
}

void LTCloseLineLayer::setFrame(const QRectF& frame)
{
    LTBaseLineLayer::setFrame(frame);
    list.clear();
    filllayer = createFillLayer();
    aPath = createPath();
    layer = createLineLayer();
}

void LTCloseLineLayer::configData(const std::shared_ptr<LTStockDrawMO>& drawMO)
{
    if (!drawMO || !layer) return;
    const LTStockDrawMO& mo = *drawMO;
    list = mo.currentDisplayList;
    filllayer->removeFromSuperlayer();
    layer->removeFromSuperlayer();
    const QRectF plot(0, mo.topMargin, frame().width(), mo.realh());
    layer->setFrame(plot);
    filllayer->setFrame(plot);

    const double w = mo.stockW();
    const bool flat = mo.unusualData || mo.onePxPerPrice == 0;
    QPointF first, previous;
    bool started = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const double x = double(mo.idx + int(i)) * w + w / 2;
        const double y = flat ? mo.realh() / 2 : (mo.highest - list[i]->closePrice) / mo.onePxPerPrice;
        if (!std::isfinite(y)) continue;
        const QPointF point(x, y);
        if (!started) {
            aPath.moveTo(point);
            first = point;
            started = true;
        } else {
            const double midX = (previous.x() + x) / 2;
            aPath.cubicTo(QPointF(midX, previous.y()), QPointF(midX, y), point);
        }
        previous = point;
    }
    layer->setPath(aPath);
    addSublayer(layer);
    if (started) {
        aPath.lineTo(previous.x(), mo.realh());
        aPath.lineTo(first.x(), mo.realh());
        aPath.closeSubpath();
    }
    filllayer->setPath(aPath);
    addSublayer(filllayer);
    aPath.clear();
}
