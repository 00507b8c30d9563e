// The direct painter against the retained description: what KLinePainter paints for a viewport lies
// where the layers' shape sublayers say, layer by layer, and a chart painted from a paintEvent.
#include "LayerTestUtil.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTARBRLayer.h"
#include "chart/kline/LTATRLayer.h"
#include "chart/kline/LTBBILayer.h"
#include "chart/kline/LTBIASLayer.h"
#include "chart/kline/LTBOLLLayer.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTCCILayer.h"
#include "chart/kline/LTCDPLayer.h"
#include "chart/kline/LTCRLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTEMALayer.h"
#include "chart/kline/LTENELayer.h"
#include "chart/kline/LTKCLayer.h"
#include "chart/kline/LTKDJLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTMALayer.h"
#include "chart/kline/LTOSCLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTSARLayer.h"
#include "chart/kline/LTWRLayer.h"
#include "foundation/DayNightThemeManager.h"
#include "platform/DefaultsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace {

constexpr int kKLinePainterIdx = 40, kKLinePainterSlots = 100;
constexpr double kKLinePainterMainH = 300, kTopMargin = 12, kKLinePainterViceH = 80;

// A viewport of 100 slots from bar 40 over a 200-bar history, the price plot 12 points below the
// top of its pane.
struct Viewport {
    // Declared ahead of mo, so mo is destroyed first, while the bars its range was computed from
    // still exist.
    LTStockMOList bars;
    std::shared_ptr<LTStockDrawMO> mo = std::make_shared<LTStockDrawMO>();

    // Builds the viewport in the order the range needs: margins, pane heights and indicator types
    // are set before calculateMaxAndMin reads the visible bars, since the overlay shown takes part
    // in the price range.
    Viewport(int mainTyp, int viceType, bool flat = false)
    {
        bars = LTStockMO::objsWithList(KLineTest::randomWalk(5, 200));
        if (flat) {
            QVariantList raw;
            // Every price is 1.2, so highest and lowest coincide and the vertical scale has no
            // range to divide by.
            for (int i = 0; i < 200; ++i)
                raw.append(KLineTest::rawBar(1'700'000'000 + i * 60, 1'700'000'060 + i * 60, "1.2", "1.2", "1.2", "1.2"));
            bars = LTStockMO::objsWithList(raw);
        }
        mo->topMargin = kTopMargin;
        mo->setViewHeight(kKLinePainterMainH);
        mo->viceH = kKLinePainterViceH;
        mo->mainTyp = mainTyp;
        mo->viceType = viceType;
        mo->setViewWidth((kKLinePainterSlots - 1) * mo->stockW());
        mo->idx = kKLinePainterIdx;
        // Bars 40 to 139 set the range; the other hundred exist so that the layers have a document
        // wider than the view.
        mo->calculateMaxAndMin(LTStockMOSpan(bars).subspan(size_t(kKLinePainterIdx), size_t(kKLinePainterSlots)));
    }
    // Layers place bar i at i * stockW in the whole document. Translating a painter by minus this
    // distance brings bar 40 to the left edge of the image.
    double scroll() const { return kKLinePainterIdx * mo->stockW(); }
    QSize size() const { return QSize(int(kKLinePainterSlots * mo->stockW()), int(kKLinePainterMainH)); }
};

QImage blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The pixels clearly painted over the white background (faint antialiasing fringes left out).
std::vector<bool> inkOf(const QImage& image)
{
    // Row by row, so pixel (x, y) is at y * width + x. unmatched() and the frame test below rely
    // on that layout.
    std::vector<bool> ink(size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The darkest channel decides, so a pure colour counts as much as black: red (255, 0,
            // 0) gives 255 and is ink, while a pale grey of 200 gives 55 and is not.
            ink[size_t(y * image.width() + x)] = 255 - std::min({qRed(c), qGreen(c), qBlue(c)}) > 64;
        }
    return ink;
}

// How many inked pixels of `a` have no inked pixel of `b` within `reach` points.
int unmatched(const std::vector<bool>& a, const std::vector<bool>& b, int w, int h, int reach)
{
    // The measure runs one way: ink of b with no counterpart in a goes unnoticed, so callers
    // compare in both directions. A reach of 2 searches a square of 5 by 5 pixels, cut off at the
    // image border.
    int misses = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[size_t(y * w + x)]) continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < w && v < h && b[size_t(v * w + u)];
                }
            if (!found) ++misses;
        }
    return misses;
}

