#include "SoundSynth.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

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

void EnsureLength(Pcm& pcm, double seconds) {
    size_t n = size_t(std::ceil(seconds * kSampleRate));
    if (pcm.samples.size() < n) pcm.samples.resize(n, 0.0f);
}

void AddTone(Pcm& pcm, double start, double duration, double freq, double amp, Wave wave, Envelope env, double freqEnd) {
    if (freqEnd <= 0) freqEnd = freq;
    EnsureLength(pcm, start + duration);
    size_t first = size_t(start * kSampleRate);
    size_t count = size_t(duration * kSampleRate);
    double phase = 0;
    uint32_t noise = 22222u;  // fixed seed: the same sound every run
    for (size_t k = 0; k < count; ++k) {
        double t = double(k) / kSampleRate;
        double f = freq + (freqEnd - freq) * (double(k) / std::max<size_t>(1, count));
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
            case Wave::Triangle: v = 4 * std::fabs(phase - 0.5) - 1; break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                v = (double(noise >> 8) / double(1u << 24)) * 2 - 1;
                break;
        }
        double level = 1;
        if (env.attack > 0 && t < env.attack) level = t / env.attack;
        if (env.decay > 0 && t > env.attack) level *= std::exp(-env.decay * (t - env.attack));
        double left = duration - t;
        if (env.release > 0 && left < env.release) level *= std::max(0.0, left / env.release);
        pcm.samples[first + k] += float(v * amp * level);
    }
}

void LowPass(Pcm& pcm, double start, double duration, double cutoffFrom, double cutoffTo) {
    EnsureLength(pcm, start + duration);
    size_t first = size_t(start * kSampleRate), count = size_t(duration * kSampleRate);
    double y = 0;
    for (size_t k = 0; k < count; ++k) {
        double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * double(k) / std::max<size_t>(1, count);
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
                size_t out = size_t(double(frames) * kSampleRate / rate);
                pcm.samples.resize(out);
                for (size_t k = 0; k < out; ++k) {
                    double src = double(k) * rate / kSampleRate;
                    size_t i = size_t(src);
                    double t = src - double(i);
                    float a = mono[std::min(i, frames - 1)], b = mono[std::min(i + 1, frames - 1)];
                    pcm.samples[k] = float(a + (b - a) * t);
                }
            }
            return pcm;
        }
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Pcm> Speak(const std::string& text, const std::string& voice, int wordsPerMinute, int pitch) {
    std::filesystem::path wav = std::filesystem::temp_directory_path() /
                                ("make_demo_assets-" + std::to_string(::getpid()) + ".wav");
    std::string speed = std::to_string(wordsPerMinute), pitchText = std::to_string(pitch), out = wav.string();
    std::vector<std::string> args = {"espeak-ng", "-v", voice, "-s", speed, "-p", pitchText, "-w", out, text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Quiet the child's output: speech goes to the file only.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(wav);
        return std::nullopt;
    }
    auto pcm = ReadWav(wav);
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return pcm;
}

static std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Sends one frame (or the flush request, frame = nullptr) and writes every packet it yields.
static int EncodeAndWrite(AVCodecContext* ctx, AVFormatContext* oc, AVStream* stream, AVFrame* frame, AVPacket* pkt) {
    int rc = avcodec_send_frame(ctx, frame);
    if (rc < 0) return rc;
    while (true) {
        rc = avcodec_receive_packet(ctx, pkt);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
        if (rc < 0) return rc;
        av_packet_rescale_ts(pkt, ctx->time_base, stream->time_base);
        pkt->stream_index = stream->index;
        rc = av_interleaved_write_frame(oc, pkt);
        if (rc < 0) return rc;
    }
}

bool EncodeWma(const Pcm& pcm, const std::filesystem::path& file, int bitRate, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
    if (!codec) {
        error = "this FFmpeg has no wmav2 encoder";
        return false;
    }
    AVFormatContext* oc = nullptr;
    int rc = avformat_alloc_output_context2(&oc, nullptr, "asf", file.string().c_str());
    if (rc < 0 || !oc) {
        error = "asf output: " + AvError(rc);
        return false;
    }
    oc->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(oc, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    bool ok = false;
    do {
        if (!stream || !ctx || !frame || !pkt) {
            error = "out of memory";
            break;
        }
        ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
        ctx->sample_rate = kSampleRate;
        av_channel_layout_default(&ctx->ch_layout, 1);
        ctx->bit_rate = bitRate;
        ctx->time_base = AVRational{1, kSampleRate};
        ctx->flags |= AV_CODEC_FLAG_BITEXACT;
        if (oc->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(ctx, codec, nullptr)) < 0) {
            error = "wmav2: " + AvError(rc);
            break;
        }
        if ((rc = avcodec_parameters_from_context(stream->codecpar, ctx)) < 0) {
            error = AvError(rc);
            break;
        }
        stream->time_base = ctx->time_base;
        if ((rc = avio_open(&oc->pb, file.string().c_str(), AVIO_FLAG_WRITE)) < 0) {
            error = "cannot write: " + AvError(rc);
            break;
        }
        if ((rc = avformat_write_header(oc, nullptr)) < 0) {
            error = "asf header: " + AvError(rc);
            break;
        }
        int frameSize = ctx->frame_size > 0 ? ctx->frame_size : 2048;
        frame->nb_samples = frameSize;
        frame->format = ctx->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        frame->sample_rate = kSampleRate;
        if ((rc = av_frame_get_buffer(frame, 0)) < 0) {
            error = AvError(rc);
            break;
        }
        int64_t pts = 0;
        size_t at = 0;
        rc = 0;
        // Every frame is whole: the tail of the last one is filled with silence.
        while (at < pcm.samples.size() && rc >= 0) {
            if ((rc = av_frame_make_writable(frame)) < 0) break;
            auto* dst = reinterpret_cast<float*>(frame->data[0]);
            for (int k = 0; k < frameSize; ++k, ++at)
                dst[k] = at < pcm.samples.size() ? std::clamp(pcm.samples[at], -1.0f, 1.0f) : 0.0f;
            frame->pts = pts;
            pts += frameSize;
            rc = EncodeAndWrite(ctx, oc, stream, frame, pkt);
        }
        if (rc >= 0) rc = EncodeAndWrite(ctx, oc, stream, nullptr, pkt);
        if (rc < 0) {
            error = "encoding: " + AvError(rc);
            break;
        }
        if ((rc = av_write_trailer(oc)) < 0) {
            error = "asf trailer: " + AvError(rc);
            break;
        }
        ok = true;
    } while (false);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    if (oc->pb) avio_closep(&oc->pb);
    avformat_free_context(oc);
    return ok;
}
