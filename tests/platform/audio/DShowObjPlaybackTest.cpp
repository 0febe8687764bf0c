// The player's life on the silent sink: starting, ending, stopping, pausing, moving and rate,
// timed exactly by the virtual clock. tone.wav lasts exactly 1 s (44100 frames).
#include <gtest/gtest.h>

#include "platform/audio/PlayerFixture.h"

TEST_F(PlayerTest, StillPlayingBeforeTheFirstPlay) {
    auto player = Open("\\Sounds\\tone.wav");
    ASSERT_TRUE(player->HasFile());
    timers.AdvanceBy(5000);
    // Before the first Play a loaded player counts as still playing and stays at 0 however long
    // the clock runs.
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
}

TEST_F(PlayerTest, PlaysToItsEndAtExactlyItsDuration) {
    auto player = Open("\\Sounds\\tone.wav");
    EXPECT_DOUBLE_EQ(player->GetDuration(), 1.0);
    // Playback time counts from Play, so the 123 ms before it do not move the position.
    timers.AdvanceBy(123);  // time before Play does not count
    player->Play();
    timers.AdvanceBy(250);
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.25);
    // 250 + 749 = 999 ms still plays; the 1000th ms ends it, and the position then reads exactly
    // the 1.0 duration.
    timers.AdvanceBy(749);
    EXPECT_TRUE(player->StillPlaying(0));
    timers.AdvanceBy(1);
    EXPECT_FALSE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 1.0);
    timers.AdvanceBy(1000);
    EXPECT_FALSE(player->StillPlaying(0)) << "stays ended until something restarts it";
}

TEST_F(PlayerTest, StopAfterTheEndCountsAsPlayingAgainAndRewinds) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(1500);
    ASSERT_FALSE(player->StillPlaying(0));
    // Stopping after the end rewinds to 0 and makes StillPlaying true again, the same state as
    // before the first Play.
    player->StopSound();
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
    timers.AdvanceBy(3000);
    EXPECT_TRUE(player->StillPlaying(0)) << "a stopped sound never ends by itself";
}

TEST_F(PlayerTest, StopWhilePlayingSilencesAndRewinds) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(400);
    player->StopSound();
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
    EXPECT_FLOAT_EQ(PeakOver(500), 0.0f);
    EXPECT_TRUE(player->StillPlaying(0));
}

TEST_F(PlayerTest, PauseHoldsThePositionAndNeverEnds) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(300);
    player->Pause();
    // PeakOver runs the clock 5 s while paused: the mix stays silent and the position stays at
    // 0.3.
    EXPECT_FLOAT_EQ(PeakOver(5000), 0.0f);
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.3);
}

TEST_F(PlayerTest, PauseAfterTheEndCountsAsPlaying) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(1000);
    ASSERT_FALSE(player->StillPlaying(0));
    // Pausing an ended player also makes it count as playing again.
    player->Pause();
    EXPECT_TRUE(player->StillPlaying(0));
}

TEST_F(PlayerTest, PlayStartsFromTheBeginningWhereverThePlayerWas) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(600);
    player->Pause();
    // Play after 600 ms and a pause restarts at 0, so a full 1000 ms is needed before it ends
    // again.
    player->Play();  // not a resume: from 0 again
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
    timers.AdvanceBy(999);
    EXPECT_TRUE(player->StillPlaying(0));
    timers.AdvanceBy(1);
    EXPECT_FALSE(player->StillPlaying(0));
    player->Play();  // after the end: plays again
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_GT(PeakOver(100), 0.45f);
}

TEST_F(PlayerTest, SetPositionAndSeekStayWithinTheFile) {
    struct Move {
        const char* what;
        double setTo;   // NaN: none
        double seekBy;  // after setting
        double expected;
    };
    // Positions are held to 0 through the 1.0 s duration, both when set and after a relative move:
    // 0.5 + 0.9 = 1.4 reads 1.0, and 0.25 - 3 reads 0.
    const Move moves[] = {
        {"set inside", 0.75, 0, 0.75},
        {"set before the start", -2.0, 0, 0.0},
        {"set past the end", 7.5, 0, 1.0},
        {"seek forward", 0.25, 0.5, 0.75},
        {"seek back past the start", 0.25, -3.0, 0.0},
        {"seek past the end", 0.5, 0.9, 1.0},
    };
    for (const auto& m : moves) {
        auto player = Open("\\Sounds\\tone.wav");
        // The moves are made before any Play, on a fresh player each time.
        player->SetPosition(m.setTo);
        if (m.seekBy != 0) player->SeekSound(m.seekBy);
        EXPECT_DOUBLE_EQ(player->GetPosition(), m.expected) << m.what;
    }
}

TEST_F(PlayerTest, AMoveWhilePlayingChangesWhenItEnds) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(100);
    // At 0.1 the position jumps to 0.75, so only 250 ms remain: still playing after 249, ended
    // after 250.
    player->SetPosition(0.75);
    timers.AdvanceBy(249);
    EXPECT_TRUE(player->StillPlaying(0));
    timers.AdvanceBy(1);
    EXPECT_FALSE(player->StillPlaying(0));
}

