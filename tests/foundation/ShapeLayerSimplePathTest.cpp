// Shape layers drawn from rectangles and straight segments paint as the general path drawing does.
#include "foundation/CAShapeLayer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

QImage blank() { QImage image(40, 40, QImage::Format_ARGB32_Premultiplied); image.fill(Qt::white); return image; }

// What the general drawing of a shape layer does: the path filled (non-zero), then stroked.
QImage general(const QPainterPath& path, const QColor& fill, const QColor& stroke, double width)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath filled = path;
    filled.setFillRule(Qt::WindingFill);
    if (fill.alpha() > 0) p.fillPath(filled, fill);
    p.strokePath(path, QPen(stroke, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    return image;
}

QImage viaLayer(const QPainterPath& path, const QColor& fill, const QColor& stroke, double width)
{
    CAShapeLayer layer;
    layer.setFrame(QRectF(0, 0, 40, 40));
    layer.setPath(path);
    layer.setFillColor(fill);
    layer.setStrokeColor(stroke);
    layer.setLineWidth(width);
    QImage image = blank();
    QPainter p(&image);
    layer.render(p);
    return image;
}

// The largest difference of any colour channel between two pictures.
int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    return worst;
}

TEST(ShapeLayerSimplePath, CandlesBarsAndTicksPaintAsTheGeneralPathDoes)
{
    QPainterPath candle;
    candle.addRect(QRectF(1.6, 10.25, 4.8, 12.5));
    candle.moveTo(4, 3.5);
    candle.lineTo(4, 33.2);
    QPainterPath negativeBar;
    negativeBar.addRect(QRectF(2, 20, 5, -7.3));
    QPainterPath flatBar;
    flatBar.addRect(QRectF(2, 20, 5, 0));
    QPainterPath ticks;
    ticks.moveTo(10, 2);
    ticks.lineTo(10, 30);
    ticks.moveTo(10, 8.5);
    ticks.lineTo(7.6, 8.5);
    ticks.moveTo(10, 20);
    ticks.lineTo(12.4, 20);
    struct Case {
        QPainterPath path;
        QColor fill, stroke;
        double width;
    };
    const QColor green("#00AA65"), red("#FA2B49"), blue("#2E62FF");
    // Antialiased edges may round one level apart; nothing more.
    for (const Case& c : {Case{candle, green, green, 1}, Case{negativeBar, red, red, 1}, Case{flatBar, red, red, 1},
                          Case{ticks, green, green, 2}, Case{negativeBar, green, blue, 1.5}})
        EXPECT_LE(worstDifference(viaLayer(c.path, c.fill, c.stroke, c.width), general(c.path, c.fill, c.stroke, c.width)), 1);
    // An outline that would show its crossings is drawn as one path, exactly as before.
    for (const Case& c : {Case{candle, Qt::transparent, blue, 1.5}, Case{candle, green, blue, 1}})
        EXPECT_EQ(viaLayer(c.path, c.fill, c.stroke, c.width), general(c.path, c.fill, c.stroke, c.width));
}

} // namespace
