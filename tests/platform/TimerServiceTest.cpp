/*
 * Drives a virtual-clock TimerService by hand to check when repeating timers fire: in order of due
 * time with ties in creation order, after kills and new timers from inside callbacks, and when
 * jumping to the next due time. Time moves only when AdvanceBy or AdvanceToNext is called, and
 * callbacks read NowMs to record when they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TimerService.h"

TEST(TimerService, FiresInDueOrderWithTiesInCreationOrder) {
    TimerService timers(TimerService::Kind::Virtual);
    std::vector<std::string> log;
    // Timers repeat at their interval: up to 100, b20 fires five times, a50 and c50 twice each; at
    // 100 all three are due, and they run a50, b20, c50, the order they were created in.
    timers.SetTimer(50, [&] { log.push_back("a50@" + std::to_string(timers.NowMs())); });
    timers.SetTimer(20, [&] { log.push_back("b20@" + std::to_string(timers.NowMs())); });
    timers.SetTimer(50, [&] { log.push_back("c50@" + std::to_string(timers.NowMs())); });
    timers.AdvanceBy(100);
    EXPECT_EQ(log, (std::vector<std::string>{"b20@20", "b20@40", "a50@50", "c50@50", "b20@60", "b20@80",
                                             "a50@100", "b20@100", "c50@100"}));
}

TEST(TimerService, ATimerKilledInsideACallbackNeverFiresAgainEvenIfDue) {
    TimerService timers(TimerService::Kind::Virtual);
    int firstRuns = 0, secondRuns = 0;
    TimerId second = 0;
    // At 10, first kills second before second's turn at the same moment, so second never runs; the
    // kills at 20 and 30 find it already gone.
    TimerId first = timers.SetTimer(10, [&] {
        ++firstRuns;
        timers.KillTimer(second);  // due at the same moment, after this one
    });
    second = timers.SetTimer(10, [&] { ++secondRuns; });
    timers.AdvanceBy(30);
    EXPECT_EQ(firstRuns, 3);
    EXPECT_EQ(secondRuns, 0);
    // a timer killing itself
    int selfRuns = 0;
    TimerId self = 0;
    // self is assigned before any callback runs, so KillTimer inside receives the real id.
    self = timers.SetTimer(5, [&] { ++selfRuns; timers.KillTimer(self); });
    timers.AdvanceBy(50);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_TRUE(timers.IsRunning(first));
    EXPECT_FALSE(timers.IsRunning(self));
}

TEST(TimerService, ATimerSetInsideACallbackStartsItsIntervalThen) {
    TimerService timers(TimerService::Kind::Virtual);
    std::vector<std::int64_t> innerAt;
    TimerId outer = 0;
    outer = timers.SetTimer(10, [&] {
        timers.KillTimer(outer);
        // The inner timer counts its interval from the moment it was set, 10, so it fires at 25,
        // 40 and 55, not at 15.
        timers.SetTimer(15, [&] { innerAt.push_back(timers.NowMs()); });
    });
    timers.AdvanceBy(60);
    EXPECT_EQ(innerAt, (std::vector<std::int64_t>{25, 40, 55}));
}

TEST(TimerService, AdvanceToNextJumpsStraightToTheNextDueTime) {
    TimerService timers(TimerService::Kind::Virtual);
    // With no timers there is nothing to jump to, and AdvanceToNext returns false.
    EXPECT_FALSE(timers.AdvanceToNext());
    int runs = 0;
    timers.SetTimer(3500, [&] { ++runs; });
    EXPECT_TRUE(timers.AdvanceToNext());
    EXPECT_EQ(timers.NowMs(), 3500);
    EXPECT_EQ(runs, 1);
}