TEST_F(PlayerTest, AMoveBackAfterTheEndPlaysOnFromThere) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(1200);
    ASSERT_FALSE(player->StillPlaying(0));
    // An ended player sits at 1.0; moving back 0.5 lands at 0.5 and plays on, PeakOver(400)
    // reaches 0.9, and 100 ms more ends it.
    player->SeekSound(-0.5);
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_GT(PeakOver(400), 0.45f);
    timers.AdvanceBy(100);
    EXPECT_FALSE(player->StillPlaying(0));
}

TEST_F(PlayerTest, RateIsBoundedAndPacesThePlayback) {
    struct Case {
        double asked;
        double kept;
        int msToEnd;  // of the 1 s tone
    };
    // A zero or negative rate is kept as 0.1, a small positive one such as 0.05 as asked, and
    // anything above 16 as 16; the tone then ends after 1000 / rate ms, so at 16 that is 62.5,
    // entered as 63.
    const Case cases[] = {
        {1.0, 1.0, 1000}, {2.0, 2.0, 500}, {0.5, 0.5, 2000}, {0.0, 0.1, 10000},
        {-3.0, 0.1, 10000}, {0.05, 0.05, 20000}, {100.0, 16.0, 63},
    };
    for (const auto& c : cases) {
        auto player = Open("\\Sounds\\tone.wav");
        EXPECT_DOUBLE_EQ(player->GetRate(), 1.0);
        player->Play();
        player->SetRate(c.asked);
        EXPECT_DOUBLE_EQ(player->GetRate(), c.kept) << "asked " << c.asked;
        // The end is checked 2 ms before and 2 ms after, leaving room for ends that fall between
        // whole milliseconds, such as 62.5.
        timers.AdvanceBy(c.msToEnd - 2);
        EXPECT_TRUE(player->StillPlaying(0)) << "asked " << c.asked;
        timers.AdvanceBy(4);
        EXPECT_FALSE(player->StillPlaying(0)) << "asked " << c.asked;
    }
}

TEST_F(PlayerTest, VolumeAndBalanceAreKeptWithinTheirRanges) {
    struct Case {
        long asked;
        long volume;
        long balance;
    };
    // Volume is held to -10000 through 0 and balance to -10000 through 10000: 500 keeps volume 0
    // but balance 500, and 2147483647 gives 0 and 10000.
    const Case cases[] = {
        {500, 0, 500},         {0, 0, 0},
        {-1, -1, -1},          {-2500, -2500, -2500},
        {-10000, -10000, -10000}, {-10001, -10000, -10000},
        {10000, 0, 10000},     {12000, 0, 10000},
        {-20000, -10000, -10000}, {2147483647L, 0, 10000},
    };
    auto player = Open("\\Sounds\\tone.wav");
    for (const auto& c : cases) {
        player->SetVolume(c.asked);
        player->SetBalance(c.asked);
        EXPECT_EQ(player->GetVolume(), c.volume) << "asked " << c.asked;
        EXPECT_EQ(player->GetBalance(), c.balance) << "asked " << c.asked;
    }
}

TEST_F(PlayerTest, VolumeAndBalanceSetTheLevelOfEachChannel) {
    struct Case {
        long volume;
        long balance;
        float left;
        float right;
    };
    // The tone's amplitude is 0.5; -600 is about half, -2000 a tenth.
    const Case cases[] = {
        {0, 0, 0.5f, 0.5f},          {-600, 0, 0.2506f, 0.2506f}, {-2000, 0, 0.05f, 0.05f},
        {-10000, 0, 0.0f, 0.0f},     {0, 10000, 0.0f, 0.5f},      {0, -10000, 0.5f, 0.0f},
        {0, 600, 0.2506f, 0.5f},     {-600, -600, 0.2506f, 0.1256f},
    };
    for (const auto& c : cases) {
        auto player = Open("\\Sounds\\tone.wav");
        player->SetVolume(c.volume);
        player->SetBalance(c.balance);
        player->Play();
        // Peaks are reset after Play so each case measures only its own 500 ms.
        output->ResetPeaks();
        timers.AdvanceBy(500);
        output->Update();
        EXPECT_NEAR(output->PeakLeft(), c.left, 0.002) << c.volume << " " << c.balance;
        EXPECT_NEAR(output->PeakRight(), c.right, 0.002) << c.volume << " " << c.balance;
        player->StopSound();
    }
}

TEST_F(PlayerTest, ANewFileStartsAtFullVolumeCentredAtRateOne) {
    auto player = Open("\\Sounds\\tone.wav");
    player->SetVolume(-500);
    player->SetBalance(300);
    player->SetRate(2);
    // Opening another file puts volume, balance and rate back to 0, 0 and 1.
    player->Initialize(sounds.Name("\\Sounds\\chime.wma"));
    EXPECT_EQ(player->GetVolume(), 0);
    EXPECT_EQ(player->GetBalance(), 0);
    EXPECT_DOUBLE_EQ(player->GetRate(), 1.0);
}
