#pragma once
// Benchmarks report their goal as a ratio to a baseline measured in the same run.
// Declare pairs with QV_BENCH_RATIO("BM_Work/1000", "BM_Baseline/1000") and end the file with QV_BENCH_MAIN().
// QV_BENCH_RATIO_PER("BM_Work/300", 300, "BM_Work/2000", 2000) compares the times per unit (per bar, per row).
// QV_BENCH_GOAL("BM_Work/1000", "BM_Baseline/1000", 25.0) also states the goal "ratio <= 25" and says
// whether it is met; QV_BENCH_GOAL_PER is the per-unit form.
//
// With --benchmark_repetitions a name gains the aggregates (_mean, _median, ...): a ratio then takes
// the median of each side, and a name without repetitions its single run. Times are compared in
// nanoseconds, whatever unit each benchmark displays.
//
// A ratio with a goal prints one line that starts with "goal: " (scripts/bench.sh gathers them into
// one table):  goal: <work> / <baseline> = <ratio> (<= <goal>): met
#include <benchmark/benchmark.h>

#include "platform/WebRendering.h"
#include "web/WebProfile.h"

#include <QApplication>
#include <QUrl>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvbench {

struct Ratio {
    std::string work;
    std::string baseline;
    double workUnits = 1;
    double baselineUnits = 1;
    double goal = 0; // the ratio must be <= goal; 0: no goal stated
};

inline std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> r;
    return r;
}

struct RatioRegistrar {
    RatioRegistrar(const char* work, const char* baseline) { ratios().push_back({work, baseline}); }
    RatioRegistrar(const char* work, double workUnits, const char* baseline, double baselineUnits)
    {
        ratios().push_back({work, baseline, workUnits, baselineUnits});
    }
    RatioRegistrar(const char* work, const char* baseline, double goal)
    {
        ratios().push_back({work, baseline, 1, 1, goal});
    }
    RatioRegistrar(const char* work, double workUnits, const char* baseline, double baselineUnits, double goal)
    {
        ratios().push_back({work, baseline, workUnits, baselineUnits, goal});
    }
};

inline double toNanoseconds(benchmark::TimeUnit u)
{
    switch (u) {
    case benchmark::kSecond: return 1e9;
    case benchmark::kMillisecond: return 1e6;
    case benchmark::kMicrosecond: return 1e3;
    default: return 1;
    }
}

// Three decimals, or three significant digits for a ratio below 0.1 (an update against a full pass).
inline std::string ratioText(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, ratio < 0.1 ? "%.3g" : "%.3f", ratio);
    return text;
}

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (!r.error_occurred) m_times[r.benchmark_name()] = r.GetAdjustedRealTime() * toNanoseconds(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // The median over repetitions when the run was repeated, else the single run; < 0 when not run.
    double timeOf(const std::string& name) const
    {
        auto it = m_times.find(name + "_median");
        if (it == m_times.end()) it = m_times.find(name);
        return it == m_times.end() ? -1 : it->second;
    }

    void printRatios() const
    {
        for (const Ratio& r : ratios()) {
            const double w = timeOf(r.work);
            const double b = timeOf(r.baseline);
            const bool perUnit = r.workUnits != 1 || r.baselineUnits != 1;
            const bool measured = w >= 0 && b > 0;
            const double ratio = measured ? (w / r.workUnits) / (b / r.baselineUnits) : 0;
            if (r.goal > 0) {
                const char* verdict = measured && ratio <= r.goal ? "met" : "not met";
                if (!measured)
                    std::printf("goal: %s / %s = not measured (<= %g): %s\n", r.work.c_str(), r.baseline.c_str(),
                                r.goal, verdict);
                else if (perUnit)
                    std::printf("goal: (%s / %g) / (%s / %g) = %s (<= %g): %s\n", r.work.c_str(), r.workUnits,
                                r.baseline.c_str(), r.baselineUnits, ratioText(ratio).c_str(), r.goal, verdict);
                else
                    std::printf("goal: %s / %s = %s (<= %g): %s\n", r.work.c_str(), r.baseline.c_str(),
                                ratioText(ratio).c_str(), r.goal, verdict);
            } else if (!measured) {
                std::printf("ratio %s / %s: not measured\n", r.work.c_str(), r.baseline.c_str());
            } else if (perUnit) {
                std::printf("ratio per unit (%s / %g) / (%s / %g) = %s\n", r.work.c_str(), r.workUnits,
                            r.baseline.c_str(), r.baselineUnits, ratioText(ratio).c_str());
            } else {
                std::printf("ratio %s / %s = %s\n", r.work.c_str(), r.baseline.c_str(), ratioText(ratio).c_str());
            }
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_times;
};

// Screens with web pages run their engine without a sandbox when run as root (as in a container);
// call before the application is made.
inline void prepareWebEngine()
{
    QByteArray flags = "--disable-background-networking --disable-component-update --disable-gpu --no-first-run";
    if (geteuid() == 0) flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", geteuid() == 0 ? "1" : "0");
    WebRendering::prepareBeforeApplication();
}

// Web requests reach nothing but this machine; call once the application exists.
inline void reachOnlyThisMachine()
{
    WebProfile::setRequestFilter([](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        if (scheme != u"http" && scheme != u"https" && scheme != u"ws" && scheme != u"wss") return true;
        const QString host = url.host().toLower();
        return host == u"127.0.0.1" || host == u"localhost" || host == u"::1";
    });
}

inline int run(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QV_TEST_MODE", "1");
    prepareWebEngine();
    QApplication app(argc, argv);
    reachOnlyThisMachine();
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace qvbench

#define QV_BENCH_CONCAT2(a, b) a##b
#define QV_BENCH_CONCAT(a, b) QV_BENCH_CONCAT2(a, b)
#define QV_BENCH_RATIO(work, baseline) \
    static qvbench::RatioRegistrar QV_BENCH_CONCAT(qvRatio_, __LINE__)(work, baseline);
#define QV_BENCH_RATIO_PER(work, workUnits, baseline, baselineUnits) \
    static qvbench::RatioRegistrar QV_BENCH_CONCAT(qvRatio_, __LINE__)(work, workUnits, baseline, baselineUnits);
#define QV_BENCH_GOAL(work, baseline, goal) \
    static qvbench::RatioRegistrar QV_BENCH_CONCAT(qvRatio_, __LINE__)(work, baseline, double(goal));
#define QV_BENCH_GOAL_PER(work, workUnits, baseline, baselineUnits, goal) \
    static qvbench::RatioRegistrar QV_BENCH_CONCAT(qvRatio_, __LINE__)(work, workUnits, baseline, baselineUnits, \
                                                                       double(goal));
#define QV_BENCH_MAIN() \
    int main(int argc, char** argv) { return qvbench::run(argc, argv); }
