// The work of one live tick in the main window's chart: the merge into the running bar, the
// last-bar indicator update, and the rebuild and paint of the visible slice into the chart's kept
// image, on a view 1,600 points wide at the smallest zoom. Measured over 3,000 and 30,000 loaded
// bars, each against one paint of the same view: the tick must cost the same whatever the history.
//
// BM_Tick runs the redraw as a whole render (reloadKLine, what any other change does); BM_StripTick
// runs it as the redraw timer does (redrawTicks), with the quiet ticks of an idle market: they move
// only the newest bar's close inside its range and leave every pane's range as it was, so only the
// strip under the last two bars is painted again. Its goal is against the whole render of the same view, measured in the same run.
#include "BenchRatio.h"
#include "ChartBenchScene.h"

#include "chart/kline/LTStockMO.h"
#include "chart/view/LTChartView.h"
#include "model/QuotationMO.h"

#include <memory>

namespace {

struct Scene {
    std::unique_ptr<LTChartView> cv = std::make_unique<LTChartView>(0);
    std::shared_ptr<QuotationMO> quote = std::make_shared<QuotationMO>();
    qint64 tickSec = 0;

    explicit Scene(int count)
    {
        const LTStockMOList bars = chartbench::minuteBars(count);
        cv->changeNumberType(2);
        cv->configFrame(QRectF(0, 0, 1600, 500));
        const std::shared_ptr<QuotationMO> mo = chartbench::eurusd();
        cv->mo = mo;
        cv->onlyKey = mo->onlyKey();
        cv->lastChartCode = mo->code;
        cv->configDatas(bars);
        cv->configStockRate(0.3);
        *quote = *mo;
        tickSec = bars.back()->timeSec + 1;
    }
};

void BM_Tick(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        chartbench::nextTick(*scene.quote, scene.tickSec, i);
        scene.cv->socketReceiveData(scene.quote);
        scene.cv->reloadKLine();  // the coalesced redraw, run at once
    }
}

// The next of a run of quiet ticks: the price a tenth of a pip either side of the running bar's
// close, as between two moves of an idle market, the time moving within the bar.
void quietTick(QuotationMO& quote, qint64 tickSec, double close, int& i)
{
    quote.sell = QString::number(close + ((++i & 1) ? 0.00001 : -0.00001), 'f', 5);
    quote.updatetime = QString::number(tickSec * 1000 + (i % 900));
}

void BM_StripTick(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    const double close = scene.cv->list.back()->closePrice;
    int i = 0;
    // The first two ticks set the running bar's high and low; from there the frame stays as it is.
    for (int k = 0; k < 2; ++k) {
        quietTick(*scene.quote, scene.tickSec, close, i);
        scene.cv->socketReceiveData(scene.quote);
        scene.cv->redrawTicks();
    }
    const int strips = scene.cv->stripRenderCount();
    for (auto _ : state) {
        quietTick(*scene.quote, scene.tickSec, close, i);
        scene.cv->socketReceiveData(scene.quote);
        scene.cv->redrawTicks();  // the coalesced redraw, run at once
    }
    if (scene.cv->stripRenderCount() - strips != int(state.iterations()))
        state.SkipWithError("a tick painted the whole document");
}

void BM_PaintOnly(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.cv->renderDocument();
}

} // namespace

BENCHMARK(BM_Tick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StripTick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintOnly)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

QV_BENCH_RATIO("BM_Tick/3000", "BM_PaintOnly/3000");
QV_BENCH_RATIO("BM_Tick/30000", "BM_PaintOnly/30000");
QV_BENCH_GOAL("BM_Tick/30000", "BM_Tick/3000", 1.2);
QV_BENCH_RATIO("BM_StripTick/30000", "BM_Tick/30000");
// A tick of an unchanged frame, merge and indicators included, costs at most half a whole render.
QV_BENCH_GOAL("BM_StripTick/3000", "BM_PaintOnly/3000", 0.5);
QV_BENCH_GOAL("BM_StripTick/30000", "BM_PaintOnly/30000", 0.5);
QV_BENCH_GOAL("BM_StripTick/30000", "BM_StripTick/3000", 1.2);
QV_BENCH_MAIN();
