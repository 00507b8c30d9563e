/*
 * Checks delayed and repeating calls against a clock that the tests move by hand, so that due
 * times can be compared to the millisecond without real waiting. Clock::advance runs the scheduled
 * calls that fall due within its step, and the callbacks record counts, names or times for the
 * test to compare. The clock and the scheduler are shared by the tests, so the fixture puts the
 * system clock back after each case. The last test does without the fixture and waits on the real
 * event loop.
 */
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Each case starts at 1,000,000 ms, the base of the absolute times expected below, and gets a new
// receiver for its calls.
class ManualClock : public ::testing::Test {
protected:
    void SetUp() override { Clock::useManualClock(1'000'000); }
    void TearDown() override { Clock::useSystemClock(); }
    QObject receiver;
};

TEST_F(ManualClock, DelayedCallRunsOnlyWhenItsTimeIsReached)
{
    int runs = 0;
    // Delays are in seconds while the clock counts milliseconds: 3.0 is due after 3000, so 2999 is
    // too early and one more is enough. The call runs once only.
    Scheduler::shared().after(&receiver, 3.0, [&] { ++runs; });
    Clock::advance(2999);
    EXPECT_EQ(runs, 0);
    Clock::advance(1);
    EXPECT_EQ(runs, 1);
    Clock::advance(10000);
    EXPECT_EQ(runs, 1);
}

TEST_F(ManualClock, CallsRunInDueOrderAndSeeTheirOwnTime)
{
    QList<qint64> seen;
    Scheduler::shared().after(&receiver, 2.0, [&] { seen << Clock::nowMs(); });
    Scheduler::shared().after(&receiver, 1.0, [&] {
        seen << Clock::nowMs();
        // Scheduled from inside the window: runs at its own due time within the same advance.
        Scheduler::shared().after(&receiver, 0.5, [&] { seen << Clock::nowMs(); });
    });
    // One step of 5000 ms passes three due times: 1,001,000, then 1,001,500 for the call added by
    // the first, then 1,002,000. Each callback sees its own due time, and the clock reaches
    // 1,005,000 only at the end.
    Clock::advance(5000);
    EXPECT_EQ(seen, (QList<qint64>{1'001'000, 1'001'500, 1'002'000}));
    EXPECT_EQ(Clock::nowMs(), 1'005'000);
}

