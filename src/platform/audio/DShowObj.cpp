#include "platform/audio/DShowObj.h"

#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioLevels.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioVoice.h"

extern "C" {
#include <libavutil/error.h>
}

namespace {
// The program's title, which every one of its message boxes carries.
constexpr const char* kBoxCaption = "Mediko";
// Files announcing less than this are decoded whole when opened and shared through the clip
// cache; longer ones (the music) are decoded as they play.
constexpr double kWholeDecodeSeconds = 10.0;
// How much of a long file is decoded before Play returns, so the first callback has sound.
constexpr std::int64_t kPrefillFrames = kOutputRate / 5;
// Rates are stepped through the decoded frames; far beyond this a stream's ring could not keep up.
constexpr double kMaxRate = 16.0;
constexpr double kMinRate = 0.1;

std::shared_ptr<PcmClip> DecodeWhole(AudioDecoder& decoder) {
    constexpr int kPiece = 4096;
    auto clip = std::make_shared<PcmClip>();
    if (decoder.AnnouncedDuration() > 0)
        clip->samples.reserve(static_cast<std::size_t>((decoder.AnnouncedDuration() + 0.1) * kOutputRate) *
                              kOutputChannels);
    for (;;) {
        std::size_t had = clip->samples.size();
        clip->samples.resize(had + kPiece * kOutputChannels);
        int got = decoder.Read(clip->samples.data() + had, kPiece);
        clip->samples.resize(had + static_cast<std::size_t>(got) * kOutputChannels);
        if (got == 0) break;
    }
    clip->samples.shrink_to_fit();
    return clip;
}
}  // namespace

struct DShowObj::Impl {
    MessageBoxes* boxes = nullptr;
    const FileSystem* fs = nullptr;
    // Registered with the output for the player's whole life; voice.output is that output, or
    // null when there is none (or it went away first).
    AudioVoice voice;
    bool open = false;
    std::filesystem::path realPath;
    double duration = 0;
    long volume = kFullVolume;
    long balance = 0;

    AudioOutput* Output() const { return voice.output; }
    // The silent sink catches up to the clock before the voice is looked at or changed.
    void Sync() const {
        if (voice.output) voice.output->Update();
    }
    bool Open(const std::filesystem::path& path, std::string* error);
    // Moves a long file's decoding to `frame` and puts the voice there.
    void RestartStream(std::int64_t frame);
    // Puts the voice at `frame`, restarting a stream's decoding only if it is elsewhere.
    void MoveTo(std::int64_t frame);
    void ApplyGains() {
        ChannelGains gains = GainsFor(volume, balance);
        MixerLock lock(Output());
        voice.gainLeft = gains.left;
        voice.gainRight = gains.right;
    }
};

bool DShowObj::Impl::Open(const std::filesystem::path& path, std::string* error) {
    AudioOutput* output = Output();
    std::shared_ptr<const PcmClip> clip = output ? output->Clips().Find(path) : nullptr;
    std::shared_ptr<AudioStream> stream;
    double seconds = 0;
    if (!clip) {
        auto decoder = AudioDecoder::Open(path, error);
        if (!decoder) return false;
        double announced = decoder->AnnouncedDuration();
        if (!output) {
            seconds = std::max(0.0, announced);  // nothing will play: no need to decode
        } else if (announced >= 0 && announced < kWholeDecodeSeconds) {
            auto decoded = DecodeWhole(*decoder);
            if (decoded->Frames() == 0) {
                *error = AudioErrorText(AVERROR_INVALIDDATA);
                return false;
            }
            output->Clips().Put(path, decoded);
            clip = std::move(decoded);
        } else {
            stream = std::make_shared<AudioStream>(std::move(decoder));
            stream->Fill(kPrefillFrames);
            seconds = std::max(0.0, announced);
        }
    }
    if (clip) seconds = static_cast<double>(clip->Frames()) / kOutputRate;
    {
        MixerLock lock(output);
        voice.clip = std::move(clip);
        voice.stream = stream;
        voice.mode = AudioVoice::Mode::Stopped;
        voice.position = 0;
        voice.ended = false;
        voice.rate = 1.0;
    }
    if (stream && output) output->AddStream(stream);
    ApplyGains();
    open = true;
    realPath = path;
    duration = seconds;
    return true;
}

void DShowObj::Impl::RestartStream(std::int64_t frame) {
    AudioStream& stream = *voice.stream;
    std::lock_guard<std::mutex> decoderLock(stream.DecoderMutex());
    stream.SeekDecoder(frame);
    {
        MixerLock lock(Output());
        stream.ResetRing(frame);
        voice.position = static_cast<double>(frame);
        voice.ended = false;
    }
    stream.FillLocked(kPrefillFrames);
}

void DShowObj::Impl::MoveTo(std::int64_t frame) {
    if (voice.stream) {
        bool there;
        {
            MixerLock lock(Output());
            there = voice.stream->StartsAt(frame) && voice.position == static_cast<double>(frame);
            if (there) voice.ended = false;
        }
        if (!there) RestartStream(frame);
        return;
    }
    MixerLock lock(Output());
    voice.position = static_cast<double>(frame);
    voice.ended = false;
}

DShowObj::DShowObj(AudioOutput* output, MessageBoxes* boxes, const FileSystem* fs) : m_impl(new Impl) {
    m_impl->boxes = boxes;
    m_impl->fs = fs;
    if (output) output->AddVoice(&m_impl->voice);
}

