/*
 * Provides the single mixing output in one of two modes. In the first, an SDL device's callback
 * drives Render while a feeder thread tops up the stream rings every few milliseconds. In the
 * second, a silent sink renders only when Update finds clock time has passed. Voices are
 * registered under the mixer lock (the SDL device lock, or none for the sink), and streams under
 * m_feederMutex. Render adds every voice into a cleared buffer, then applies master gain, clamps,
 * records peaks and counts frames. The destructor stops the feeder and the device before the
 * members they use go away.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/TimerService.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioVoice.h"

namespace {
// The silent sink mixes in pieces of this many frames, feeding the streams before each.
constexpr int kSinkChunkFrames = 1024;
// How often the device's feeder tops up the streams' rings (each holds about 1.5 s).
constexpr auto kFeederInterval = std::chrono::milliseconds(5);
}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice(int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    // SDL's sample count is 16-bit; the request is kept to 64 .. 8192 frames.
    want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 64, 8192));
    want.callback = &AudioOutput::DeviceCallback;
    // The callback reaches this object through userdata, so the device must be closed before the
    // object dies, as the destructor does.
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to whatever the card takes.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    output->m_device = device;
    // SDL may grant a buffer size other than the one requested; the granted size is the one
    // reported.
    output->m_bufferFrames = have.samples;
    output->m_feeder = std::thread(&AudioOutput::FeederLoop, output.get());
    // The device starts paused; callbacks begin only here, once the feeder is running.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::SilentSink(const Clock& clock) {
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->m_clock = &clock;
    // Due frames are counted from this moment, so a sink created at 5000 ms owes nothing until the
    // clock moves past it.
    output->m_startMs = clock.NowMs();
    output->m_bufferFrames = kSinkChunkFrames;
    output->m_scratch.resize(kSinkChunkFrames * kOutputChannels);
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::Create(bool wantDevice, const Clock& clock) {
    if (wantDevice) {
        if (auto device = OpenDevice()) return device;
    }
    return SilentSink(clock);
}

AudioOutput::~AudioOutput() {
    if (m_device) {
        {
            std::lock_guard<std::mutex> lock(m_feederMutex);
            // Setting the flag under the mutex keeps the feeder from missing it between its check
            // and its wait.
            m_quit = true;
        }
        m_feederWake.notify_all();
        if (m_feeder.joinable()) m_feeder.join();
        // Closing the device stops the callback before m_voices and the other members it reads are
        // destroyed.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Players that outlive the output keep their state but play nothing from now on.
    for (AudioVoice* voice : m_voices) voice->output = nullptr;
}

void AudioOutput::LockMixer() {
    // The silent sink mixes only on the caller's thread inside Update, so it needs no lock.
    if (m_device) SDL_LockAudioDevice(m_device);
}

void AudioOutput::UnlockMixer() {
    if (m_device) SDL_UnlockAudioDevice(m_device);
}

void AudioOutput::AddVoice(AudioVoice* voice) {
    MixerLock lock(this);
    // Adding a voice twice leaves one entry, though output is set again.
    if (std::find(m_voices.begin(), m_voices.end(), voice) == m_voices.end()) m_voices.push_back(voice);
    voice->output = this;
}

void AudioOutput::RemoveVoice(AudioVoice* voice) {
    MixerLock lock(this);
    m_voices.erase(std::remove(m_voices.begin(), m_voices.end(), voice), m_voices.end());
}

void AudioOutput::AddStream(std::shared_ptr<AudioStream> stream) {
    std::lock_guard<std::mutex> lock(m_feederMutex);
    m_streams.push_back(std::move(stream));
}

void AudioOutput::RemoveStream(const AudioStream* stream) {
    std::lock_guard<std::mutex> lock(m_feederMutex);
    m_streams.erase(std::remove_if(m_streams.begin(), m_streams.end(),
                                   [&](const std::shared_ptr<AudioStream>& s) { return s.get() == stream; }),
                    m_streams.end());
}

void AudioOutput::FeedStreams() {
    // The list is copied under the lock and filled outside it, so decoding never blocks AddStream
    // or RemoveStream. The shared_ptr copies keep removed streams alive until their Fill returns.
    std::vector<std::shared_ptr<AudioStream>> streams;
    {
        std::lock_guard<std::mutex> lock(m_feederMutex);
        streams = m_streams;
    }
    for (auto& stream : streams) stream->Fill();
}

void AudioOutput::FeederLoop() {
    // A stream its player dropped meanwhile may end here, off the mixer's thread.
    std::unique_lock<std::mutex> lock(m_feederMutex);
    while (!m_quit) {
        lock.unlock();
        FeedStreams();
        lock.lock();
        // Sleeps up to the interval, but wakes at once when the destructor sets m_quit.
        m_feederWake.wait_for(lock, kFeederInterval, [this] { return m_quit; });
    }
}

void AudioOutput::Update() {
    if (!m_clock) return;
    std::int64_t due = (m_clock->NowMs() - m_startMs) * kOutputRate / 1000;
    std::int64_t todo = due - FramesRendered();
    auto anySounding = [this] {
        return std::any_of(m_voices.begin(), m_voices.end(), [](const AudioVoice* v) { return v->Sounding(); });
    };
    while (todo > 0) {
        // Silence needs no mixing: the time passes all the same.
        if (!anySounding()) {
            m_framesRendered.fetch_add(todo, std::memory_order_relaxed);
            return;
        }
        int frames = static_cast<int>(std::min<std::int64_t>(todo, kSinkChunkFrames));
        // Feeding before each chunk gives streaming voices decoded frames to mix, since this mode
        // has no feeder thread.
        FeedStreams();
        Render(m_scratch.data(), frames);
        todo -= frames;
    }
}

void AudioOutput::Render(float* out, int frames) {
    // Voices add into the buffer, so it must start as silence.
    std::fill(out, out + static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
    for (AudioVoice* voice : m_voices) voice->Render(out, frames);
    const float gain = m_masterGain.load(std::memory_order_relaxed);
    float peakLeft = 0, peakRight = 0;
    for (int i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        left = std::clamp(left * gain, -1.0f, 1.0f);
        right = std::clamp(right * gain, -1.0f, 1.0f);
        peakLeft = std::max(peakLeft, std::fabs(left));
        peakRight = std::max(peakRight, std::fabs(right));
    }
    if (peakLeft > m_peakLeft.load(std::memory_order_relaxed)) m_peakLeft.store(peakLeft, std::memory_order_relaxed);
    if (peakRight > m_peakRight.load(std::memory_order_relaxed)) m_peakRight.store(peakRight, std::memory_order_relaxed);
    m_framesRendered.fetch_add(frames, std::memory_order_relaxed);
}

void AudioOutput::SetMasterVolume(int percent) {
    // Example: 150 becomes 100, a gain of 1.0; 50 gives 0.5.
    m_masterPercent = std::clamp(percent, 0, 100);
    m_masterGain.store(static_cast<float>(m_masterPercent) / 100.0f, std::memory_order_relaxed);
}

void AudioOutput::SetPaused(bool paused) {
    // The silent sink ignores pausing; it only advances when its clock does.
    if (m_device) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

void AudioOutput::ResetPeaks() {
    m_peakLeft.store(0, std::memory_order_relaxed);
    m_peakRight.store(0, std::memory_order_relaxed);
}

void AudioOutput::DeviceCallback(void* self, std::uint8_t* bytes, int length) {
    auto* output = static_cast<AudioOutput*>(self);
    // SDL gives the buffer length in bytes: 4096 bytes of stereo float are 4096 / 8 = 512 frames.
    output->Render(reinterpret_cast<float*>(bytes), length / static_cast<int>(sizeof(float) * kOutputChannels));
}
