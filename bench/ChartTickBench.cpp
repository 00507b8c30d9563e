// The work of one live tick in the main window's chart: the merge into the running bar, the
// last-bar indicator update, and the rebuild and paint of the visible slice into the chart's kept
// image, on a view 1,600 points wide at the smallest zoom. Measured over 3,000 and 30,000 loaded
// bars, each against one paint of the same view: the tick must cost the same whatever the history.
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

void BM_PaintOnly(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.cv->renderDocument();
}

} // namespace

BENCHMARK(BM_Tick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintOnly)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

QV_BENCH_RATIO("BM_Tick/3000", "BM_PaintOnly/3000");
QV_BENCH_RATIO("BM_Tick/30000", "BM_PaintOnly/30000");
QV_BENCH_GOAL("BM_Tick/30000", "BM_Tick/3000", 1.2);
QV_BENCH_MAIN();
