// One live pass over N open positions (each recomputed from a quote, then all folded into the account),
// against a plain double loop doing the same arithmetic on the same numbers. The account's first
// pass reads every position's dictionary to build its sums, once per account; it runs before the
// timing, so that the cost per position compares live passes at both book sizes.
#include "BenchRatio.h"

#include "PositionBook.h"

using qvbench::Book;
using qvbench::makeBook;

static void BM_RecomputePositionsAndAccount(benchmark::State& state)
{
    Book b = makeBook(int(state.range(0)));
    int k = 0;
    const QList<std::shared_ptr<HoldMO>> all(b.holds.begin(), b.holds.end());
    const auto pass = [&] {
        for (const auto& h : b.holds) h->reloadHoldMoWithMo(b.quotes[h->code == u"USDJPY" ? 1 : 0][k]);
        b.account->reloadPLWithHoldMos(all);
        k ^= 1;
    };
    pass();
    for (auto _ : state) {
        pass();
        benchmark::DoNotOptimize(b.account->equity);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void BM_DoubleBaseline(benchmark::State& state)
{
    Book b = makeBook(int(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        const qvbench::PlainTotals t = qvbench::plainPass(b, k);
        k ^= 1;
        const double equity = 10000 + t.gross + t.overnight;
        benchmark::DoNotOptimize(equity / t.margin * 100 + t.net);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RecomputePositionsAndAccount)->Arg(1000)->Arg(10000);
BENCHMARK(BM_DoubleBaseline)->Arg(1000);
// Goals: a pass over 1,000 positions within 500 x the plain loop, and a position costing the same
// (within 1.2 x) in a book of 10,000.
QV_BENCH_GOAL("BM_RecomputePositionsAndAccount/1000", "BM_DoubleBaseline/1000", 500)
QV_BENCH_GOAL_PER("BM_RecomputePositionsAndAccount/10000", 10000, "BM_RecomputePositionsAndAccount/1000", 1000, 1.2)
QV_BENCH_MAIN()
