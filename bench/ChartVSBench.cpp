// The work of one live tick in the compare window: the same quote reaches three 750 x 180 pane
// charts, and each merges it into its running bar, updates the last bar's indicators, rebuilds its
// visible slice and paints offscreen. Measured over 300 and 3,000 loaded bars against one paint of
// one pane: grid lines and time labels are made for the visible bars only, so the tick must cost
// the same whatever the history.
#include "BenchRatio.h"
#include "ChartBenchScene.h"

#include "chart/kline/LTStockMO.h"
#include "chart/windows/LTChartViewVS.h"
#include "model/QuotationMO.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <memory>

namespace {

struct Scene {
    std::array<std::unique_ptr<LTChartViewVS>, 3> panes;
    std::shared_ptr<QuotationMO> quote = std::make_shared<QuotationMO>();
    QImage image{750, 180, QImage::Format_RGB32};
    qint64 tickSec = 0;

    explicit Scene(int count)
    {
        const LTStockMOList bars = chartbench::minuteBars(count);
        const std::shared_ptr<QuotationMO> mo = chartbench::eurusd();
        for (auto& pane : panes) {
            pane = std::make_unique<LTChartViewVS>();
            pane->configFrame(QRectF(0, 0, 750, 180));
            pane->mo = mo;
            pane->onlyKey = mo->onlyKey();
            pane->showing = true;
            pane->kLineTypeIdx = 0;
            pane->configDatas(bars);
        }
        *quote = *mo;
        tickSec = bars.back()->timeSec + 1;
    }

    void paint(LTChartViewVS& pane)
    {
        QPainter p(&image);
        pane.render(&p);
    }
};

void BM_Tick(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        chartbench::nextTick(*scene.quote, scene.tickSec, i);
        for (auto& pane : scene.panes) {
            pane->socketReceiveData(scene.quote);
            scene.paint(*pane);
        }
    }
}

void BM_PanePaint(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.paint(*scene.panes[0]);
}

} // namespace

BENCHMARK(BM_Tick)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanePaint)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

QV_BENCH_RATIO("BM_Tick/300", "BM_PanePaint/300");
QV_BENCH_RATIO("BM_Tick/3000", "BM_PanePaint/3000");
QV_BENCH_GOAL("BM_Tick/3000", "BM_Tick/300", 1.2);
QV_BENCH_MAIN();
