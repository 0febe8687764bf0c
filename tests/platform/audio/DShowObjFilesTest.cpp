// Opening files: which file is open, failures, Windows Media Audio, long files decoded as they
// play, and a player without an output.
#include <gtest/gtest.h>

#include "platform/audio/PlayerFixture.h"

TEST_F(PlayerTest, OpeningTheOpenFileAgainDoesNotReopenIt) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(300);
    // Initializing with the name of the file already open, even in other letter case, keeps the
    // running playback: the position stays 0.3 and the sound ends at 300 + 700 = 1000 ms as first
    // started.
    player->Initialize(sounds.Name("\\Sounds\\tone.wav"));
    player->Initialize(sounds.Name("\\SOUNDS\\Tone.WAV"));  // the same file, spelt otherwise
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.3);
    timers.AdvanceBy(700);
    EXPECT_FALSE(player->StillPlaying(0)) << "still the same playback, ending on time";
}

TEST_F(PlayerTest, OpeningAnotherFileStopsTheOneThatPlays) {
    auto player = Open("\\Sounds\\tone.wav");
    player->Play();
    timers.AdvanceBy(300);
    // Switching files stops the tone: the next 500 ms of the mix are silent, and the new file sits
    // at 0, counting as still playing like any player not yet started.
    player->Initialize(sounds.Name("\\Sounds\\chime.wma"));
    EXPECT_FLOAT_EQ(PeakOver(500), 0.0f);
    EXPECT_TRUE(player->StillPlaying(0));
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
    // After another file, the first file is opened anew at 0 rather than resuming its earlier 0.3.
    player->Initialize(sounds.Name("\\Sounds\\tone.wav"));  // back again: opened afresh
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
}

TEST_F(PlayerTest, AFileThatCannotBeOpenedLeavesThePlayerWithoutAFile) {
    struct Bad {
        const char* contentPath;
        const char* why;
    };
    // An empty reason means the exact text is not compared, only that some text is shown.
    const Bad bads[] = {
        {"\\Sounds\\missing.wma", "No such file or directory"},
        {"\\Info\\notes.wma", ""},  // whatever the decoder says about text
    };
    for (const auto& bad : bads) {
        boxes.ClearShown();
        // Stderr is captured around Open because the failure's diagnostic line, which names the
        // file, goes there.
        testing::internal::CaptureStderr();
        auto player = Open(bad.contentPath);
        const std::string diagnostics = testing::internal::GetCapturedStderr();
        ASSERT_EQ(boxes.Shown().size(), 1u) << bad.contentPath;
        // The box: the platform's error text, and only that, under the program's caption.
        EXPECT_EQ(boxes.Shown()[0].caption, "Mediko");
        const std::string& text = boxes.Shown()[0].text;
        if (*bad.why) {
            EXPECT_EQ(text, bad.why);
        }
        EXPECT_FALSE(text.empty());
        // The box shows only the error text; the file's name appears on the diagnostic stream
        // alone.
        EXPECT_EQ(text.find(sounds.Name(bad.contentPath)), std::string::npos) << text;
        // The file is named on the diagnostic stream, with the same text.
        EXPECT_NE(diagnostics.find(sounds.Name(bad.contentPath) + ": cannot be played: " + text), std::string::npos)
            << diagnostics;

        EXPECT_FALSE(player->HasFile());
        EXPECT_EQ(player->FileName(), sounds.Name(bad.contentPath));
        // Every control call is made on a player without a file; afterwards all getters read zero,
        // so the rate reads 0.0 where a loaded file reads 1.0.
        player->Play();
        player->SetVolume(-300);
        player->SetBalance(200);
        player->SetRate(2);
        player->SetPosition(0.5);
        player->SeekSound(0.1);
        player->Pause();
        player->StopSound();
        timers.AdvanceBy(100);
        EXPECT_FALSE(player->StillPlaying(0));
        EXPECT_EQ(player->GetVolume(), 0);
        EXPECT_EQ(player->GetBalance(), 0);
        EXPECT_DOUBLE_EQ(player->GetRate(), 0.0);
        EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
        EXPECT_DOUBLE_EQ(player->GetDuration(), 0.0);

        // The same failed name shows no second box; opening a good file in between clears that, so
        // the next try of the bad name fails anew and shows a box again.
        player->Initialize(sounds.Name(bad.contentPath));
        EXPECT_EQ(boxes.Shown().size(), 1u) << "the failed name is not tried again";
        player->Initialize(sounds.Name("\\Sounds\\tone.wav"));
        EXPECT_TRUE(player->HasFile()) << "another file still opens";
        player->Initialize(sounds.Name(bad.contentPath));
        EXPECT_EQ(boxes.Shown().size(), 2u) << "after another file the name is tried again";
    }
}

class WindowsMediaTest : public PlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowsMediaTest, PlaysToItsEnd) {
    auto player = Open(GetParam());
    ASSERT_TRUE(player->HasFile());
    EXPECT_TRUE(boxes.Shown().empty());
    double duration = player->GetDuration();
    EXPECT_NEAR(duration, 1.5, 0.1);
    player->Play();
    EXPECT_NEAR(PeakOver(1000), 0.5f, 0.05f);
    // PeakOver has already played the first second, so msLeft is the rest; the end is checked 1 ms
    // before and 1 ms after it.
    int msLeft = static_cast<int>(duration * 1000) - 1000;
    timers.AdvanceBy(msLeft - 1);
    EXPECT_TRUE(player->StillPlaying(0));
    timers.AdvanceBy(2);
    EXPECT_FALSE(player->StillPlaying(0));
}

