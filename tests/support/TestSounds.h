#pragma once
// Sounds made by the tests themselves: sine tones of known loudness, written as WAV or Windows
// Media Audio files with the audio encoder, so level checks can tell which part of a file plays.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioEncoder.h"

struct TonePiece {
    double seconds;
    float amplitude;
};

// A 441 Hz sine (a whole number of cycles in every 100 ms at 44.1 kHz), interleaved, the same
// in every channel, its amplitude changing piece by piece.
inline std::vector<float> ToneSamples(const std::vector<TonePiece>& pieces, int sampleRate, int channels) {
    std::vector<float> samples;
    long n = 0;
    for (const auto& piece : pieces) {
        long frames = std::lround(piece.seconds * sampleRate);
        for (long i = 0; i < frames; ++i, ++n) {
            float v = piece.amplitude * static_cast<float>(std::sin(2.0 * M_PI * 441.0 * n / sampleRate));
            for (int c = 0; c < channels; ++c) samples.push_back(v);
        }
    }
    return samples;
}

// Writes the tone as path's extension says (".wma" or ".wav"; wmaVersion picks the WMA codec);
// creates the folder. Empty on success, else the encoder's complaint.
inline std::string WriteTone(const std::filesystem::path& path, const std::vector<TonePiece>& pieces,
                             int sampleRate = 44100, int channels = 2, int wmaVersion = 2) {
    std::filesystem::create_directories(path.parent_path());
    auto samples = ToneSamples(pieces, sampleRate, channels);
    std::string error;
    bool ok = path.extension() == ".wma"
                  ? EncodeWma(path.string(), samples, sampleRate, channels, &error, 128000, wmaVersion)
                  : EncodeWav(path.string(), samples, sampleRate, channels, &error);
    return ok ? std::string() : error;
}
