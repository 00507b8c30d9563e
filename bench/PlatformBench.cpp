// Notification delivery to many observers against calling the same callbacks directly.
#include "BenchRatio.h"

#include "platform/NotificationCenter.h"

#include <functional>
#include <memory>
#include <vector>

static void BM_PostToTenObservers(benchmark::State& state)
{
    std::vector<std::unique_ptr<QObject>> owners;
    long sum = 0;
    for (int i = 0; i < 10; ++i) {
        owners.push_back(std::make_unique<QObject>());
        NotificationCenter::defaultCenter().addObserver(owners.back().get(), "NFCK_Bench",
                                                        [&sum](const Notification& n) { sum += n.object.toInt(); });
    }
    for (auto _ : state) NotificationCenter::defaultCenter().post("NFCK_Bench", 1);
    benchmark::DoNotOptimize(sum);
}

static void BM_CallTenCallbacks(benchmark::State& state)
{
    long sum = 0;
    std::vector<std::function<void(const Notification&)>> callbacks(10, [&sum](const Notification& n) { sum += n.object.toInt(); });
    for (auto _ : state) {
        Notification n{"NFCK_Bench", 1, {}};
        for (auto& cb : callbacks) cb(n);
    }
    benchmark::DoNotOptimize(sum);
}

BENCHMARK(BM_PostToTenObservers);
BENCHMARK(BM_CallTenCallbacks);
// A notification reaches ten observers at no more than three times calling ten callbacks directly.
QV_BENCH_GOAL("BM_PostToTenObservers", "BM_CallTenCallbacks", 3)
QV_BENCH_MAIN()
