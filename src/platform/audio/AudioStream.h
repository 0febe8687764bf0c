#pragma once
// A long sound (the music) decoded as it plays: a decoder fills a ring of frames ahead of the
// mixer, which reads them without ever waiting for decoding.
//
// Two sides, two locks:
// - the producer (the output's feeder thread, or the game thread) decodes into the ring while
//   holding DecoderMutex();
// - the consumer (the mixer) reads under the output's mixer lock, never touching the decoder.
// Written and released counts are atomics, so filling and mixing run at the same time. Moving to
// another place in the file needs both locks: SeekDecoder with the decoder lock, then ResetRing
// with the mixer lock as well, when neither side runs.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioFormat.h"

class AudioDecoder;

class AudioStream {
public:
    // About 1.5 s at the output rate: enough slack for a feeder that wakes every few milliseconds
    // and for the silent sink's chunks at the highest rate.
    static constexpr std::int64_t kCapacityFrames = 1 << 16;

    explicit AudioStream(std::unique_ptr<AudioDecoder> decoder);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    double AnnouncedDuration() const { return m_announcedSeconds; }

    // Producer side.
    std::mutex& DecoderMutex() { return m_decoderMutex; }
    // Decodes until the ring is full, the end of the file, or maxFrames more frames. Takes the lock.
    void Fill(std::int64_t maxFrames = kCapacityFrames);
    // The same with DecoderMutex() already held; returns how many frames it decoded.
    std::int64_t FillLocked(std::int64_t maxFrames);
    // DecoderMutex() held: the decoder goes on from `frame`.
    void SeekDecoder(std::int64_t frame);
    // DecoderMutex() and the mixer lock held: the ring empties and its next frame is `frame`.
    void ResetRing(std::int64_t frame);

    // Mixer side (under the mixer lock). A consistent picture of what the ring holds now.
    struct View {
        const float* ring;
        std::int64_t first;  // file frame of the oldest frame still held
        std::int64_t limit;  // one past the newest decoded frame
        std::int64_t end;    // frames in the file once the decoder reached its end, else -1
        std::int64_t base;
        const float* Frame(std::int64_t index) const {
            if (index < first || index >= limit) return nullptr;
            return ring + ((index - base) & (kCapacityFrames - 1)) * kOutputChannels;
        }
    };
    View Look() const;
    // The mixer no longer needs frames before `frame`: the producer may overwrite them.
    void Release(std::int64_t frame);
    // Whether the ring starts at `frame` with nothing consumed yet (a restart there can be skipped).
    bool StartsAt(std::int64_t frame) const;

private:
    std::mutex m_decoderMutex;
    std::unique_ptr<AudioDecoder> m_decoder;
    double m_announcedSeconds;
    std::vector<float> m_ring;
    std::int64_t m_base = 0;                  // file frame of ring count 0 (changed only by ResetRing)
    std::atomic<std::int64_t> m_written{0};   // frames decoded into the ring since ResetRing
    std::atomic<std::int64_t> m_released{0};  // frames the mixer is done with since ResetRing
    std::atomic<bool> m_atEnd{false};         // the decoder reached the end; m_written is final
};