DShowObj::~DShowObj() {
    Remove();
    if (AudioOutput* output = m_impl->Output()) output->RemoveVoice(&m_impl->voice);
}

bool DShowObj::HasFile() const { return m_impl->open; }

void DShowObj::Remove() {
    Impl& p = *m_impl;
    m_fileName.clear();
    if (!p.open) return;
    std::shared_ptr<const PcmClip> clip;
    std::shared_ptr<AudioStream> stream;
    {
        MixerLock lock(p.Output());
        p.voice.mode = AudioVoice::Mode::Stopped;
        p.voice.position = 0;
        p.voice.ended = false;
        clip.swap(p.voice.clip);
        stream.swap(p.voice.stream);
    }
    if (stream && p.Output()) p.Output()->RemoveStream(stream.get());
    p.open = false;
    p.realPath.clear();
    p.duration = 0;
    // The clip and the stream are let go here, outside the mixer lock.
}

void DShowObj::Initialize(const std::string& fileName) {
    Impl& p = *m_impl;
    if (fileName == m_fileName) return;
    std::filesystem::path path = p.fs ? p.fs->Locate(fileName) : std::filesystem::path(fileName);
    if (p.open && path == p.realPath) {  // the open file under another spelling
        m_fileName = fileName;
        return;
    }
    Remove();
    m_fileName = fileName;
    // A new file starts at full volume, centred, at rate 1.
    p.volume = kFullVolume;
    p.balance = 0;
    std::string error;
    if (!p.Open(path, &error)) {
        // The box shows the platform's own error text under the program's caption; the file it
        // is about goes to the diagnostic stream, for whoever mends the content.
        std::fprintf(stderr, "%s: cannot be played: %s\n", fileName.c_str(), error.c_str());
        if (p.boxes) p.boxes->Show(kBoxCaption, error, BoxButtons::OK);
    }
}

void DShowObj::Play() {
    Impl& p = *m_impl;
    if (!p.open) return;
    p.Sync();
    p.MoveTo(0);
    MixerLock lock(p.Output());
    p.voice.ended = false;
    p.voice.mode = AudioVoice::Mode::Running;
}

void DShowObj::Pause() {
    Impl& p = *m_impl;
    if (!p.open) return;
    p.Sync();
    MixerLock lock(p.Output());
    p.voice.mode = AudioVoice::Mode::Paused;
    p.voice.ended = false;
}

void DShowObj::StopSound() {
    Impl& p = *m_impl;
    if (!p.open) return;
    p.Sync();
    {
        MixerLock lock(p.Output());
        p.voice.mode = AudioVoice::Mode::Stopped;
        p.voice.ended = false;
    }
    p.MoveTo(0);
}

void DShowObj::SeekSound(double amount) {
    if (!m_impl->open) return;
    SetPosition(GetPosition() + amount);
}

bool DShowObj::StillPlaying(int msTimeout) {
    Impl& p = *m_impl;
    if (!p.open) return false;
    auto ended = [&p] {
        p.Sync();
        MixerLock lock(p.Output());
        return p.voice.ended;
    };
    if (ended()) return false;
    if (msTimeout <= 0 || !p.Output()) return true;
    // Waiting only makes sense while the sound runs; it is measured in real time, so under the
    // virtual clock (which does not move while we wait) the sound cannot end meanwhile.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(msTimeout);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            MixerLock lock(p.Output());
            if (!p.voice.Sounding()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (ended()) return false;
    }
    return true;
}

double DShowObj::GetRate() const { return m_impl->open ? m_impl->voice.rate : 0.0; }

void DShowObj::SetRate(double newRate) {
    Impl& p = *m_impl;
    if (!p.open) return;
    double rate = newRate > 0 ? std::min(newRate, kMaxRate) : kMinRate;  // NaN too becomes the minimum
    p.Sync();
    MixerLock lock(p.Output());
    p.voice.rate = rate;
}

double DShowObj::GetDuration() const { return m_impl->open ? m_impl->duration : 0.0; }

double DShowObj::GetPosition() const {
    const Impl& p = *m_impl;
    if (!p.open) return 0.0;
    p.Sync();
    double frames;
    {
        MixerLock lock(p.Output());
        frames = p.voice.position;
    }
    return std::min(frames / kOutputRate, p.duration > 0 ? p.duration : frames / kOutputRate);
}

void DShowObj::SetPosition(double newPosition) {
    Impl& p = *m_impl;
    if (!p.open) return;
    double seconds = std::isnan(newPosition) ? 0.0 : std::clamp(newPosition, 0.0, p.duration);
    p.Sync();
    p.MoveTo(std::llround(seconds * kOutputRate));
}

long DShowObj::GetVolume() const { return m_impl->open ? m_impl->volume : 0; }

void DShowObj::SetVolume(long newVolume) {
    Impl& p = *m_impl;
    if (!p.open) return;
    p.volume = ClampVolume(newVolume);
    p.Sync();
    p.ApplyGains();
}

long DShowObj::GetBalance() const { return m_impl->open ? m_impl->balance : 0; }

void DShowObj::SetBalance(long newBalance) {
    Impl& p = *m_impl;
    if (!p.open) return;
    p.balance = ClampBalance(newBalance);
    p.Sync();
    p.ApplyGains();
}
