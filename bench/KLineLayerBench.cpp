// A redraw of a K-line chart: candles with an EMA overlay and two sub panes (MACD with its histogram,
// RSI), painted into an offscreen image straight from the viewport with KLinePainter, as the chart
// view does on every tick, against filling that image once.
//
// Two views at the smallest zoom (a 2.4-point slot): 2,000 visible bars (4,800 points wide) and 300
// (720 points wide), each over a longer history, so that per visible bar the small view shows any
// fixed cost per redraw or any cost of bars outside the view. The retained path (shape sublayers
// built by configData, then rendered) is measured alongside for comparison.
#include "BenchRatio.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTEMALayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <map>
#include <random>

namespace {

// The layers read colours and switches from the defaults store: keep it away from the user's.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

constexpr double kMainH = 300, kViceH = 110, kGap = 20;
constexpr int kHistoryBeforeView = 1000;

struct Panes {
    std::shared_ptr<LTKLineLayer> candles;
    std::shared_ptr<LTEMALayer> ema;
    std::shared_ptr<LTMACDLayer> macd;
    std::shared_ptr<LTRSILayer> rsi;
};

struct Scene {
    LTStockMOList bars;
    std::shared_ptr<LTStockDrawMO> drawMO = std::make_shared<LTStockDrawMO>();
    QImage image;

    explicit Scene(int visible)
    {
        std::mt19937 rng(7);
        std::normal_distribution<double> move(0, 0.0004);
        double price = 1.08543;
        for (int i = 0; i < visible + 2 * kHistoryBeforeView; ++i) {
            auto b = std::make_shared<LTStockMO>();
            b->openPrice = price;
            b->closePrice = price + move(rng);
            b->highestPrice = std::max(b->openPrice, b->closePrice) + std::fabs(move(rng)) / 2;
            b->lowestPrice = std::min(b->openPrice, b->closePrice) - std::fabs(move(rng)) / 2;
            price = b->closePrice;
            bars.push_back(std::move(b));
        }
        LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
        LTStockDrawMO& mo = *drawMO;
        mo.setDynamicMaxStockW(400);
        mo.changeScale(0.3);
        mo.setViewWidth((visible - 1) * mo.stockW());
        mo.setViewHeight(kMainH);
        mo.viceH = kViceH;
        mo.mainTyp = 101;
        mo.viceType = 200;
        mo.viceType2 = 202;
        mo.idx = kHistoryBeforeView;
        mo.calculateMaxAndMin(LTStockMOSpan(bars).subspan(size_t(mo.idx), size_t(visible)));
        image = QImage(int(visible * mo.stockW()), int(kMainH + 2 * (kViceH + kGap)), QImage::Format_ARGB32_Premultiplied);
    }

    double docWidth() const { return double(bars.size()) * drawMO->stockW(); }
    double scroll() const { return drawMO->idx * drawMO->stockW(); }

    // The layers of one redraw, framed over the document's panes (which reads their colours).
    Panes make() const
    {
        auto framed = [&](auto layer, double top, double height) {
            layer->setFrame(QRectF(0, top, docWidth(), height));
            return layer;
        };
        return {framed(std::make_shared<LTKLineLayer>(), 0, kMainH), framed(std::make_shared<LTEMALayer>(), 0, kMainH),
                framed(std::make_shared<LTMACDLayer>(), kMainH + kGap, kViceH),
                framed(std::make_shared<LTRSILayer>(), kMainH + kViceH + 2 * kGap, kViceH)};
    }

    void paint(const Panes& p)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-scroll(), 0);
        KLinePainter::paint(painter, *drawMO, {p.candles.get(), p.ema.get(), p.macd.get(), p.rsi.get()});
    }

    // The retained path: every layer describes its shapes, then the layer tree is rendered.
    void paintRetained(const Panes& p)
    {
        for (const std::shared_ptr<LTBaseLineLayer>& layer :
             std::initializer_list<std::shared_ptr<LTBaseLineLayer>>{p.candles, p.ema, p.macd, p.rsi})
            layer->configData(drawMO);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-scroll(), 0);
        for (const CALayer* layer : std::initializer_list<const CALayer*>{p.candles.get(), p.ema.get(), p.macd.get(), p.rsi.get()})
            layer->render(painter);
    }
};

Scene& scene(int visible)
{
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& s = scenes[visible];
    if (!s) s = std::make_unique<Scene>(visible);
    return *s;
}

void repeatedOnce(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void repeated(benchmark::internal::Benchmark* b)
{
    repeatedOnce(b->Arg(2000)->Arg(300));
}

void BM_FillImageOnce(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    for (auto _ : state) {
        s.image.fill(Qt::white);
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

// What a redraw costs: the layers made and framed, then painted from the viewport.
void BM_LayerRedraw(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    for (auto _ : state) {
        s.paint(s.make());
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

void BM_LayerPaintOnly(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    const Panes panes = s.make();
    for (auto _ : state) {
        s.paint(panes);
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

// The same redraw through the retained shapes (configData, then render).
void BM_RetainedRedraw(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    for (auto _ : state) {
        s.paintRetained(s.make());
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

// Where a 2,000-bar redraw goes: one pane layer painted alone, image fill included (0 candles,
// 1 EMA, 2 MACD, 3 RSI).
void BM_OneLayerPaint(benchmark::State& state)
{
    Scene& s = scene(2000);
    const Panes p = s.make();
    const LTBaseLineLayer* const layers[] = {p.candles.get(), p.ema.get(), p.macd.get(), p.rsi.get()};
    for (auto _ : state) {
        s.image.fill(Qt::white);
        QPainter painter(&s.image);
        painter.translate(-s.scroll(), 0);
        KLinePainter::paint(painter, *s.drawMO, {layers[state.range(0)]});
        painter.end();
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

BENCHMARK(BM_FillImageOnce)->Apply(repeated);
BENCHMARK(BM_LayerRedraw)->Apply(repeated);
BENCHMARK(BM_LayerPaintOnly)->Apply(repeated);
BENCHMARK(BM_RetainedRedraw)->Apply(repeated);
BENCHMARK(BM_OneLayerPaint)->DenseRange(0, 3)->Apply(repeatedOnce);

} // namespace

// Goals: the 2,000-bar redraw within 10 x filling the image; per visible bar, the 300-bar view
// within 2 x of the 2,000-bar one.
QV_BENCH_GOAL("BM_LayerRedraw/2000/repeats:5_min", "BM_FillImageOnce/2000/repeats:5_min", 10)
QV_BENCH_RATIO("BM_LayerPaintOnly/2000/repeats:5_min", "BM_FillImageOnce/2000/repeats:5_min")
QV_BENCH_RATIO("BM_RetainedRedraw/2000/repeats:5_min", "BM_FillImageOnce/2000/repeats:5_min")
QV_BENCH_GOAL_PER("BM_LayerRedraw/300/repeats:5_min", 300, "BM_LayerRedraw/2000/repeats:5_min", 2000, 2)
QV_BENCH_MAIN()
