// The decoder on its own: moving to a frame lands exactly on it, also in Windows Media Audio,
// whose packets hold thousands of frames and whose seeks land on a packet before the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/PlayerFixture.h"

namespace {
std::vector<float> ReadAll(AudioDecoder& decoder) {
    std::vector<float> all;
    std::vector<float> piece(4096 * kOutputChannels);
    while (int got = decoder.Read(piece.data(), 4096)) all.insert(all.end(), piece.begin(), piece.begin() + got * 2);
    return all;
}
}  // namespace

TEST(AudioDecoder, ASeekLandsOnTheFrameAskedFor) {
    for (const char* file : {"Music/long.wav", "Music/long.wma"}) {
        std::string error;
        auto decoder = AudioDecoder::Open(SoundFolder::Get().Real(file), &error);
        ASSERT_NE(decoder, nullptr) << error;
        const std::vector<float> straight = ReadAll(*decoder);
        ASSERT_GT(straight.size(), 11u * 44100 * 2) << file;
        for (long target : {0L, 1L, 3 * 44100L + 17, 7 * 44100L + 1234, 4 * 44100L}) {
            decoder->SeekToFrame(target);
            std::vector<float> after(8192 * kOutputChannels);
            ASSERT_EQ(decoder->Read(after.data(), 8192), 8192) << file << " at " << target;
            // A lossy decoder needs a packet to settle after a jump; compare past that.
            double worst = 0;
            for (long i = 4096; i < 8192; ++i)
                worst = std::max(worst, static_cast<double>(std::fabs(after[2 * i] - straight[2 * (target + i)])));
            EXPECT_LT(worst, 0.005) << file << " at " << target;
        }
        decoder->SeekToFrame(20 * 44100);
        std::vector<float> none(1024 * kOutputChannels);
        EXPECT_EQ(decoder->Read(none.data(), 1024), 0) << file << ": past the end there is nothing";
        EXPECT_TRUE(decoder->AtEnd());
    }
}
