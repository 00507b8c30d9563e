// The K-line indicator engine: the full pass over 100,000 bars against one plain loop summing their
// closes and against the same indicators as plain loops over arrays (PlainIndicators.h), and the
// last-bar update after a tick at 1,000 and at 100,000 bars.
//
// Goals: see the ratios at the end.
#include "BenchRatio.h"
#include "PlainIndicators.h"

#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

LTStockMOList makeBars(int count)
{
    std::mt19937 rng(42);
    std::normal_distribution<double> move(0, 0.0004);
    LTStockMOList bars;
    bars.reserve(size_t(count));
    double price = 1.08543;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        b->openPrice = price;
        b->closePrice = price + move(rng);
        b->highestPrice = std::max(b->openPrice, b->closePrice) + std::fabs(move(rng)) / 2;
        b->lowestPrice = std::min(b->openPrice, b->closePrice) - std::fabs(move(rng)) / 2;
        b->timeSec = 1'700'000'000 + qint64(i) * 60;
        b->entimeSec = b->timeSec + 60;
        price = b->closePrice;
        bars.push_back(std::move(b));
    }
    return bars;
}

LTStockMOList& barsOf(int count)
{
    static std::map<int, LTStockMOList> lists;
    auto it = lists.find(count);
    if (it == lists.end()) {
        it = lists.emplace(count, makeBars(count)).first;
        LTStockMO::updateIndicatorsWithList(it->second, LTStockParams{});
    }
    return it->second;
}

void BM_CloseSumBaseline(benchmark::State& state)
{
    const LTStockMOList& bars = barsOf(int(state.range(0)));
    for (auto _ : state) {
        double sum = 0;
        for (const auto& b : bars) sum += b->closePrice;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FullPass(benchmark::State& state)
{
    LTStockMOList& bars = barsOf(int(state.range(0)));
    const LTStockParams params;
    for (auto _ : state) {
        LTStockMO::updateIndicatorsWithList(bars, params);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the full pass cannot do without, on the same bars: read each bar's close and write every value
// of the bar (88 slots, 704 bytes) as the pass writes them, two slots at a time and past the caches,
// with nothing computed. The floor of the full pass against the close sum, for reading its goal.
void BM_ValuesWriteFloor(benchmark::State& state)
{
    LTStockMOList& bars = barsOf(int(state.range(0)));
    constexpr int kSlots = int(sizeof(LTStockValues) / sizeof(double));
    alignas(16) double row[kSlots] = {};
    for (auto _ : state) {
        double sum = 0;
        for (const auto& b : bars) {
            sum += b->closePrice;
            row[6] = sum;
            double* to = reinterpret_cast<double*>(static_cast<LTStockValues*>(b.get()));
#if defined(__SSE2__)
            if (!(reinterpret_cast<std::uintptr_t>(to) & 15)) {
                for (int s = 0; s < kSlots; s += 2) _mm_stream_pd(to + s, _mm_load_pd(row + s));
                continue;
            }
#endif
            std::memcpy(to, row, sizeof row);
        }
#if defined(__SSE2__)
        _mm_sfence();
#endif
        benchmark::ClobberMemory();
    }
    // The values it wrote are not the pass's: the pass puts them back.
    LTStockMO::updateIndicatorsWithList(bars, LTStockParams{});
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The bars' prices as arrays, and whether the plain loops give every value of the chart's pass.
struct PlainRun {
    plainind::Inputs in;
    plainind::Outputs out;
    bool sameAsChart = true;
};

PlainRun plainRunOf(int count)
{
    const LTStockMOList& bars = barsOf(count);
    PlainRun run{{}, plainind::Outputs(size_t(count))};
    for (const auto& b : bars) {
        run.in.o.push_back(b->openPrice);
        run.in.h.push_back(b->highestPrice);
        run.in.l.push_back(b->lowestPrice);
        run.in.c.push_back(b->closePrice);
    }
    plainind::pass(run.in, LTStockParams{}, run.out);
    const auto fields = LTStockValues::doubleFields();
    const std::vector<plainind::Array*> arrays = run.out.all();
    for (size_t i = 0; i < bars.size(); ++i) {
        for (size_t f = 0; f < fields.size(); ++f)
            if (std::bit_cast<std::uint64_t>((*bars[i]).*fields[f].second) != std::bit_cast<std::uint64_t>((*arrays[f])[i]))
                run.sameAsChart = false;
        if (bars[i]->SAR_Lasttrend != bool(run.out.rising[i])) run.sameAsChart = false;
    }
    return run;
}

// The same indicators, one plain loop each over contiguous arrays, into arrays of their own.
void BM_PlainLoopsBaseline(benchmark::State& state)
{
    PlainRun run = plainRunOf(int(state.range(0)));
    if (!run.sameAsChart) {
        state.SkipWithError("the plain loops do not give the chart's values");
        return;
    }
    const LTStockParams params;
    for (auto _ : state) {
        plainind::pass(run.in, params, run.out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One tick on the running bar: the caller replaces the last bar's close and recomputes it in place.
void BM_LastBarUpdate(benchmark::State& state)
{
    LTStockMOList& bars = barsOf(int(state.range(0)));
    const LTStockParams params;
    const std::shared_ptr<LTStockMO> last = bars.back();
    const double base = last->closePrice;
    int tick = 0;
    for (auto _ : state) {
        last->closePrice = base + 0.00001 * (tick++ & 15);
        last->highestPrice = std::max(last->highestPrice, last->closePrice);
        LTStockMO::calculateLastObjValue(last, bars, params);
        benchmark::ClobberMemory();
    }
}

// Repetitions, and the fastest of them in the ratios, keep the ratios steady on a busy machine.
void repeated(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}
BENCHMARK(BM_CloseSumBaseline)->Arg(100000)->Unit(benchmark::kMicrosecond)->Apply(repeated);
BENCHMARK(BM_PlainLoopsBaseline)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(repeated);
BENCHMARK(BM_FullPass)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(repeated);
BENCHMARK(BM_ValuesWriteFloor)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(repeated);
BENCHMARK(BM_LastBarUpdate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Apply(repeated);

} // namespace

// Goals: the full pass within the time of the plain loops of the same formulas; the last-bar update
// the same at both lengths and under 1/1,000 of the full pass at 100,000 bars. The full pass against
// one close loop is printed for scale only: eighteen indicators' blocks against a single loop.
QV_BENCH_RATIO("BM_FullPass/100000/repeats:5_min", "BM_CloseSumBaseline/100000/repeats:5_min")
QV_BENCH_GOAL("BM_FullPass/100000/repeats:5_min", "BM_PlainLoopsBaseline/100000/repeats:5_min", 1.0)
QV_BENCH_RATIO("BM_LastBarUpdate/100000/repeats:5_min", "BM_LastBarUpdate/1000/repeats:5_min")
QV_BENCH_GOAL("BM_LastBarUpdate/100000/repeats:5_min", "BM_FullPass/100000/repeats:5_min", 0.001)
// For reading the first goal: what reading the closes and writing the bars' values alone takes
// against the close sum, and the full pass against that.
QV_BENCH_RATIO("BM_ValuesWriteFloor/100000/repeats:5_min", "BM_CloseSumBaseline/100000/repeats:5_min")
QV_BENCH_RATIO("BM_FullPass/100000/repeats:5_min", "BM_ValuesWriteFloor/100000/repeats:5_min")
QV_BENCH_MAIN()
