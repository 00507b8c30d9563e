// The drawing canvas on a 1,600 × 700 plot over 2,000 bars (200 in view) with 50 and with 500
// drawings of every type: a press that hits nothing, and one drag step of a selected segment
// (the drag, the layout pass and the paint into an offscreen image).
//
// Goals: see the ratios at the end.
#include "BenchRatio.h"

#include "chart/drawing/DrawLineSubView.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockMO.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 700;
constexpr int kBars = 2000;
constexpr qint64 kFirst = 1'700'000'000;

struct Scene {
    LTStockMOList bars;
    LTStockDrawMO viewport;
    std::unique_ptr<DrawLineView> canvas;
    QImage image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
    QPointF press;     // on the dragged segment, which no other drawing covers
    QPointF nowhere;   // hits nothing
    DrawLineMoPtr dragged;
    DrawLineMo placed{DrawLineMo::Stored{}};
};

// Drawings of every type in the upper part of the plot with gentle slopes; the dragged segment
// alone in the lower part.
Scene* sceneOf(int drawings)
{
    // Kept to the end of the process: canvases must not outlive the application object's teardown.
    static auto* scenes = new std::map<int, std::unique_ptr<Scene>>;
    auto& s = (*scenes)[drawings];
    if (s) return s.get();
    s = std::make_unique<Scene>();
    for (int i = 0; i < kBars; ++i) {
        auto b = std::make_shared<LTStockMO>();
        b->timeSec = kFirst + qint64(i) * 60;
        b->openPrice = b->closePrice = 1.1;
        s->bars.push_back(b);
    }
    s->viewport.setViewWidth(kWidth);
    s->viewport.setViewHeight(kHeight);
    s->viewport.currentDisplayList.assign(s->bars.end() - 200, s->bars.end());
    s->viewport.highest = 1.2;
    s->viewport.onePxPerPrice = 0.0002;
    s->canvas = std::make_unique<DrawLineView>();
    s->canvas->setFrame(QRectF(0, 0, kWidth, kHeight));
    s->canvas->setTimeSpc(60);
    s->canvas->setDrawMO(&s->viewport);

    std::mt19937 rng(7);
    std::uniform_int_distribution<int> barIn(0, 170);
    std::uniform_real_distribution<double> yIn(20, 280);
    const uint types[] = {10, 12, 23, 31, 35, 36, 60, 61, 62, 64, 65, 67, 100, 101};
    auto timeOf = [&](int bar) { return double(s->viewport.currentDisplayList[size_t(bar)]->timeSec); };
    auto priceAt = [&](double y) { return s->viewport.highest - y * s->viewport.onePxPerPrice; };
    DrawLineMoList list;
    auto dragged = std::make_shared<DrawLineMo>(QColor(0xf0, 0x90, 0x20), 1);
    dragged->drawType = 31;
    dragged->startTime = timeOf(20);
    dragged->startPrice = priceAt(520);
    dragged->endTime = timeOf(60);
    dragged->endPrice = priceAt(560);
    list.append(dragged);
    s->dragged = dragged;
    s->placed = *dragged;
    for (int i = 1; i < drawings; ++i) {
        auto mo = std::make_shared<DrawLineMo>(QColor(0x30, 0x80, 0xf0), 1 + i % 3);
        mo->drawType = types[i % std::size(types)];
        mo->lineType = uint(i % 3);
        const int a = barIn(rng);
        const double y = yIn(rng);
        mo->startTime = timeOf(a);
        mo->startPrice = priceAt(y);
        mo->endTime = timeOf(std::min(a + 12, 199));
        mo->endPrice = priceAt(y + (i % 2 ? 8 : -8));
        if (mo->drawType == 12) {
            mo->midTime = timeOf(std::min(a + 6, 199));
            mo->midPrice = priceAt(y + 4);
        }
        if (mo->drawType == 23) mo->text = QStringLiteral("note %1").arg(i);
        if (mo->isNewDrawType()) {
            const int n = DrawLineView::endNeedPointNum(mo->drawType);
            for (int k = 0; k < n; ++k)
                mo->tpDatas.append(QVariantMap{{QStringLiteral("t"), timeOf(std::min(a + 3 * k, 199))},
                                               {QStringLiteral("p"), priceAt(y + (k % 2 ? 20 : 0))}});
        }
        list.append(mo);
    }
    s->canvas->setDrawInfos(list);
    s->canvas->layoutDrawings();
    const DrawLineSubView* view = s->canvas->subViewForID(dragged->ID);
    s->press = (view->pointsArr.first() + view->pointsArr.last()) / 2;
    s->nowhere = QPointF(kWidth - 10, kHeight - 10);
    if (s->canvas->isEditLayerWithPoint(s->nowhere) || !s->canvas->isEditLayerWithPoint(s->press)) std::abort();
    return s.get();
}

void BM_PressOnNothing(benchmark::State& state)
{
    Scene* s = sceneOf(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(s->canvas->isEditLayerWithPoint(s->nowhere));
}

void BM_DragStep(benchmark::State& state)
{
    Scene* s = sceneOf(int(state.range(0)));
    // Each run starts from the segment as placed: the benchmark calls this function more than once.
    *s->dragged = s->placed;
    s->canvas->setNeedsLayout();
    if (!s->canvas->isEditLayerWithPoint(s->press)) std::abort();
    int step = 0;
    for (auto _ : state) {
        s->canvas->drawWithEditPoint(s->press + QPointF((step++ % 40) - 20, 0));
        s->image.fill(Qt::transparent);
        QPainter p(&s->image);
        s->canvas->paint(p);
    }
}

void repeated(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}
BENCHMARK(BM_PressOnNothing)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond)->Apply(repeated);
BENCHMARK(BM_DragStep)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond)->Apply(repeated);

} // namespace

// Goals: the drag step over 500 drawings within 12 x the one over 50; a press on nothing over 500
// drawings under 1/20 of that drag step.
QV_BENCH_GOAL("BM_DragStep/500/repeats:5_min", "BM_DragStep/50/repeats:5_min", 12)
QV_BENCH_GOAL("BM_PressOnNothing/500/repeats:5_min", "BM_DragStep/500/repeats:5_min", 0.05)
QV_BENCH_MAIN()
