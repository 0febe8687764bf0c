#include "platform/audio/AudioStream.h"

#include <algorithm>

#include "platform/audio/AudioDecoder.h"

static_assert((AudioStream::kCapacityFrames & (AudioStream::kCapacityFrames - 1)) == 0,
              "the ring wraps with a mask");

AudioStream::AudioStream(std::unique_ptr<AudioDecoder> decoder)
    : m_decoder(std::move(decoder)),
      m_announcedSeconds(m_decoder->AnnouncedDuration()),
      m_ring(kCapacityFrames * kOutputChannels, 0.0f) {}

AudioStream::~AudioStream() = default;

void AudioStream::Fill(std::int64_t maxFrames) {
    // In pieces, letting go of the lock between them, so a player that wants to move the decoder
    // (Play, Stop, a seek) waits for one piece at most, not for a whole ring.
    constexpr std::int64_t kPiece = 4096;
    for (std::int64_t filled = 0; filled < maxFrames;) {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        std::int64_t got = FillLocked(std::min(kPiece, maxFrames - filled));
        if (got == 0) break;
        filled += got;
    }
}

std::int64_t AudioStream::FillLocked(std::int64_t maxFrames) {
    std::int64_t filled = 0;
    while (filled < maxFrames && !m_atEnd.load(std::memory_order_relaxed)) {
        std::int64_t written = m_written.load(std::memory_order_relaxed);  // only this side writes it
        std::int64_t space = kCapacityFrames - (written - m_released.load(std::memory_order_acquire));
        if (space <= 0) break;
        std::int64_t offset = written & (kCapacityFrames - 1);
        std::int64_t want = std::min({space, kCapacityFrames - offset, maxFrames - filled});
        int got = m_decoder->Read(m_ring.data() + offset * kOutputChannels, static_cast<int>(want));
        if (got <= 0) {
            m_atEnd.store(true, std::memory_order_release);
            break;
        }
        m_written.store(written + got, std::memory_order_release);
        filled += got;
    }
    return filled;
}

void AudioStream::SeekDecoder(std::int64_t frame) { m_decoder->SeekToFrame(frame); }

void AudioStream::ResetRing(std::int64_t frame) {
    m_base = frame;
    m_written.store(0, std::memory_order_relaxed);
    m_released.store(0, std::memory_order_relaxed);
    m_atEnd.store(false, std::memory_order_relaxed);
}

AudioStream::View AudioStream::Look() const {
    // The end flag first: once it is seen, the count read after it is the final one.
    bool atEnd = m_atEnd.load(std::memory_order_acquire);
    std::int64_t written = m_written.load(std::memory_order_acquire);
    std::int64_t released = m_released.load(std::memory_order_relaxed);
    return View{m_ring.data(), m_base + released, m_base + written, atEnd ? m_base + written : -1, m_base};
}

void AudioStream::Release(std::int64_t frame) {
    std::int64_t count = std::clamp<std::int64_t>(frame - m_base, 0, m_written.load(std::memory_order_acquire));
    if (count > m_released.load(std::memory_order_relaxed)) m_released.store(count, std::memory_order_release);
}

bool AudioStream::StartsAt(std::int64_t frame) const {
    return m_base == frame && m_released.load(std::memory_order_relaxed) == 0;
}
