// The game in the background: its clock stands still, so timers and sounds stop, and they go on
// afterwards exactly where they were, with no tick lost or doubled.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/audio/PlayerFixture.h"

namespace {
using Log = std::vector<std::pair<char, std::int64_t>>;  // which timer fired, at what game time

Log Expected(std::int64_t until) {
    Log log;
    for (std::int64_t t = 1; t <= until; ++t) {
        if (t % 50 == 0) log.push_back({'d', t});
        if (t % 75 == 0) log.push_back({'b', t});
    }
    return log;
}
}  // namespace

TEST_F(PlayerTest, InTheBackgroundTimersAndSoundsStopAndGoOnWhereTheyWere) {
    struct Case {
        const char* name;
        std::int64_t pauseAt;  // game time of the focus loss
        std::int64_t away;     // clock time spent in the background
    };
    const Case cases[] = {
        {"between ticks", 320, 5000},
        {"on the very millisecond of a tick", 300, 5000},
        {"for no time at all", 420, 0},
        {"for less than a tick", 130, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimerService clock(TimerService::Kind::Virtual);
        auto sink = AudioOutput::SilentSink(clock);
        Log log;
        TimerId draw = clock.SetTimer(50, [&] { log.push_back({'d', clock.NowMs()}); });
        TimerId game = clock.SetTimer(75, [&] { log.push_back({'b', clock.NowMs()}); });
        auto player = Open("\\Sounds\\tone.wav", sink.get());  // 1 s
        player->Play();
        clock.AdvanceBy(c.pauseAt);

        clock.Pause();
        sink->SetPaused(true);
        const size_t ticks = log.size();
        sink->Update();
        sink->ResetPeaks();
        clock.AdvanceBy(c.away);
        sink->Update();
        EXPECT_EQ(log.size(), ticks) << "no timer fires in the background";
        EXPECT_EQ(clock.NowMs(), c.pauseAt);
        EXPECT_FALSE(clock.AdvanceToNext());
        EXPECT_FLOAT_EQ(std::max(sink->PeakLeft(), sink->PeakRight()), 0.0f) << "silent in the background";
        EXPECT_DOUBLE_EQ(player->GetPosition(), c.pauseAt / 1000.0);
        EXPECT_TRUE(player->StillPlaying(0));

        clock.Resume();
        sink->SetPaused(false);
        // The sound ends at exactly its length of game time.
        clock.AdvanceBy(999 - c.pauseAt);
        EXPECT_TRUE(player->StillPlaying(0));
        clock.AdvanceBy(1);
        EXPECT_FALSE(player->StillPlaying(0));
        clock.AdvanceBy(500);
        EXPECT_EQ(log, Expected(1500)) << "every tick once, at its own game time";
        clock.KillTimer(draw);
        clock.KillTimer(game);
    }
}

TEST(BackgroundPause, PauseAndResumeDoNotNest) {
    TimerService clock(TimerService::Kind::Virtual);
    int ticks = 0;
    clock.SetTimer(100, [&] { ++ticks; });
    clock.Resume();  // without a pause: nothing happens
    clock.AdvanceBy(250);
    clock.Pause();
    clock.Pause();
    clock.AdvanceBy(1000);
    clock.Resume();
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(clock.NowMs(), 250);
    clock.AdvanceBy(50);
    EXPECT_EQ(ticks, 3);
    // A second pause adds to the first.
    clock.Pause();
    clock.AdvanceBy(70);
    clock.Resume();
    EXPECT_EQ(clock.NowMs(), 300);
    ASSERT_TRUE(clock.AdvanceToNext());
    EXPECT_EQ(clock.NowMs(), 400);
    EXPECT_EQ(ticks, 4);
}
