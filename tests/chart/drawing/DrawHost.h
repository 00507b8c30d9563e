#pragma once
#include "chart/drawing/DrawLineView.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// A stand-in for the chart that hosts the canvas: a viewport over `count` bars of 15 minutes
// (8 points a bar, slot centres at 4, 12, 20 …), prices 1.3000 at the top to 1.1000 at 400 points,
// the canvas over the whole plot, and the chart's side of placing (bar and price at a point).
class DrawHost : public QWidget {
public:
    explicit DrawHost(int count = 100, int width = 800, int height = 400)
    {
        resize(width, height);
        viewport.setViewWidth(width);
        viewport.setViewHeight(height);
        for (int i = 0; i < count; ++i) {
            auto b = std::make_shared<LTStockMO>();
            b->timeSec = kFirstBar + qint64(i) * 900;
            b->openPrice = b->closePrice = 1.2;
            b->highestPrice = 1.25;
            b->lowestPrice = 1.15;
            bars.push_back(b);
        }
        viewport.currentDisplayList = bars;
        viewport.highest = 1.3;
        viewport.onePxPerPrice = 0.0005;
        canvas = new DrawLineView(this);
        canvas->setFrame(QRectF(rect()));
        canvas->setCode(QStringLiteral("XAUUSD"));
        canvas->setKlineType(QStringLiteral("min15"));
        canvas->setTimeSpc(900);
        canvas->setDrawMO(&viewport);
    }

    static constexpr qint64 kFirstBar = 1700000100;

    QPointF at(int bar, double price) const { return QPointF(viewport.xCoordWithIdx(bar), viewport.yCoordFormPrice(price)); }
    void click(int bar, double price, uint type = 0)
    {
        if (type) canvas->setCurrentType(type);
        canvas->drawWithPoint(at(bar, price), 12, *bars[size_t(bar)], QString::number(price, 'f', 4));
    }
    QImage render(const QColor& background = Qt::white)
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter p(&image);
        canvas->paint(p);
        return image;
    }
    void layout() { canvas->layoutDrawings(); }

    LTStockDrawMO viewport;
    LTStockMOList bars;
    DrawLineView* canvas = nullptr;
};
