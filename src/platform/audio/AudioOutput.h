#pragma once
// The one audio output of the program: an SDL audio device mixing every player's voice in its
// callback, or, without a device (--headless, no sound card), a silent sink that consumes samples
// at the pace of the program's clock, so sounds still end on time. Under the virtual clock the
// sink follows it exactly: a one-second sound played at t ends at t + 1000 ms.
//
// The silent sink has no thread and no timer: it catches up lazily, each time a player asks it
// (Update), by mixing the frames due for the clock time elapsed since the last time.
//
// The device mixes in SDL's audio thread; the game thread changes voices only under the mixer
// lock (MixerLock). Long sounds are decoded ahead by a feeder thread of the device's, so the game
// thread never waits for decoding and the callback never does either.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/ClipCache.h"

class Clock;
class AudioStream;
struct AudioVoice;

class AudioOutput {
public:
    // The sound card through SDL, kOutputRate stereo, a callback of bufferFrames frames (512:
    // about 12 ms, so a sound started now is heard within that; mixing costs far less than 1% of
    // it). Null when SDL cannot open an audio device.
    static std::unique_ptr<AudioOutput> OpenDevice(int bufferFrames = 512);
    // No device: voices are mixed and thrown away at the pace of `clock`, which must outlive the sink.
    static std::unique_ptr<AudioOutput> SilentSink(const Clock& clock);
    // The device when wanted and available, else the silent sink on `clock`.
    static std::unique_ptr<AudioOutput> Create(bool wantDevice, const Clock& clock);

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return m_device != 0; }
    int BufferFrames() const { return m_bufferFrames; }

    // Brings the output up to the present before a player looks at or changes its voice. The
    // silent sink mixes what its clock says is due; the device keeps its own time (nothing to do).
    void Update();

    // Mixes the next `frames` frames of every voice into out (interleaved, overwritten). The
    // device's callback and the silent sink call it; a benchmark may call it on a silent sink.
    void Render(float* out, int frames);

    // The player's volume setting, 0 to 100 (clamped): scales everything mixed; 100 leaves the
    // sounds as they are.
    void SetMasterVolume(int percent);
    int MasterVolume() const { return m_masterPercent; }
    // Stops the sound card while the game is in the background; every sound resumes where it
    // was. The silent sink needs nothing: it follows the game's clock, which stands still then.
    void SetPaused(bool paused);

    // The lock that keeps the mixer away while a voice changes. Not reentrant.
    void LockMixer();
    void UnlockMixer();

    // Voices and streams, registered by the players. AddVoice and RemoveVoice take the mixer lock.
    void AddVoice(AudioVoice* voice);
    void RemoveVoice(AudioVoice* voice);
    void AddStream(std::shared_ptr<AudioStream> stream);
    void RemoveStream(const AudioStream* stream);
    // Decodes ahead for every stream now, on the calling thread. The device's feeder does this by
    // itself, the silent sink before each piece it mixes; never call it from the mixer.
    void FeedStreams();
    ClipCache& Clips() { return m_clips; }

    // What has been mixed, for tests and diagnostics: frames since the output opened, and the
    // highest absolute sample value per channel since the last ResetPeaks.
    std::int64_t FramesRendered() const { return m_framesRendered.load(std::memory_order_relaxed); }
    float PeakLeft() const { return m_peakLeft.load(std::memory_order_relaxed); }
    float PeakRight() const { return m_peakRight.load(std::memory_order_relaxed); }
    void ResetPeaks();

private:
    AudioOutput() = default;
    static void DeviceCallback(void* self, std::uint8_t* bytes, int length);
    void FeederLoop();

    // Device mode.
    std::uint32_t m_device = 0;
    int m_bufferFrames = 1024;
    std::thread m_feeder;
    std::mutex m_feederMutex;  // guards m_streams and m_quit
    std::condition_variable m_feederWake;
    bool m_quit = false;

    // Silent sink mode.
    const Clock* m_clock = nullptr;
    std::int64_t m_startMs = 0;
    std::vector<float> m_scratch;

    std::vector<AudioVoice*> m_voices;  // guarded by the mixer lock
    std::vector<std::shared_ptr<AudioStream>> m_streams;
    ClipCache m_clips;
    std::atomic<std::int64_t> m_framesRendered{0};
    std::atomic<float> m_peakLeft{0};
    std::atomic<float> m_peakRight{0};
    std::atomic<float> m_masterGain{1.0f};
    int m_masterPercent = 100;
};

// Holds an output's mixer lock for a scope; a null output needs none.
class MixerLock {
public:
    explicit MixerLock(AudioOutput* output) : m_output(output) {
        if (m_output) m_output->LockMixer();
    }
    ~MixerLock() {
        if (m_output) m_output->UnlockMixer();
    }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

private:
    AudioOutput* m_output;
};
