// A shape layer's stroke drawn part of the way along its path, and the animation of that end.
#include "foundation/CAShapeLayer.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace {

const QColor kStroke(0xFA, 0x2B, 0x49);
const QColor kFill(0x2E, 0x62, 0xFF);

QImage drawn(const CAShapeLayer& layer)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    layer.render(p);
    return image;
}

// The columns of row y painted in that colour (exactly, so only the stroke's or fill's core counts).
QList<int> columnsOf(const QImage& image, int y, const QColor& colour)
{
    QList<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == colour.rgb()) xs << x;
    return xs;
}

// Two horizontal strokes of 40 points each: at y 10 from x 10 to 50, at y 30 from x 50 back to 10.
std::unique_ptr<CAShapeLayer> twoStrokes()
{
    auto layer = std::make_unique<CAShapeLayer>();
    layer->setFrame(QRectF(0, 0, 60, 40));
    QPainterPath path;
    path.moveTo(10, 10);
    path.lineTo(50, 10);
    path.moveTo(50, 30);
    path.lineTo(10, 30);
    layer->setPath(path);
    layer->setFillColor(Qt::transparent);
    layer->setStrokeColor(kStroke);
    layer->setLineWidth(4);
    return layer;
}

} // namespace

struct StrokeEndCase {
    double end;
    int firstRight;   // rightmost painted column of the first stroke, -1 for none
    int secondLeft;   // leftmost painted column of the second stroke, -1 for none
};
class ShapeLayerStrokeEnd : public ::testing::TestWithParam<StrokeEndCase> {};

TEST_P(ShapeLayerStrokeEnd, StrokeRunsFromThePathsStartForThatFractionOfItsLength)
{
    const auto& c = GetParam();
    auto layer = twoStrokes();
    layer->setStrokeEnd(c.end);
    const QImage image = drawn(*layer);
    const QList<int> first = columnsOf(image, 10, kStroke), second = columnsOf(image, 30, kStroke);
    if (c.firstRight < 0) {
        EXPECT_TRUE(first.isEmpty()) << c.end;
    } else {
        ASSERT_FALSE(first.isEmpty()) << c.end;
        EXPECT_EQ(first.first(), 10) << c.end;
        EXPECT_NEAR(first.last(), c.firstRight, 1) << c.end;
    }
    if (c.secondLeft < 0) {
        EXPECT_TRUE(second.isEmpty()) << c.end;
    } else {
        ASSERT_FALSE(second.isEmpty()) << c.end;
        EXPECT_EQ(second.last(), 49) << c.end;
        EXPECT_NEAR(second.first(), c.secondLeft, 1) << c.end;
    }
}
INSTANTIATE_TEST_SUITE_P(Foundation, ShapeLayerStrokeEnd, ::testing::Values(
    StrokeEndCase{0, -1, -1},
    StrokeEndCase{0.25, 29, -1},
    StrokeEndCase{0.5, 49, -1},
    StrokeEndCase{0.75, 49, 30},
    StrokeEndCase{1, 49, 10},
    StrokeEndCase{-2, -1, -1},  // clamped to 0
    StrokeEndCase{7, 49, 10}), TestSupport::CaseByFields());  // clamped to 1

TEST(ShapeLayerStrokeEndFill, TheFillIsNotCut)
{
    CAShapeLayer layer;
    layer.setFrame(QRectF(0, 0, 60, 40));
    QPainterPath path;
    path.addRect(QRectF(10, 10, 40, 20));
    layer.setPath(path);
    layer.setFillColor(kFill);
    layer.setStrokeColor(kStroke);
    layer.setLineWidth(2);
    layer.setStrokeEnd(0);
    const QImage image = drawn(layer);
    EXPECT_EQ(columnsOf(image, 20, kFill).size(), 40);
    EXPECT_TRUE(columnsOf(image, 10, kStroke).isEmpty());
}

// The animation moves the drawn end from 0 to 1 and asks for each repaint; the model value stays,
// and the animation goes when it ends. Another under the same key replaces it.
TEST(ShapeLayerStrokeEndAnimation, DrawnEndRunsToItsTargetAndTheAnimationGoes)
{
    auto layer = twoStrokes();
    int repaints = 0;
    layer->displayRequested = [&] { ++repaints; };
    layer->addStrokeEndAnimation(CAShapeLayer::kStrokeEndKey, 0, 1, 10);
    QPointer<QVariantAnimation> first = layer->animationForKey(QStringLiteral("strokeEnd"));
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(layer->presentationStrokeEnd(), 0);
    EXPECT_TRUE(columnsOf(drawn(*layer), 10, kStroke).isEmpty()) << "drawn from nothing";
    EXPECT_DOUBLE_EQ(layer->strokeEnd(), 1);

    layer->addStrokeEndAnimation(CAShapeLayer::kStrokeEndKey, 0, 1, 0.2);
    QPointer<QVariantAnimation> second = layer->animationForKey(CAShapeLayer::kStrokeEndKey);
    EXPECT_TRUE(first.isNull()) << "replaced";
    ASSERT_TRUE(second);
    EXPECT_EQ(second->duration(), 200);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !layer->animationForKey(CAShapeLayer::kStrokeEndKey); }));
    EXPECT_GT(repaints, 1);
    EXPECT_DOUBLE_EQ(layer->presentationStrokeEnd(), 1);
    EXPECT_EQ(columnsOf(drawn(*layer), 30, kStroke).size(), 40);
}
