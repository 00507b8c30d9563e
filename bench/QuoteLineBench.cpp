// Reading quote lines of the feed into records, against splitting the same lines with QString::split.
#include "BenchRatio.h"

#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"

#include <QStringList>

#include <random>
#include <vector>

namespace {
// Built at the first call and shared by both benchmarks, which fetch it before their timed loops
// so that building it is not measured.
const std::vector<QString>& lines()
{
    static const std::vector<QString> all = [] {
        std::vector<QString> r;
        // The fixed seed gives the same lines in every run.
        std::mt19937 gen(11);
        std::uniform_int_distribution<int> tick(0, 999);
        const char* codes[] = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "USOIL", "BTCUSD", "AUDUSD", "USDX"};
        for (int i = 0; i < 1000; ++i) {
            // Prices run from 1.00000 to 1.09990: a tick of 540 gives a sell of 1.05400 and a last
            // field of 1.05420.
            const double sell = 1.0 + tick(gen) / 10000.0;
            // The percent sign after 0.12 stays in the text, because arg() replaces only a % that
            // a digit follows.
            r.push_back(QStringLiteral("QORVEX,%1,%2,1.0840,1.0838,1.0860,1.0830,0.0013,0.12%,%3,%4")
                            .arg(QLatin1String(codes[i % 8]))
                            .arg(sell, 0, 'f', 5)
                            .arg(1700000000000LL + i)
                            .arg(sell + 0.0002, 0, 'f', 5));
        }
        return r;
    }();
    return all;
}
} // namespace

static void BM_QuoteLineRead(benchmark::State& state)
{
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    const auto& in = lines();
    // DoNotOptimize keeps the compiler from dropping a record that nobody uses.
    for (auto _ : state)
        for (const QString& line : in) benchmark::DoNotOptimize(reader.read(QStringView(line)));
    state.SetItemsProcessed(state.iterations() * qint64(in.size()));
}

static void BM_QuoteLineSplitBaseline(benchmark::State& state)
{
    const auto& in = lines();
    for (auto _ : state)
        for (const QString& line : in) benchmark::DoNotOptimize(line.split(u','));
    state.SetItemsProcessed(state.iterations() * qint64(in.size()));
}

BENCHMARK(BM_QuoteLineRead);
BENCHMARK(BM_QuoteLineSplitBaseline);
// Goal: reading a line into its record costs at most 0.4 x splitting it.
QV_BENCH_GOAL("BM_QuoteLineRead", "BM_QuoteLineSplitBaseline", 0.4)
QV_BENCH_MAIN()
