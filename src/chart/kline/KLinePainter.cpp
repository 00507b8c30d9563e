#include "chart/kline/KLinePainter.h"

#include "chart/kline/LTBaseLineLayer.h"

#include <QPainter>

void KLinePainter::paint(QPainter& painter, const LTStockDrawMO& viewport,
                         std::initializer_list<const LTBaseLineLayer*> layers)
{
    paint(painter, viewport, std::span<const LTBaseLineLayer* const>(layers.begin(), layers.size()));
}

void KLinePainter::paint(QPainter& painter, const LTStockDrawMO& viewport, std::span<const LTBaseLineLayer* const> layers)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LTBaseLineLayer* layer : layers) {
        if (!layer || layer->isHidden()) continue;
        const QPointF origin = layer->frame().topLeft() - layer->bounds().topLeft();
        painter.translate(origin);
        layer->paintVisible(painter, viewport);
        painter.translate(-origin);
    }
    painter.restore();
}
