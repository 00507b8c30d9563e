// Exact decimal add, multiply and round over 1,000 prices and lots, against double arithmetic on
// the same numbers; the text path is what the models call on server texts.
#include "BenchRatio.h"

#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr.h"

#include <cmath>
#include <random>
#include <vector>

namespace {
struct Inputs {
    std::vector<QString> priceTexts, lotTexts;
    std::vector<Decimal> prices, lots;
    std::vector<double> priceDoubles, lotDoubles;
};

const Inputs& inputs()
{
    static const Inputs in = [] {
        Inputs r;
        std::mt19937 gen(42);
        std::uniform_int_distribution<int> price(50000, 250000), lot(1, 500);
        for (int i = 0; i < 1000; ++i) {
            const QString p = QString::number(price(gen) / 100000.0, 'f', 5);
            const QString l = QString::number(lot(gen) / 100.0, 'f', 2);
            r.priceTexts.push_back(p);
            r.lotTexts.push_back(l);
            r.prices.push_back(Decimal::fromString(p));
            r.lots.push_back(Decimal::fromString(l));
            r.priceDoubles.push_back(p.toDouble());
            r.lotDoubles.push_back(l.toDouble());
        }
        return r;
    }();
    return in;
}
} // namespace

static void BM_DecimalAddMulRound(benchmark::State& state)
{
    const Inputs& in = inputs();
    for (auto _ : state) {
        Decimal sum;
        for (size_t i = 0; i < in.prices.size(); ++i)
            sum = (sum + in.prices[i] * in.lots[i]).rounded(2, Decimal::RoundingMode::Plain);
        benchmark::DoNotOptimize(sum);
    }
}

static void BM_DecimalTextAddMulRound(benchmark::State& state)
{
    const Inputs& in = inputs();
    for (auto _ : state) {
        QString sum = QStringLiteral("0");
        for (size_t i = 0; i < in.priceTexts.size(); ++i)
            sum = NSString_LTABStr::fmtStr_round_s2(
                NSString_LTABStr::wq_decimalAdd(sum, NSString_LTABStr::wq_decimalMul(in.priceTexts[i], in.lotTexts[i])));
        benchmark::DoNotOptimize(sum);
    }
}

static void BM_DoubleAddMulRound(benchmark::State& state)
{
    const Inputs& in = inputs();
    for (auto _ : state) {
        double sum = 0;
        for (size_t i = 0; i < in.priceDoubles.size(); ++i)
            sum = std::round((sum + in.priceDoubles[i] * in.lotDoubles[i]) * 100.0) / 100.0;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_DecimalAddMulRound);
BENCHMARK(BM_DecimalTextAddMulRound);
BENCHMARK(BM_DoubleAddMulRound);
// Exact money arithmetic may cost up to ten times the same sums in double; from texts it also parses.
QV_BENCH_GOAL("BM_DecimalAddMulRound", "BM_DoubleAddMulRound", 10)
QV_BENCH_RATIO("BM_DecimalTextAddMulRound", "BM_DoubleAddMulRound")
QV_BENCH_MAIN()
