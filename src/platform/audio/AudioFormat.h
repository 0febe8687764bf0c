#pragma once
// The one sample format inside the audio layer: every file is decoded to it, every voice is mixed
// in it and the device (or the silent sink) consumes it. Interleaved left, right; 32-bit float in
// -1 .. 1. A "frame" is one left and one right sample.
#include <cstdint>
#include <vector>

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// A sound decoded whole into the output format: short effects are kept like this and shared by
// every player that opens the same file.
struct PcmClip {
    std::vector<float> samples;  // interleaved, kOutputChannels per frame

    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / kOutputChannels; }
    std::size_t Bytes() const { return samples.size() * sizeof(float); }
};
