/*
 * Builds and edits mono float sample buffers at kSampleRate, and turns them into files. AddTone,
 * LowPass and Mix each grow the buffer with EnsureLength to cover their span before working from
 * their start sample, so calls can come in any order, and overlapping tones add together.
 * Normalize rescales the whole buffer and belongs after everything has been added. Speak runs
 * espeak-ng into a temporary WAV, reads it back through ReadWav, which mixes the channels down and
 * resamples to kSampleRate, and then deletes the file. EncodeWma creates the target folder and
 * passes the samples to the platform encoder as one channel.
 */
#include "SoundSynth.h"

#include "platform/audio/AudioEncoder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

static constexpr double kTwoPi = 6.28318530717958647692;

// Rounds up so a fractional last sample is covered; the buffer only grows and never shrinks.
void EnsureLength(Pcm& pcm, double seconds) {
    size_t n = size_t(std::ceil(seconds * kSampleRate));
    if (pcm.samples.size() < n) pcm.samples.resize(n, 0.0f);
}

void AddTone(Pcm& pcm, double start, double duration, double freq, double amp, Wave wave, Envelope env, double freqEnd) {
    // A non-positive end frequency means a steady tone; otherwise the frequency slides linearly
    // from freq to freqEnd.
    if (freqEnd <= 0) freqEnd = freq;
    EnsureLength(pcm, start + duration);
    size_t first = size_t(start * kSampleRate);
    size_t count = size_t(duration * kSampleRate);
    double phase = 0;
    // The seed restarts on each call, so two Noise tones of the same length have the same samples.
    uint32_t noise = 22222u;  // fixed seed: the same sound every run
    for (size_t k = 0; k < count; ++k) {
        double t = double(k) / kSampleRate;
        double f = freq + (freqEnd - freq) * (double(k) / std::max<size_t>(1, count));
        // Accumulating phase sample by sample keeps a glide free of jumps; subtracting the floor
        // holds it in [0, 1).
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            // The square wave swings only to plus or minus 0.6, below the full range of the other
            // waves.
            case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
            case Wave::Triangle: v = 4 * std::fabs(phase - 0.5) - 1; break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                // Uses the top 24 bits of the generator's state, scaled to [-1, 1).
                v = (double(noise >> 8) / double(1u << 24)) * 2 - 1;
                break;
        }
        double level = 1;
        // A linear rise over attack, then exponential decay at decay per second: decay 8 gives
        // exp(-0.8), about 0.45, at 0.1 s past the attack.
        if (env.attack > 0 && t < env.attack) level = t / env.attack;
        if (env.decay > 0 && t > env.attack) level *= std::exp(-env.decay * (t - env.attack));
        double left = duration - t;
        // A linear fade to zero over the last release seconds of the tone.
        if (env.release > 0 && left < env.release) level *= std::max(0.0, left / env.release);
        // Adds to the buffer rather than replacing it, so tones mix.
        pcm.samples[first + k] += float(v * amp * level);
    }
}

void LowPass(Pcm& pcm, double start, double duration, double cutoffFrom, double cutoffTo) {
    EnsureLength(pcm, start + duration);
    size_t first = size_t(start * kSampleRate), count = size_t(duration * kSampleRate);
    double y = 0;
    for (size_t k = 0; k < count; ++k) {
        double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * double(k) / std::max<size_t>(1, count);
        // One-pole low-pass: a higher cutoff brings a closer to 1, so more of the input passes.
        // The state y starts at 0 on each call.
        double a = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
        y += a * (pcm.samples[first + k] - y);
        pcm.samples[first + k] = float(y);
    }
}

void Mix(Pcm& into, const Pcm& from, double start, double gain) {
    EnsureLength(into, start + from.Seconds());
    size_t first = size_t(start * kSampleRate);
    for (size_t k = 0; k < from.samples.size(); ++k) into.samples[first + k] += float(from.samples[k] * gain);
}

void Normalize(Pcm& pcm, double peak) {
    float top = 0;
    for (float s : pcm.samples) top = std::max(top, std::fabs(s));
    // A silent buffer is left as it is, which avoids a division by zero.
    if (top <= 0) return;
    float g = float(peak / top);
    for (float& s : pcm.samples) s *= g;
}

// Reads a 16-bit PCM WAV file (any rate; espeak-ng writes 22050 Hz mono) into the buffer,
// mixing channels down and resampling linearly when the rate differs.
static std::optional<Pcm> ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    // Chunks are walked in order; a data chunk reached before fmt finds channels still 0 and gives
    // nullopt.
    while (pos + 8 <= bytes.size()) {
        std::string id = bytes.substr(pos, 4);
        size_t size = u32(pos + 4);
        size_t body = pos + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = u16(body + 2);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (channels <= 0 || rate <= 0 || bits != 16) return std::nullopt;
            // espeak-ng streaming to a file may leave the data size at its maximum: clamp it.
            size = std::min(size, bytes.size() - body);
            // Each frame holds one 2-byte sample per channel.
            size_t frames = size / (2 * size_t(channels));
            std::vector<float> mono(frames);
            for (size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) sum += int16_t(u16(body + (f * channels + c) * 2)) / 32768.0;
                mono[f] = float(sum / channels);
            }
            Pcm pcm;
            if (rate == kSampleRate) {
                pcm.samples = std::move(mono);
            } else {
                // The length scales by the rate ratio, so the sound keeps its duration at
                // kSampleRate.
                size_t out = size_t(double(frames) * kSampleRate / rate);
                pcm.samples.resize(out);
                for (size_t k = 0; k < out; ++k) {
                    double src = double(k) * rate / kSampleRate;
                    size_t i = size_t(src);
                    double t = src - double(i);
                    // Clamping to the last frame keeps the neighbour index inside mono at the end.
                    float a = mono[std::min(i, frames - 1)], b = mono[std::min(i + 1, frames - 1)];
                    pcm.samples[k] = float(a + (b - a) * t);
                }
            }
            return pcm;
        }
        // RIFF chunks are padded to an even size, so an odd size skips one extra byte.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Pcm> Speak(const std::string& text, const std::string& voice, int wordsPerMinute, int pitch) {
    // The process id in the name keeps separate runs of the tool apart; calls within one process
    // reuse the file in turn.
    std::filesystem::path wav = std::filesystem::temp_directory_path() /
                                ("make_demo_assets-" + std::to_string(::getpid()) + ".wav");
    std::string speed = std::to_string(wordsPerMinute), pitchText = std::to_string(pitch), out = wav.string();
    std::vector<std::string> args = {"espeak-ng", "-v", voice, "-s", speed, "-p", pitchText, "-w", out, text};
    std::vector<char*> argv;
    // argv points into the strings in args, which stay alive until the spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Quiet the child's output: speech goes to the file only.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp looks espeak-ng up on PATH; a nonzero rc means it could not be started.
    int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    int status = 0;
    // A wait failure, an abnormal end or a nonzero exit status all give nullopt.
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(wav);
        return std::nullopt;
    }
    auto pcm = ReadWav(wav);
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return pcm;
}

bool EncodeWma(const Pcm& pcm, const std::filesystem::path& file, int bitRate, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The :: calls the platform encoder's free function instead of this overload of the same name.
    return ::EncodeWma(file.string(), pcm.samples, kSampleRate, 1, &error, bitRate, 2);
}
