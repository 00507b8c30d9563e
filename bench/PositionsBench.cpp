// One live pass over N open positions (each recomputed from a quote, then all folded into the account),
// against a plain double loop doing the same arithmetic on the same numbers.
#include "BenchRatio.h"

#include "PositionBook.h"

using qvbench::Book;
using qvbench::makeBook;

static void BM_RecomputePositionsAndAccount(benchmark::State& state)
{
    Book b = makeBook(int(state.range(0)));
    int k = 0;
    const QList<std::shared_ptr<HoldMO>> all(b.holds.begin(), b.holds.end());
    for (auto _ : state) {
        for (const auto& h : b.holds) h->reloadHoldMoWithMo(b.quotes[h->code == u"USDJPY" ? 1 : 0][k]);
        b.account->reloadPLWithHoldMos(all);
        k ^= 1;
        benchmark::DoNotOptimize(b.account->equity);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void BM_DoubleBaseline(benchmark::State& state)
{
    Book b = makeBook(int(state.range(0)));
    const double bids[2][2] = {{1.10123, 1.10131}, {150.123, 150.131}};
    const double spread[2] = {0.0002, 0.02}, pip[2] = {0.0001, 0.01};
    int k = 0;
    for (auto _ : state) {
        double gross = 0, net = 0, margin = 0, overnight = 0;
        for (size_t i = 0; i < b.open.size(); ++i) {
            const int p = b.product[i];
            const double bid = bids[p][k], close = b.sell[i] ? bid + spread[p] : bid;
            const double pips = (b.sell[i] ? b.open[i] - close : close - b.open[i]) / pip[p];
            const double value = p == 1 ? b.lots[i] * 100 / 150.0 : b.lots[i] * 100;
            const double pl = pips * value;
            gross += pl;
            net += pl - b.fee[i] + b.deferred[i];
            margin += 25.0;
            overnight += b.deferred[i];
        }
        k ^= 1;
        const double equity = 10000 + gross + overnight;
        benchmark::DoNotOptimize(equity / margin * 100 + net);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RecomputePositionsAndAccount)->Arg(1000);
BENCHMARK(BM_DoubleBaseline)->Arg(1000);
QV_BENCH_RATIO("BM_RecomputePositionsAndAccount/1000", "BM_DoubleBaseline/1000")
QV_BENCH_MAIN()