// One case of the comparison. A viceType other than 0 puts the layer in the lower, 80-point pane.
// The settings default to a function that does nothing, so the test can call them without a check.
struct Scene {
    const char* name;
    int mainTyp;
    int viceType;
    std::function<std::shared_ptr<LTBaseLineLayer>()> make;
    bool flat = false;
    std::function<void()> settings = [] {};
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

// Returns a factory rather than a layer, because the test needs two independent instances of the
// same class.
template <class Layer>
std::function<std::shared_ptr<LTBaseLineLayer>()> maker()
{
    return [] { return std::make_shared<Layer>(); };
}

class PainterAgreesWithShapes : public ::testing::TestWithParam<Scene> {};

// The same layer painted straight from the viewport and rendered from its shape sublayers puts ink
// in the same places (the painter snaps bars to whole points and draws lines aliased, so a point
// of slack).
TEST_P(PainterAgreesWithShapes, InkLiesWhereTheShapesAre)
{
    const Scene& scene = GetParam();
    // Runs before the viewport and both layers are created, so a switched-off line is off for the
    // two pictures alike.
    scene.settings();
    const Viewport view(scene.mainTyp, scene.viceType, scene.flat);
    const bool sub = scene.viceType != 0;
    const QSize size(view.size().width(), int(sub ? kKLinePainterViceH : kKLinePainterMainH));
    // The frame covers all 200 bars, not just the visible 100. Both painters are translated by the
    // scroll to bring the visible part into the image.
    const QRectF frame(0, 0, double(view.bars.size()) * view.mo->stockW(), size.height());

    // This instance gets a frame but no configData, so its picture can't depend on shape sublayers
    // built beforehand.
    const auto painted = scene.make();
    painted->setFrame(frame);
    QImage direct = blank(size);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&direct);
        painter.translate(-view.scroll(), 0);
        KLinePainter::paint(painter, *view.mo, {painted.get()});
    }

    const auto described = scene.make();
    described->setFrame(frame);
    // Builds the shape sublayers that render() then draws; without this call there would be no
    // description to compare.
    described->configData(view.mo);
    QImage retained = blank(size);
    {
        QPainter painter(&retained);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-view.scroll(), 0);
        described->render(painter);
    }

    const auto a = inkOf(direct), b = inkOf(retained);
    const int inkA = int(std::count(a.begin(), a.end(), true)), inkB = int(std::count(b.begin(), b.end(), true));
    // Both pictures have ink or neither has. A layer that is switched off must vanish from both.
    EXPECT_EQ(inkA == 0, inkB == 0) << "painted " << inkA << ", described " << inkB;
    // One percent may miss, rounded down: 5000 inked pixels allow 50 misses, and fewer than 100
    // allow none.
    EXPECT_LE(unmatched(a, b, size.width(), size.height(), 2), inkA / 100) << "painted but not described";
    EXPECT_LE(unmatched(b, a, size.width(), size.height(), 2), inkB / 100) << "described but not painted";
    // The two pictures are written to the test directory on failure, for comparing them by eye.
    if (HasFailure()) {
        direct.save(TestSupport::testRoot() + "/direct.png");
        retained.save(TestSupport::testRoot() + "/retained.png");
    }
}

// Stores false under the key, to be used from a scene's settings.
void switchOff(const char* key) { DefaultsStore::shared().setValue(key, false); }

