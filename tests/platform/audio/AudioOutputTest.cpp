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

// What reaches the mix is the file's own samples, in order, wherever the player starts: across
// the ring's wrap-around for a long file and after moves. WAV is lossless, so the comparison is
// sample by sample against the tone the file was made from.
TEST_F(PlayerTest, TheMixCarriesTheFilesSamplesInOrder) {
    struct Case {
        const char* contentPath;
        double startAt;
        float amplitude;  // of the part played
    };
    const Case cases[] = {
        {"\\Sounds\\tone.wav", 0.0, 0.5f},
        {"\\Sounds\\tone.wav", 0.3217, 0.5f},
        {"\\Music\\long.wav", 0.0, 0.2f},       // three seconds: the ring wraps twice
        {"\\Music\\long.wav", 6.0123, 0.8f},
    };
    for (const auto& c : cases) {
        auto player = Open(c.contentPath);
        player->Play();
        player->SetPosition(c.startAt);
        long first = std::lround(c.startAt * 44100);
        long frames = std::min<long>(3 * 44100, std::lround(player->GetDuration() * 44100) - first);
        std::vector<float> mix(1024 * 2);
        long mismatches = 0;
        for (long done = 0; done < frames; done += 1024) {
            output->FeedStreams();
            output->Render(mix.data(), 1024);
            for (long i = 0; i < 1024 && done + i < frames; ++i) {
                long n = first + done + i;
                float v = c.amplitude * static_cast<float>(std::sin(2.0 * M_PI * 441.0 * n / 44100));
                float expected = static_cast<float>(static_cast<std::int16_t>(v * 32767.0f)) / 32768.0f;
                if (std::fabs(mix[2 * i] - expected) > 1e-6f || std::fabs(mix[2 * i + 1] - expected) > 1e-6f)
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << c.contentPath << " from " << c.startAt;
    }
}
