// The work of one live tick in the quick tab's chart: the merge into the running bar, the last-bar
// indicator update, the rebuild of the visible slice and its paint offscreen, with 20 open orders of
// the product on the chart. Measured over 3,000 and 30,000 loaded bars, each against one paint of the
// same view: a tick must cost the same whatever the history.
#include "BenchRatio.h"
#include "ChartBenchScene.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/HoldMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "quick/ChartView_Q.h"
#include "quick/QPublicData.h"

#include <QImage>

#include <memory>

namespace {

struct Scene {
    std::unique_ptr<ChartView_Q> cv = std::make_unique<ChartView_Q>();
    std::shared_ptr<QuotationMO> quote = std::make_shared<QuotationMO>();
    QImage image{1200, 500, QImage::Format_ARGB32_Premultiplied};
    qint64 tickSec = 0;

    explicit Scene(int count)
    {
        // The order marks are drawn for a logged-in user only.
        NSUserDefaults_LT::lt_setObj(QStringLiteral("bench-user"), QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        QPublicData& hub = QPublicData::sharedData();
        hub.save_QDInfo({{"period", "sec1,min1"}});
        const LTStockMOList bars = chartbench::minuteBars(count);
        const double price = bars.back()->closePrice;
        const qint64 start = chartbench::firstBarSec(count);
        auto mo = std::make_shared<ProductMO>();
        mo->contract = QStringLiteral("EURUSD");
        mo->excode = QStringLiteral("QORVEX");
        mo->sell = QStringLiteral("1.08540");
        hub.holds_Q.clear();
        for (int i = 0; i < 20; ++i) {
            auto h = std::make_shared<HoldMO>();
            h->ID = QString::number(i);
            h->contract = mo->contract;
            h->buyType = i % 2 ? 1 : 2;
            h->createPrice = QString::number(price + (i - 10) * 0.0001, 'f', 5);
            h->stopProfitPrice = QString::number(price + 0.002, 'f', 5);
            h->stopLossPrice = QString::number(price - 0.002, 'f', 5);
            h->createTime = QString::number((start + (count - 1 - i) * 60) * 1000);
            hub.holds_Q << h;
        }
        cv->configFrame(QRectF(0, 0, 1200, 500));
        cv->installBars(mo, 1, bars);
        quote->code = mo->contract;
        quote->excode = mo->excode;
        tickSec = bars.back()->timeSec + 1;
    }
};

void BM_QuickTick(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        chartbench::nextTick(*scene.quote, scene.tickSec, i);
        scene.cv->socketReceiveData(scene.quote);
        scene.cv->render(&scene.image);
    }
}

void BM_QuickPaintOnly(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.cv->render(&scene.image);
}

} // namespace

BENCHMARK(BM_QuickTick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickPaintOnly)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

QV_BENCH_RATIO("BM_QuickTick/3000", "BM_QuickPaintOnly/3000");
QV_BENCH_RATIO("BM_QuickTick/30000", "BM_QuickPaintOnly/30000");
QV_BENCH_GOAL("BM_QuickTick/30000", "BM_QuickTick/3000", 1.2);
QV_BENCH_MAIN();