// Types 100 to 107 choose an overlay on the price pane and 200 to 209 a sub pane indicator; no
// scene sets both. The flat scenes cover a range of zero height, and the switched-off ones check
// that both ways of drawing obey the same setting.
INSTANTIATE_TEST_SUITE_P(Layers, PainterAgreesWithShapes, ::testing::Values(
    Scene{"candles", 0, 0, maker<LTKLineLayer>()},
    Scene{"ohlcBars", 0, 0, maker<LTBarLineLayer>()},
    Scene{"closeLine", 0, 0, maker<LTCloseLineLayer>()},
    Scene{"flatCandles", 0, 0, maker<LTKLineLayer>(), true},
    Scene{"sar", 103, 0, maker<LTSARLayer>()},
    Scene{"sarSwitchedOff", 103, 0, maker<LTSARLayer>(), false, [] { switchOff("UDK_ENABLE_numSARN"); }},
    Scene{"ma", 100, 0, maker<LTMALayer>()},
    Scene{"maLineHidden", 100, 0, maker<LTMALayer>(), false, [] { switchOff("UDK_ENABLE_MA_N1"); }},
    Scene{"ema", 101, 0, maker<LTEMALayer>()},
    Scene{"emaLineOff", 101, 0, maker<LTEMALayer>(), false, [] { switchOff("UDK_Enable_EMA_N1"); }},
    Scene{"boll", 102, 0, maker<LTBOLLLayer>()},
    Scene{"bbi", 104, 0, maker<LTBBILayer>()},
    Scene{"ene", 105, 0, maker<LTENELayer>()},
    Scene{"cdp", 106, 0, maker<LTCDPLayer>()},
    Scene{"cdpLineHidden", 106, 0, maker<LTCDPLayer>(), false, [] { switchOff("UDK_enable_CDP"); }},
    Scene{"kc", 107, 0, maker<LTKCLayer>()},
    Scene{"flatMa", 100, 0, maker<LTMALayer>(), true},
    Scene{"macd", 0, 200, maker<LTMACDLayer>()},
    Scene{"macdWithoutHistogram", 0, 200, maker<LTMACDLayer>(), false, [] { switchOff("UDK_ENABLE_numMACDN2"); }},
    Scene{"flatMacd", 0, 200, maker<LTMACDLayer>(), true},
    Scene{"kdj", 0, 201, maker<LTKDJLayer>()},
    Scene{"rsi", 0, 202, maker<LTRSILayer>()},
    Scene{"atr", 0, 203, maker<LTATRLayer>()},
    Scene{"cci", 0, 204, maker<LTCCILayer>()},
    Scene{"bias", 0, 205, maker<LTBIASLayer>()},
    Scene{"wr", 0, 206, maker<LTWRLayer>()},
    Scene{"arbr", 0, 207, maker<LTARBRLayer>()},
    Scene{"cr", 0, 208, maker<LTCRLayer>()},
    Scene{"osc", 0, 209, maker<LTOSCLayer>()},
    Scene{"flatOsc", 0, 209, maker<LTOSCLayer>(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KLinePainterEntry, SkipsHiddenAndMissingLayersAndRestoresThePainter)
{
    const Viewport view(0, 0);
    auto candles = std::make_shared<LTKLineLayer>();
    candles->setFrame(QRectF(0, 0, 2000, kKLinePainterMainH));
    candles->setHidden(true);
    QImage image = blank(view.size());
    QPainter painter(&image);
    painter.translate(-view.scroll(), 0);
    // A pen unlike the default, so that a painter left unrestored shows up in the checks below.
    painter.setPen(Qt::blue);
    // The list may hold null entries, which are passed over just like hidden layers.
    KLinePainter::paint(painter, *view.mo, {candles.get(), nullptr});
    // The state is read before painter.end(), after which the painter is no longer active.
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(-view.scroll(), 0));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    const auto ink = inkOf(image);
    EXPECT_EQ(std::count(ink.begin(), ink.end(), true), 0);
}

TEST(KLinePainterEntry, EachLayerPaintsInsideItsOwnFrame)
{
    // A sub-pane layer framed 100 points down paints nothing above that, whatever the painter's origin.
    const Viewport view(0, 202);
    auto rsi = std::make_shared<LTRSILayer>();
    // The painter is shifted sideways but not down, so the 100-point offset has to come from the
    // layer's frame.
    rsi->setFrame(QRectF(0, 100, 2000, kKLinePainterViceH));
    QImage image = blank(QSize(view.size().width(), 100 + int(kKLinePainterViceH)));
    {
        QPainter painter(&image);
        painter.translate(-view.scroll(), 0);
        KLinePainter::paint(painter, *view.mo, {rsi.get()});
    }
    const auto ink = inkOf(image);
    const auto firstInk = std::find(ink.begin(), ink.end(), true);
    // Needed for the next check to mean anything: with no ink at all the index would be the pixel
    // count, which works out as row 180 and would pass as 100 or more.
    ASSERT_NE(firstInk, ink.end());
    EXPECT_GE(int(firstInk - ink.begin()) / image.width(), 100);
}

// A frame set again starts the drawing objects afresh: the earlier ones leave the layer, so the
// shapes attached are only the current pass's.
TEST(ShapeDescription, FramingAgainDropsTheEarlierShapes)
{
    const Viewport view(100, 200);
    const QRectF frame(0, 0, 2000, kKLinePainterMainH);
    LTMALayer ma;
    ma.setFrame(frame);
    ma.configData(view.mo);
    // The count after one pass is the reference. If framing again kept the old shapes, the second
    // pass would add to them and the count would grow.
    const qsizetype attached = ma.sublayers().size();
    ma.setFrame(frame);
    ma.configData(view.mo);
    EXPECT_EQ(ma.sublayers().size(), attached);
    // Compares pointers: each attached shape must be one of the objects the layer holds now, not
    // one left from the first framing.
    for (const auto& sub : ma.sublayers()) EXPECT_TRUE(sub == ma.layer5 || sub == ma.layer10 || sub == ma.layer20
                                                       || sub == ma.layer60 || sub == ma.layer120 || sub == ma.layer250);

    LTMACDLayer macd;
    macd.setFrame(QRectF(0, 0, 2000, kKLinePainterViceH));
    macd.configData(view.mo);
    macd.setFrame(QRectF(0, 0, 2000, kKLinePainterViceH));
    macd.configData(view.mo);
    // One histogram bar for each of the 100 visible slots, and two further sublayers, 102 in all
    // after either pass.
    EXPECT_EQ(macd.MACDLayers.size(), size_t(kKLinePainterSlots));
    EXPECT_EQ(macd.sublayers().size(), qsizetype(kKLinePainterSlots + 2));
}

// What the chart view will do on every tick: paint its panes from the viewport in paintEvent.
class LiveChart : public QWidget {
public:
    Viewport view{102, 200};
    std::shared_ptr<LTKLineLayer> candles = std::make_shared<LTKLineLayer>();
    std::shared_ptr<LTBOLLLayer> boll = std::make_shared<LTBOLLLayer>();
    std::shared_ptr<LTSARLayer> sar = std::make_shared<LTSARLayer>();
    std::shared_ptr<LTMACDLayer> macd = std::make_shared<LTMACDLayer>();
    std::shared_ptr<LTRSILayer> rsi = std::make_shared<LTRSILayer>();

    LiveChart()
    {
        // The Viewport constructor computed the ranges before the second sub pane had a type, so
        // they are computed again once it is set.
        view.mo->viceType2 = 202;
        view.mo->calculateMaxAndMin(LTStockMOSpan(view.bars).subspan(size_t(kKLinePainterIdx), size_t(kKLinePainterSlots)));
        // 300 for the price pane plus twice 80 + 20 for the sub panes with their gaps gives a
        // height of 500.
        resize(view.size().width(), int(kKLinePainterMainH + 2 * (kKLinePainterViceH + 20)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double doc = double(view.bars.size()) * view.mo->stockW();
        // The casts give the list a single element type; the three layers share the price pane's
        // frame.
        for (const auto& layer : {std::static_pointer_cast<LTBaseLineLayer>(candles), std::static_pointer_cast<LTBaseLineLayer>(boll),
                                  std::static_pointer_cast<LTBaseLineLayer>(sar)})
            layer->setFrame(QRectF(0, 0, doc, kKLinePainterMainH));
        // MACD takes 320 to 400 and RSI 420 to 500, which leaves gaps of 20 points above each.
        macd->setFrame(QRectF(0, kKLinePainterMainH + 20, doc, kKLinePainterViceH));
        rsi->setFrame(QRectF(0, kKLinePainterMainH + kKLinePainterViceH + 40, doc, kKLinePainterViceH));
        QPainter painter(this);
        const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
        // The background and the dividers are in widget coordinates and must be drawn before the
        // translation, or they would shift left with the bars. The dividers fall at 310 and 410,
        // in the middle of the gaps.
        painter.fillRect(rect(), theme.White_MainBG());
        for (const double y : {kKLinePainterMainH + 10, kKLinePainterMainH + kKLinePainterViceH + 30})
            painter.fillRect(QRectF(0, y, width(), 0.5), theme.Line_BG());
        painter.translate(-view.scroll(), 0);
        KLinePainter::paint(painter, *view.mo, {candles.get(), boll.get(), sar.get(), macd.get(), rsi.get()});
    }
};

TEST(ChartPicture, PaintedFromTheViewportInTheDayAndNightThemes)
{
    for (const bool day : {true, false}) {
        // Set before the chart is painted, as paintEvent takes its colours from this shared
        // object. The last line of the test returns it to day for the tests that follow.
        DayNightThemeManager::sharedData().setIsDay(day);
        LiveChart chart;
        const QString path = TestSupport::saveScreenshot(&chart, day ? "kline_painter_day" : "kline_painter_night");
        ASSERT_TRUE(QFileInfo::exists(path));
        const QImage shot(path);
        ASSERT_FALSE(shot.isNull());
        const QColor background = DayNightThemeManager::sharedData().White_MainBG();
        // One row through the middle of each pane: 150 in the prices, 360 in MACD and 460 in RSI.
        // A pane that stays empty leaves its row in the background colour. These rows must move
        // with the layout in LiveChart.
        for (const int y : {150, 360, 460}) {
            int painted = 0;
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != background) ++painted;
            EXPECT_GT(painted, 0) << "row " << y;
        }
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