TEST_F(ManualClock, PerformAfterDelayAlwaysAddsAndCancelMatchesKeyAndArgument)
{
    QStringList ran;
    auto perform = [&](const QString& key, const QVariant& arg) {
        // key and arg are copied because they are references that end with perform, long before
        // the call runs; ran outlives the advance and is shared by reference.
        Scheduler::shared().performAfterDelay(&receiver, key, arg, 1.0, [&ran, key, arg] {
            ran << key + ":" + arg.toString();
        });
    };
    perform("hide", 1);
    perform("hide", 2);
    perform("hide", 2);
    perform("other", 1);
    Scheduler::shared().cancelPrevious(&receiver, "hide", 2);  // both calls with argument 2 go
    Clock::advance(1000);
    EXPECT_EQ(ran, (QStringList{"hide:1", "other:1"}));

    ran.clear();
    perform("hide", 1);
    perform("hide", 3);
    Scheduler::shared().cancelPrevious(&receiver, "hide");  // every argument
    Clock::advance(1000);
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(ManualClock, CancelPreviousLeavesOtherReceiversAlone)
{
    QObject other;
    int mine = 0, theirs = 0;
    Scheduler::shared().performAfterDelay(&receiver, "k", {}, 1.0, [&] { ++mine; });
    // Key and argument equal those of the call above, so only the receiver can keep this one from
    // being cancelled.
    Scheduler::shared().performAfterDelay(&other, "k", {}, 1.0, [&] { ++theirs; });
    Scheduler::shared().cancelPrevious(&receiver, "k");
    Clock::advance(1000);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST_F(ManualClock, CancelByIdTakesOnlyThatCallAndEachWayOutEndsItsPendingState)
{
    auto& s = Scheduler::shared();
    QStringList ran;
    // Three calls due at the same moment, told apart by their ids alone.
    const Scheduler::Id first = s.after(&receiver, 1.0, [&] { ran << "first"; });
    const Scheduler::Id second = s.after(&receiver, 1.0, [&] { ran << "second"; });
    const Scheduler::Id third = s.performAfterDelay(&receiver, "k", {}, 1.0, [&] { ran << "third"; });
    const Scheduler::Id later = s.after(&receiver, 5.0, [&] { ran << "later"; });
    EXPECT_TRUE(s.isPending(first) && s.isPending(second) && s.isPending(third) && s.isPending(later));

    s.cancel(second);
    s.cancel(second);        // a second cancel of the same id changes nothing
    s.cancel(later + 1000);  // nor does an id never given out
    EXPECT_FALSE(s.isPending(second));
    // A call made with performAfterDelay can be cancelled by its key as well as by its id, and
    // either way its id stops being pending.
    s.cancelPrevious(&receiver, "k");
    EXPECT_FALSE(s.isPending(third));
    EXPECT_TRUE(s.isPending(first));

    Clock::advance(1000);
    EXPECT_EQ(ran, QStringList{"first"});
    EXPECT_FALSE(s.isPending(first));
    EXPECT_TRUE(s.isPending(later));

    // An id that has run cannot be cancelled into taking another call with it.
    s.cancel(first);
    EXPECT_TRUE(s.isPending(later));
    s.cancelAll(&receiver);
    EXPECT_FALSE(s.isPending(later));
    // The count names no receiver, so it also relies on earlier tests having left no calls in the
    // shared scheduler.
    EXPECT_EQ(s.pendingCount(), 0);
    Clock::advance(10000);
    EXPECT_EQ(ran, QStringList{"first"});
}

TEST_F(ManualClock, CallIsDroppedWhenItsReceiverDies)
{
    int runs = 0;
    auto doomed = std::make_unique<QObject>();
    Scheduler::shared().after(doomed.get(), 1.0, [&] { ++runs; });
    // The receiver dies before the call is due, so the advance past its time must not run it.
    doomed.reset();
    Clock::advance(2000);
    EXPECT_EQ(runs, 0);
}

TEST_F(ManualClock, RepeatingTimerFiresEveryIntervalUntilStopped)
{
    RepeatingTimer timer;
    QList<qint64> ticks;
    timer.start(&receiver, 60.0, [&] {
        ticks << Clock::nowMs();
        // Stopping from inside the callback must hold within the same advance: the 600,000 ms step
        // below has room for ten ticks, yet only the first three, 60,000 ms apart, may happen.
        if (ticks.size() == 3) timer.stop();
    });
    Clock::advance(59'999);
    EXPECT_TRUE(ticks.isEmpty());
    Clock::advance(10 * 60'000);
    EXPECT_EQ(ticks, (QList<qint64>{1'060'000, 1'120'000, 1'180'000}));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ManualClock, RepeatingTimerStopsWithItsOwnerObject)
{
    int ticks = 0;
    {
        RepeatingTimer timer;
        timer.start(&receiver, 1.0, [&] { ++ticks; });
        Clock::advance(2000);
    }
    // The receiver is still alive here, so it is the end of the timer object that stops the ticks;
    // otherwise five more would follow the first two.
    Clock::advance(5000);
    EXPECT_EQ(ticks, 2);
}

TEST(SystemClock, DelayedCallRunsOnTheEventLoop)
{
    QObject receiver;
    bool ran = false;
    Scheduler::shared().after(&receiver, 0.02, [&] { ran = true; });
    // Scheduling returns without running the call, which needs the event loop that waitUntil
    // turns.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ran; }, 2000));
}
