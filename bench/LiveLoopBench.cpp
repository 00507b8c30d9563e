// One pass of the hub's live profit loop over N positions with buffered quotes (look-up by quote
// key, recompute, fold into the account, two notifications), against a plain loop doing the same
// arithmetic on the same numbers. The pass must grow linearly: compare the ratios at 50, 200 and
// 1,000 positions, and the pass at 1,000 against the pass at 50 (20 for linear growth).
#include "BenchRatio.h"
#include "PositionBook.h"

#include "platform/NotificationCenter.h"

namespace {

void loadHub(qvbench::Book& b, int k)
{
    LTPublicData& hub = LTPublicData::sharedData();
    hub.holds = QList<std::shared_ptr<HoldMO>>(b.holds.begin(), b.holds.end());
    hub.accountInfo = b.account;
    hub.holdPmoCache.clear();
    for (auto& pair : b.quotes) {
        auto q = std::make_shared<QuotationMO>(pair[k]);
        hub.holdPmoCache.insert(q->onlyKey(), q);
    }
}

} // namespace

static void BM_LiveLoopPass(benchmark::State& state)
{
    qvbench::Book b = qvbench::makeBook(int(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadHub(b, k);
        state.ResumeTiming();
        LTPublicData::sharedData().reloadAllHold();
        k ^= 1;
        benchmark::DoNotOptimize(b.account->equity);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void BM_PlainLoop(benchmark::State& state)
{
    qvbench::Book b = qvbench::makeBook(int(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        const qvbench::PlainTotals t = qvbench::plainPass(b, k);
        k ^= 1;
        benchmark::DoNotOptimize(10000 + t.gross + t.overnight + t.net / t.margin);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_LiveLoopPass)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK(BM_PlainLoop)->Arg(50)->Arg(200)->Arg(1000);
QV_BENCH_RATIO("BM_LiveLoopPass/50", "BM_PlainLoop/50")
QV_BENCH_RATIO("BM_LiveLoopPass/200", "BM_PlainLoop/200")
QV_BENCH_RATIO("BM_LiveLoopPass/1000", "BM_PlainLoop/1000")
// The live pass is linear: its cost per position grows at most 1.2 times from 50 to 1,000 positions.
QV_BENCH_GOAL_PER("BM_LiveLoopPass/1000", 1000, "BM_LiveLoopPass/50", 50, 1.2)
QV_BENCH_MAIN()