INSTANTIATE_TEST_SUITE_P(Versions, WindowsMediaTest, ::testing::Values("\\Sounds\\chime.wma", "\\Sounds\\older.wma"));

TEST_F(PlayerTest, MonoAtAnotherRateSoundsOnBothSidesAtItsOwnLevelAndPace) {
    // steps.wav is one channel at another sample rate and lasts 4 s, quiet at first and loud
    // later; both output channels must carry it at the same level.
    auto player = Open("\\Sounds\\steps.wav");
    EXPECT_NEAR(player->GetDuration(), 4.0, 0.01);
    player->Play();
    output->ResetPeaks();
    timers.AdvanceBy(1900);
    // Update brings the output up to the clock before the peaks are read; the 200 ms around the 2
    // s mark fall in neither measured window.
    output->Update();
    EXPECT_NEAR(output->PeakLeft(), 0.2f, 0.01f);
    EXPECT_NEAR(output->PeakRight(), 0.2f, 0.01f);
    timers.AdvanceBy(200);
    output->Update();
    output->ResetPeaks();
    timers.AdvanceBy(1800);
    output->Update();
    EXPECT_NEAR(output->PeakLeft(), 0.8f, 0.01f);
    EXPECT_NEAR(output->PeakRight(), 0.8f, 0.01f);
    // 1.9 + 0.2 + 1.8 + 0.15 = 4.05 s, past the 4 s end.
    timers.AdvanceBy(150);
    EXPECT_FALSE(player->StillPlaying(0));
}

// Long files are decoded as they play; moving around in them must still land on the right sound.
class LongFileTest : public PlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongFileTest, PlaysMovesAndEndsWhileDecodingAsItGoes) {
    auto player = Open(GetParam());
    ASSERT_TRUE(player->HasFile());
    EXPECT_NEAR(player->GetDuration(), 12.0, 0.1);
    player->Play();
    EXPECT_NEAR(PeakOver(5000), 0.2f, 0.02f) << "the quiet first half";
    // PeakOver advances the clock by its span, so 5 s of play puts the position at 5.0.
    EXPECT_NEAR(player->GetPosition(), 5.0, 0.001);
    player->SetPosition(8.0);
    EXPECT_NEAR(PeakOver(1000), 0.8f, 0.02f) << "the loud second half";
    EXPECT_NEAR(player->GetPosition(), 9.0, 0.001);
    // From 9.0, a relative move of -5 lands at 4.0, in the quiet half.
    player->SeekSound(-5.0);
    EXPECT_NEAR(PeakOver(900), 0.2f, 0.02f);
    // Close before the change (which the WMA round trip moves about 50 ms earlier): a move lands
    // where it was asked to, not on some earlier packet.
    player->SetPosition(5.8);
    // From 5.8, 90 ms stays before 6.0 and is quiet; 160 ms more reaches 6.05, and the next 100 ms
    // are loud.
    EXPECT_NEAR(PeakOver(90), 0.2f, 0.02f);
    timers.AdvanceBy(160);
    EXPECT_NEAR(PeakOver(100), 0.8f, 0.02f);
    player->SetPosition(11.5);
    EXPECT_TRUE(player->StillPlaying(0));
    // From 11.5, 700 ms passes the 12 s end.
    timers.AdvanceBy(700);
    EXPECT_FALSE(player->StillPlaying(0));
    player->Play();
    // Play after the end starts again from 0.
    EXPECT_NEAR(player->GetPosition(), 0.0, 0.001);
    EXPECT_NEAR(PeakOver(500), 0.2f, 0.02f) << "from the start again";
    player->StopSound();
    EXPECT_FLOAT_EQ(PeakOver(500), 0.0f);
    EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, LongFileTest, ::testing::Values("\\Music\\long.wav", "\\Music\\long.wma"));

TEST_F(PlayerTest, ALongWavEndsAtExactlyItsDuration) {
    auto player = Open("\\Music\\long.wav");
    EXPECT_DOUBLE_EQ(player->GetDuration(), 12.0);
    player->Play();
    // The WAV ends on exactly its 12 s: still playing at 11999 ms, ended at 12000.
    timers.AdvanceBy(11999);
    EXPECT_TRUE(player->StillPlaying(0));
    timers.AdvanceBy(1);
    EXPECT_FALSE(player->StillPlaying(0));
}

TEST_F(PlayerTest, WithoutAnOutputFilesOpenButNothingPlaysOrEnds) {
    for (const char* path : {"\\Sounds\\tone.wav", "\\Music\\long.wma"}) {
        // Without an output the file still opens and reports its duration, and volume is kept, but
        // the position never moves and the sound never ends, even after 60 s.
        auto player = Open(path, nullptr);
        ASSERT_TRUE(player->HasFile()) << path;
        EXPECT_GT(player->GetDuration(), 0.9) << path;
        player->Play();
        player->SetVolume(-700);
        EXPECT_EQ(player->GetVolume(), -700);
        timers.AdvanceBy(60000);
        EXPECT_TRUE(player->StillPlaying(0)) << path;
        EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PlayerTest, AnOutputThatGoesFirstLeavesPlayersSilentButWorking) {
    auto player = Open("\\Music\\long.wma");
    auto effect = Open("\\Sounds\\tone.wav");
    player->Play();
    effect->Play();
    timers.AdvanceBy(200);
    // The output is destroyed while both players sound; afterwards they still report playing and
    // still accept Stop, Play and a new file.
    output.reset();
    timers.AdvanceBy(2000);
    EXPECT_TRUE(player->StillPlaying(0));
    player->StopSound();
    effect->Play();
    effect->Initialize(sounds.Name("\\Sounds\\chime.wma"));
    EXPECT_TRUE(effect->HasFile());
}
