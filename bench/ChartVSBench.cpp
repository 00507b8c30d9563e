// The work of one live tick in the compare window: the same quote reaches three 750 x 180 pane
// charts, and each merges it into its running bar, updates the last bar's indicators, rebuilds its
// visible slice and paints offscreen. Measured over 300 and 3,000 loaded bars against one paint of
// one pane: grid lines and time labels are made for the visible bars only, so the tick must cost
// the same whatever the history.
#include "BenchRatio.h"

#include "chart/kline/LTStockMO.h"
#include "chart/windows/LTChartViewVS.h"
#include "model/QuotationMO.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

// The charts read their switches and indicator settings from the defaults store: keep it away from the user's.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

struct Scene {
    std::array<std::unique_ptr<LTChartViewVS>, 3> panes;
    std::shared_ptr<QuotationMO> quote = std::make_shared<QuotationMO>();
    QImage image{750, 180, QImage::Format_RGB32};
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
        auto mo = std::make_shared<QuotationMO>();
        mo->code = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = QStringLiteral("1.08540");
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
        scene.quote->sell = (++i & 1) ? QStringLiteral("1.08561") : QStringLiteral("1.08523");
        scene.quote->updatetime = QString::number(scene.tickSec * 1000 + (i % 900));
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
