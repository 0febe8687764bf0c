// The output itself: the silent sink's pace, mixing several players, sharing decoded sounds, the
// device, and the encoder that makes the test sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/PlayerFixture.h"

TEST(SilentSink, ConsumesFramesAtTheClocksPaceOnlyWhenAsked) {
    TimerService timers(TimerService::Kind::Virtual);
    timers.AdvanceBy(777);  // the sink counts from its own start
    auto sink = AudioOutput::SilentSink(timers);
    EXPECT_FALSE(sink->HasDevice());
    timers.AdvanceBy(1000);
    EXPECT_EQ(sink->FramesRendered(), 0) << "lazy: nothing happens until someone asks";
    sink->Update();
    EXPECT_EQ(sink->FramesRendered(), 44100);
    timers.AdvanceBy(10);
    sink->Update();
    sink->Update();
    EXPECT_EQ(sink->FramesRendered(), 44541);
    timers.AdvanceBy(3);  // 132.3 frames: the fraction waits for the next millisecond
    sink->Update();
    EXPECT_EQ(sink->FramesRendered(), 44673);
}

TEST(SilentSink, CreateFallsBackToTheSinkWhenNoDeviceIsWanted) {
    TimerService timers(TimerService::Kind::Virtual);
    auto output = AudioOutput::Create(false, timers);
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->HasDevice());
}

TEST_F(PlayerTest, PlayersThatSoundTogetherAreMixed) {
    auto first = Open("\\Sounds\\tone.wav");
    auto second = Open("\\Sounds\\tone.wav");
    first->SetVolume(-600);
    second->SetVolume(-600);
    first->Play();
    second->Play();  // in phase: the levels add
    EXPECT_NEAR(PeakOver(500), 0.5012f, 0.003f);
    second->StopSound();
    EXPECT_NEAR(PeakOver(300), 0.2506f, 0.003f);
}

TEST_F(PlayerTest, TheMixIsClippedRatherThanWrapped) {
    std::vector<std::unique_ptr<DShowObj>> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(Open("\\Sounds\\tone.wav"));
        players.back()->Play();
    }
    EXPECT_FLOAT_EQ(PeakOver(300), 1.0f);
}

TEST_F(PlayerTest, ShortSoundsAreDecodedOnceAndShared) {
    auto first = Open("\\Sounds\\tone.wav");
    auto second = Open("\\Sounds\\tone.wav");
    auto music = Open("\\Music\\long.wma");
    EXPECT_EQ(output->Clips().Count(), 1u) << "one clip for both players; the long file is not kept whole";
    EXPECT_EQ(output->Clips().Bytes(), 44100u * 2 * sizeof(float));
}

TEST_F(PlayerTest, ASoundFileChangedOnDiskIsDecodedAgain) {
    std::filesystem::path real = std::filesystem::path(sounds.App()) / "Sounds/changing.wav";
    ASSERT_EQ(WriteTone(real, {{0.5, 0.3f}}), "");
    auto player = Open("\\Sounds\\changing.wav");
    EXPECT_DOUBLE_EQ(player->GetDuration(), 0.5);
    player.reset();
    ASSERT_EQ(WriteTone(real, {{0.75, 0.6f}}), "");
    player = Open("\\Sounds\\changing.wav");
    EXPECT_DOUBLE_EQ(player->GetDuration(), 0.75);
    player->Play();
    EXPECT_NEAR(PeakOver(300), 0.6f, 0.002f);
    std::filesystem::remove(real);
}

// The real device path, on SDL's dummy driver (the test runner selects it): voices come and go
// while its callback and feeder run. Nothing waits for sound here.
TEST_F(PlayerTest, TheDeviceTakesVoicesWhileItRuns) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = AudioOutput::OpenDevice(512);
    if (!device) GTEST_SKIP() << "SDL cannot open an audio device here";
    EXPECT_TRUE(device->HasDevice());
    EXPECT_GT(device->BufferFrames(), 0);
    auto music = Open("\\Music\\long.wma", device.get());
    auto effect = Open("\\Sounds\\chime.wma", device.get());
    ASSERT_TRUE(music->HasFile());
    for (int i = 0; i < 20; ++i) {
        music->Play();
        effect->Play();
        music->SetPosition(6.0 + i * 0.1);
        effect->SetVolume(-100 * i);
        EXPECT_TRUE(music->StillPlaying(0));
        music->StopSound();
    }
    music->Play();
    effect.reset();
    device.reset();  // the music's player outlives the device
    EXPECT_TRUE(music->StillPlaying(0));
}

TEST(AudioEncoder, ReportsAFileItCannotWrite) {
    std::string error;
    EXPECT_FALSE(EncodeWma("/nonexistent-folder/x.wma", ToneSamples({{0.1, 0.5f}}, 44100, 2), 44100, 2, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(EncodeWav("/tmp/x.wav", {}, 44100, 3, &error)) << "three channels are not offered";
    EXPECT_FALSE(error.empty());
}
