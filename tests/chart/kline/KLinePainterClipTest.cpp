// A paint clipped to a strip of the view walks only the bars that reach into it and puts there
// exactly what a paint of every bar does, for every layer, zoom, scroll and device scale.
#include "LayerTestUtil.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTSARLayer.h"
#include "chart/view/LTChartView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

constexpr int kIdx = 120, kSlots = 160;
constexpr double kMainH = 300, kViceH = 80;

struct LayerCase {
    const char* name;
    int mainTyp;   // the overlay whose range the price pane takes (0: none)
    int viceType;  // the sub pane's indicator (0: none)
    std::function<std::shared_ptr<LTBaseLineLayer>()> make;
    bool subPane;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

template <class Layer>
std::function<std::shared_ptr<LTBaseLineLayer>()> make()
{
    return [] { return std::make_shared<Layer>(); };
}

std::function<std::shared_ptr<LTBaseLineLayer>()> indicator(int type)
{
    return [type] { return LTChartView::layerIndicator(type); };
}

std::vector<LayerCase> layerCases()
{
    std::vector<LayerCase> out = {
        {"candles", 0, 0, make<LTKLineLayer>(), false},
        {"ohlcBars", 0, 0, make<LTBarLineLayer>(), false},
        {"closeLine", 0, 0, make<LTCloseLineLayer>(), false},
        {"sar", 103, 0, make<LTSARLayer>(), false},
    };
    static const char* const kMain[] = {"MA", "EMA", "BOLL", "SAR", "BBI", "ENE", "CDP", "KC"};
    for (int type = 100; type <= 107; ++type)
        if (type != 103) out.push_back({kMain[type - 100], type, 0, indicator(type), false});
    static const char* const kVice[] = {"MACD", "KDJ", "RSI", "ATR", "CCI", "BIAS", "WR", "ARBR", "CR", "OSC"};
    for (int type = 200; type <= 209; ++type) out.push_back({kVice[type - 200], 0, type, indicator(type), true});
    return out;
}

struct Paint {
    double scale;    // the chart's zoom
    double scrollFraction;  // of a slot scrolled past the view's left edge
    double dpr;
};

// Paints the layer over a window of `chart`, clipped to `strip` (view points) when it is not null.
QImage paint(const LayerTest::Chart& chart, const LTBaseLineLayer& layer, const Paint& how, double height, const QRect& strip)
{
    const LTStockDrawMO& mo = *chart.drawMO;
    const QSize size(int(std::ceil(kSlots * mo.stockW())), int(height));
    QImage image(QSize(int(std::ceil(size.width() * how.dpr)), int(std::ceil(size.height() * how.dpr))), QImage::Format_RGB32);
    image.setDevicePixelRatio(how.dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!strip.isNull()) painter.setClipRect(strip);
    painter.translate(-(kIdx + how.scrollFraction) * mo.stockW(), 0);
    KLinePainter::paint(painter, mo, {&layer});
    return image;
}

QRect devicePixels(const QRect& r, double dpr)
{
    return QRect(int(std::lround(r.x() * dpr)), int(std::lround(r.y() * dpr)), int(std::lround(r.width() * dpr)),
                 int(std::lround(r.height() * dpr)));
}

class KLinePainterClip : public ::testing::TestWithParam<LayerCase> {};

TEST_P(KLinePainterClip, StripHoldsWhatTheWholePaintPutsThere)
{
    const LayerCase& c = GetParam();
    for (const Paint how : {Paint{0.3, 0, 1}, Paint{1, 0.5, 1}, Paint{1, 0, 2}, Paint{2.5, 0.3, 1}, Paint{1.7, 0.25, 2}}) {
        LayerTest::Chart chart(400, 7);
        chart.drawMO->changeScale(how.scale);
        chart.view(kIdx, kSlots, c.mainTyp, c.viceType);
        const double height = c.subPane ? kViceH : kMainH;
        auto layer = c.make();
        ASSERT_NE(layer, nullptr);
        layer->setFrame(chart.document(height));
        const QImage whole = paint(chart, *layer, how, height, QRect());
        const double w = chart.stockW();
        const int viewW = int(std::ceil(kSlots * w));
        const int last = int(std::floor((kSlots - how.scrollFraction) * w));
        // The chart's own strip (the last two bars and a margin), one inside a single slot, one at
        // the left edge and one across the middle.
        const std::vector<QRect> strips = {
            QRect(QPoint(int(std::floor(last - 2 * w - 2)), 0), QPoint(viewW - 1, int(height) - 1)),
            QRect(int(std::floor(40 * w)) + 1, 0, std::max(1, int(w / 2)), int(height)),
            QRect(0, 0, 7, int(height)),
            QRect(viewW / 2 - 13, 0, 29, int(height)),
        };
        for (const QRect& strip : strips) {
            const QImage clipped = paint(chart, *layer, how, height, strip);
            const QRect pixels = devicePixels(strip, how.dpr) & whole.rect();
            EXPECT_EQ(clipped.copy(pixels), whole.copy(pixels))
                << c.name << " at zoom " << how.scale << ", scroll " << how.scrollFraction << ", ratio " << how.dpr
                << ", strip x " << strip.x() << " width " << strip.width();
            // Nothing lands outside the clip.
            QImage outside = clipped;
            QPainter erase(&outside);
            erase.setCompositionMode(QPainter::CompositionMode_Source);
            erase.fillRect(strip, Qt::white);
            erase.end();
            QImage blank(outside.size(), outside.format());
            blank.setDevicePixelRatio(how.dpr);
            blank.fill(Qt::white);
            EXPECT_EQ(outside, blank) << c.name << ", strip x " << strip.x();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, KLinePainterClip, ::testing::ValuesIn(layerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk of a strip reaches only the bars near it: a bar far outside that maps to no number
// would show as a gap in a line it is part of, and a strip far from it does not see it.
TEST(KLinePainterClip, GivenRangeLimitsTheBarsWalked)
{
    LayerTest::Chart chart(400, 3);
    chart.view(kIdx, kSlots, 0, 0);
    const double w = chart.stockW();
    // The candle of the bar 20 slots in, and of the last one.
    auto candles = std::make_shared<LTKLineLayer>();
    candles->setFrame(chart.document(kMainH));
    QImage image(QSize(int(kSlots * w), int(kMainH)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-kIdx * w, 0);
    const double lastX = (kIdx + kSlots - 1) * w;
    KLinePainter::paint(painter, *chart.drawMO, {candles.get()}, KLinePainter::XRange{lastX, lastX + w});
    painter.end();
    int inkLeft = 0, inkRight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) ++(x < image.width() - int(4 * w) ? inkLeft : inkRight);
    EXPECT_EQ(inkLeft, 0);
    EXPECT_GT(inkRight, 0);
}

TEST(KLinePainterClip, BarSpansStayWithinTheList)
{
    using Span = LTBaseLineLayer::BarSpan;
    EXPECT_TRUE((Span{}.whole(10)));
    const Span c = Span{-5, 40}.clamped(10);
    EXPECT_EQ(c.from, 0);
    EXPECT_EQ(c.to, 10);
    const Span w = Span{4, 6}.widened(2, 10);
    EXPECT_EQ(w.from, 2);
    EXPECT_EQ(w.to, 8);
    const Span all = Span{}.widened(2, 10);
    EXPECT_EQ(all.from, 0);
    EXPECT_EQ(all.to, 10);
    EXPECT_TRUE((Span{7, 3}.clamped(10).empty()));
}

} // namespace
