// Taking in one page of the message centre's market list: page 50 (the list grows to 1,000 messages
// of mixed lengths) against page 1, per new row. Heights are measured once per record as it comes, so
// a late page costs about what the first one does.
#include "BenchRatio.h"

#include "alerts/MsgViews.h"
#include "ui/LTTableView.h"

#include <QVariantList>

#include <memory>

namespace {

QVariantList page(int pageNo)
{
    QVariantList out;
    for (int i = 0; i < 20; ++i) {
        const int n = (pageNo - 1) * 20 + i;
        // Lengths from one line to several wrapped lines.
        const QString content = QStringLiteral("EURUSD moved %1 points. ").arg(n).repeated(1 + n % 9);
        out.append(QVariantMap{{"id", QString::number(n)}, {"content", content}, {"createTime", 1765000000 - n * 60}});
    }
    return out;
}

MsgViewMarket& view()
{
    // Made once and kept to the end: widgets must not outlive the application object.
    static MsgViewMarket* v = new MsgViewMarket(QRectF(0, 0, 558, 456));
    return *v;
}

void takePage(benchmark::State& state, int pageNo)
{
    const QVariantList first = page(1), wanted = page(pageNo);
    for (auto _ : state) {
        state.PauseTiming();
        // The pages before the measured one are already in the list.
        view().configDatas(first, 1);
        for (int p = 2; p < pageNo; ++p) view().configDatas(page(p), p);
        state.ResumeTiming();
        if (pageNo > 1) view().configDatas(wanted, pageNo);
        else view().configDatas(first, 1);
        view().tableView()->reloadData();
    }
}
} // namespace

static void BM_MarketPage50(benchmark::State& state) { takePage(state, 50); }
static void BM_MarketPage1(benchmark::State& state) { takePage(state, 1); }

BENCHMARK(BM_MarketPage50)->Iterations(20);
BENCHMARK(BM_MarketPage1)->Iterations(20);
QV_BENCH_GOAL("BM_MarketPage50/iterations:20", "BM_MarketPage1/iterations:20", 1.5);
QV_BENCH_MAIN();
