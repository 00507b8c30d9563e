// Notification delivery to many observers against calling the same callbacks directly; a delayed
// call cancelled by its id among many pending ones against among a few.
#include "BenchRatio.h"

#include "platform/NotificationCenter.h"
#include "platform/Scheduler.h"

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

// Schedules one call due after state.range(0) pending others and cancels it by its id (as the
// client's many repeating timers re-arm and stop).
static void BM_CancelAmongPending(benchmark::State& state)
{
    QObject receiver;
    auto& s = Scheduler::shared();
    for (int i = 0; i < state.range(0); ++i) s.after(&receiver, 3600.0 + i, [] {});
    const double last = 7200.0 + double(state.range(0));
    for (auto _ : state) s.cancel(s.after(&receiver, last, [] {}));
    s.cancelAll(&receiver);
}

BENCHMARK(BM_PostToTenObservers);
BENCHMARK(BM_CallTenCallbacks);
// A notification reaches ten observers at no more than three times calling ten callbacks directly.
QV_BENCH_GOAL("BM_PostToTenObservers", "BM_CallTenCallbacks", 3)
BENCHMARK(BM_CancelAmongPending)->Arg(10)->Arg(10000);
// A cancel among ten thousand pending calls costs no more than twice one among ten.
QV_BENCH_GOAL("BM_CancelAmongPending/10000", "BM_CancelAmongPending/10", 2)
QV_BENCH_MAIN()
