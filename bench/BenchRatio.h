#pragma once
// Benchmarks report their goal as a ratio to a baseline measured in the same run.
// Declare pairs with QV_BENCH_RATIO("BM_Work/1000", "BM_Baseline/1000") and end the file with QV_BENCH_MAIN().
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvbench {

inline std::vector<std::pair<std::string, std::string>>& ratios()
{
    static std::vector<std::pair<std::string, std::string>> r;
    return r;
}

struct RatioRegistrar {
    RatioRegistrar(const char* work, const char* baseline) { ratios().emplace_back(work, baseline); }
};

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (!r.error_occurred) m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        for (const auto& [work, base] : ratios()) {
            const auto w = m_times.find(work);
            const auto b = m_times.find(base);
            if (w == m_times.end() || b == m_times.end() || b->second <= 0) {
                std::printf("ratio %s / %s: not measured\n", work.c_str(), base.c_str());
                continue;
            }
            std::printf("ratio %s / %s = %.3f\n", work.c_str(), base.c_str(), w->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

inline int run(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QV_TEST_MODE", "1");
    QApplication app(argc, argv);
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
#define QV_BENCH_MAIN() \
    int main(int argc, char** argv) { return qvbench::run(argc, argv); }
