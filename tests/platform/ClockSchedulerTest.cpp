#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

TEST(Scheduler, DelayedCallRunsWhenManualClockPassesItsTime)
{
    Clock::useManualClock(1000);
    QObject receiver;
    int runs = 0;
    Scheduler::shared().after(&receiver, 3.0, [&] { ++runs; });
    Clock::advance(2999);
    EXPECT_EQ(runs, 0);
    Clock::advance(1);
    EXPECT_EQ(runs, 1);
}
