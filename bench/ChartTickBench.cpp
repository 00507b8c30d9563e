// The work of one live tick in the main window's chart: the merge into the running bar, the
// last-bar indicator update, and the rebuild and paint of the visible slice into the chart's kept
// image, on a view 1,600 points wide at the smallest zoom. Measured over 3,000 and 30,000 loaded
// bars, each against one paint of the same view: the tick must cost the same whatever the history.
#include "BenchRatio.h"

#include "chart/kline/LTStockMO.h"
#include "chart/view/LTChartView.h"
#include "model/QuotationMO.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// The chart reads its switches and indicator settings from the defaults store: keep it away from the user's.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

struct Scene {
    std::unique_ptr<LTChartView> cv = std::make_unique<LTChartView>(0);
    std::shared_ptr<QuotationMO> quote = std::make_shared<QuotationMO>();
    qint64 tickSec = 0;

    explicit Scene(int count)
    {
        LTStockMOList bars;
        double price = 1.0854;
        const qint64 start = 1'700'000'000 - qint64(count) * 60;
        for (int i = 0; i < count; ++i) {
            auto b = std::make_shared<LTStockMO>();
            const double move = ((i * 7919) % 13 - 6) * 0.00015;
            b->openPrice = price;
            b->closePrice = price + move;
            b->highestPrice = std::max(b->openPrice, b->closePrice) + 0.0002;
            b->lowestPrice = std::min(b->openPrice, b->closePrice) - 0.0002;
            b->sell = QString::number(b->closePrice, 'f', 5);
            b->timeSec = start + i * 60;
            b->entimeSec = b->timeSec + 60;
            price = b->closePrice;
            bars.push_back(std::move(b));
        }
        LTStockMO::updateIndicatorsWithList(bars);
        cv->changeNumberType(2);
        cv->configFrame(QRectF(0, 0, 1600, 500));
        auto mo = std::make_shared<QuotationMO>();
        mo->code = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = QStringLiteral("1.08540");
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
        scene.quote->sell = (++i & 1) ? QStringLiteral("1.08561") : QStringLiteral("1.08523");
        scene.quote->updatetime = QString::number(scene.tickSec * 1000 + (i % 900));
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
