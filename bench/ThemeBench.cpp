// 100,000 theme accessor calls against building the same colours from constants.
#include "BenchRatio.h"

#include "foundation/DayNightThemeManager.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>

namespace {
// The accessors read the rise-colour setting from the defaults store: keep it away from the user's.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

constexpr int kCalls = 100000;
} // namespace

// Ten everyday names of a re-colouring pass, none of them a rise or fall colour.
static void BM_ThemeAccessors(benchmark::State& state)
{
    const DayNightThemeManager& t = DayNightThemeManager::sharedData();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int i = 0; i < kCalls / 10; ++i) {
            sum += t.Dark_Title().rgba() + t.White_MainBG().rgba() + t.Line_BG().rgba() + t.Medium_Title().rgba()
                + t.Light_BG().rgba() + t.Border_Line().rgba() + t.Blue_Title().rgba() + t.Field_BG4().rgba()
                + t.DarkA_Title(0.5).rgba() + t.Light2_BG().rgba();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

static void BM_ConstantColours(benchmark::State& state)
{
    for (auto _ : state) {
        unsigned sum = 0;
        for (int i = 0; i < kCalls / 10; ++i) {
            QColor half(0xF2F4F7);
            half.setAlphaF(0.5f);
            QColor light2(0x2E333D);
            light2.setAlphaF(0.8f);
            sum += QColor(0xF2F4F7).rgba() + QColor(0x1E1F23).rgba() + QColor(0x2E3338).rgba() + QColor(0x84888E).rgba()
                + QColor(0x2E333D).rgba() + QColor(Qt::transparent).rgba() + QColor(0x4790FF).rgba()
                + QColor(0x101113).rgba() + half.rgba() + light2.rgba();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// The rise and fall colours, which read the logged-in user's rise-colour setting at every call.
static void BM_RiseFallAccessors(benchmark::State& state)
{
    const DayNightThemeManager& t = DayNightThemeManager::sharedData();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int i = 0; i < kCalls / 2; ++i) sum += t.Green_Title().rgba() + t.Red_Title().rgba();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

static void BM_RiseFallConstants(benchmark::State& state)
{
    for (auto _ : state) {
        unsigned sum = 0;
        for (int i = 0; i < kCalls / 2; ++i) sum += QColor(0x00C977).rgba() + QColor(0xFA2B49).rgba();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

BENCHMARK(BM_ThemeAccessors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstantColours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiseFallAccessors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiseFallConstants)->Unit(benchmark::kMicrosecond);
QV_BENCH_RATIO("BM_ThemeAccessors", "BM_ConstantColours")
// Goal: the rise and fall colours, read on every paint and quote, within 2 x building them from constants.
QV_BENCH_GOAL("BM_RiseFallAccessors", "BM_RiseFallConstants", 2)
QV_BENCH_MAIN()
