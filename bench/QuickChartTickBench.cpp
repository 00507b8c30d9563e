// The work of one live tick in the quick tab's chart: the merge into the running bar, the last-bar
// indicator update, the rebuild of the visible slice and its paint offscreen, with 20 open orders of
// the product on the chart. Measured over 3,000 and 30,000 loaded bars, each against one paint of the
// same view: a tick must cost the same whatever the history.
#include "BenchRatio.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/HoldMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "quick/ChartView_Q.h"
#include "quick/QPublicData.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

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
        scene.quote->sell = (++i & 1) ? QStringLiteral("1.08561") : QStringLiteral("1.08523");
        scene.quote->updatetime = QString::number(scene.tickSec * 1000 + (i % 900));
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
