// A redraw of a K-line chart at its smallest zoom: 2,000 visible bars (4,800 points wide), candles
// with an EMA overlay and two sub panes (MACD with its histogram, RSI), built from the viewport and
// painted into an offscreen image, against filling that image once.
#include "BenchRatio.h"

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

#include <random>

namespace {

// The layers read colours and switches from the defaults store: keep it away from the user's.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

constexpr int kVisible = 2000;
constexpr double kMainH = 300, kViceH = 110, kGap = 20;

struct Scene {
    LTStockMOList bars;
    std::shared_ptr<LTStockDrawMO> drawMO = std::make_shared<LTStockDrawMO>();
    QImage image;

    Scene()
    {
        std::mt19937 rng(7);
        std::normal_distribution<double> move(0, 0.0004);
        double price = 1.08543;
        for (int i = 0; i < kVisible + 1000; ++i) {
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
        mo.setViewWidth((kVisible - 1) * mo.stockW());
        mo.setViewHeight(kMainH);
        mo.viceH = kViceH;
        mo.mainTyp = 101;
        mo.viceType = 200;
        mo.viceType2 = 202;
        mo.idx = 1000;
        mo.calculateMaxAndMin(LTStockMOSpan(bars).subspan(size_t(mo.idx), kVisible));
        image = QImage(int(kVisible * mo.stockW()), int(kMainH + 2 * (kViceH + kGap)),
                       QImage::Format_ARGB32_Premultiplied);
    }

    double docWidth() const { return double(bars.size()) * drawMO->stockW(); }

    template <class Layer>
    std::shared_ptr<Layer> make(double height)
    {
        auto layer = std::make_shared<Layer>();
        layer->setFrame(QRectF(0, 0, docWidth(), height));
        layer->configData(drawMO);
        return layer;
    }

    std::vector<std::shared_ptr<CALayer>> build()
    {
        auto candles = make<LTKLineLayer>(kMainH);
        candles->addSublayer(make<LTEMALayer>(kMainH));
        return {candles, make<LTMACDLayer>(kViceH), make<LTRSILayer>(kViceH)};
    }

    void paint(const std::vector<std::shared_ptr<CALayer>>& panes)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scroll = drawMO->idx * drawMO->stockW();
        const double tops[3] = {0, kMainH + kGap, kMainH + kViceH + 2 * kGap};
        for (size_t i = 0; i < panes.size(); ++i) {
            painter.save();
            painter.translate(-scroll, tops[i]);
            panes[i]->render(painter);
            painter.restore();
        }
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void repeated(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void BM_FillImageOnce(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.image.fill(Qt::white);
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

// What a redraw costs: layers made from the viewport, then painted.
void BM_LayerRedraw(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.paint(s.build());
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

void BM_LayerBuildOnly(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) benchmark::DoNotOptimize(s.build());
}

void BM_LayerPaintOnly(benchmark::State& state)
{
    Scene& s = scene();
    const auto panes = s.build();
    for (auto _ : state) {
        s.paint(panes);
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

BENCHMARK(BM_FillImageOnce)->Apply(repeated);
BENCHMARK(BM_LayerRedraw)->Apply(repeated);
BENCHMARK(BM_LayerPaintOnly)->Apply(repeated);
BENCHMARK(BM_LayerBuildOnly)->Apply(repeated);

} // namespace

QV_BENCH_RATIO("BM_LayerRedraw/repeats:5_min", "BM_FillImageOnce/repeats:5_min")
QV_BENCH_RATIO("BM_LayerPaintOnly/repeats:5_min", "BM_FillImageOnce/repeats:5_min")
QV_BENCH_MAIN()
