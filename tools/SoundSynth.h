#pragma once
// Sound making for the demo edition: a mono sample buffer, a few synthesis building blocks,
// speech through espeak-ng when it is installed, and encoding to Windows Media Audio
// ("wmav2" in an ASF container), the format the engine plays.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSampleRate = 22050;

struct Pcm {
    std::vector<float> samples;  // mono, -1..1, kSampleRate per second
    double Seconds() const { return double(samples.size()) / kSampleRate; }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    double attack = 0.005;   // seconds to full level
    double release = 0.05;   // seconds of fade at the end
    double decay = 0;        // exponential decay rate per second after the attack (0 = none)
};

// Makes the buffer at least this long (silence is added).
void EnsureLength(Pcm& pcm, double seconds);
// Adds a tone; freqEnd != freq glides linearly. Noise ignores the frequency.
void AddTone(Pcm& pcm, double start, double duration, double freq, double amp, Wave wave,
             Envelope env = {}, double freqEnd = 0);
// Softens a span with a one-pole low-pass filter whose cutoff glides from one frequency to another.
void LowPass(Pcm& pcm, double start, double duration, double cutoffFrom, double cutoffTo);
// Appends another buffer at a time offset (mixing).
void Mix(Pcm& into, const Pcm& from, double start, double gain = 1.0);
// Scales the buffer so that its loudest sample reaches peak.
void Normalize(Pcm& pcm, double peak = 0.85);

// Speaks a line with espeak-ng (run directly, no shell) into a temporary WAV file that is read
// back. nullopt when espeak-ng is not installed or fails.
std::optional<Pcm> Speak(const std::string& text, const std::string& voice, int wordsPerMinute, int pitch);

// Encodes the buffer as WMA (wmav2, ASF) at the given bit rate. Bit-exact: the same samples
// always give the same file.
bool EncodeWma(const Pcm& pcm, const std::filesystem::path& file, int bitRate, std::string& error);
