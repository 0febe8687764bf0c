#include "platform/audio/AudioVoice.h"

#include <cmath>

#include "platform/audio/AudioStream.h"

namespace {

struct ClipFrames {
    const PcmClip& clip;
    std::int64_t frames;
    const float* Frame(std::int64_t index) const {
        return index >= 0 && index < frames ? clip.samples.data() + index * kOutputChannels : nullptr;
    }
    std::int64_t End() const { return frames; }
};

struct StreamFrames {
    AudioStream::View view;
    const float* Frame(std::int64_t index) const { return view.Frame(index); }
    std::int64_t End() const { return view.end; }
};

// Steps through the source at the voice's rate, interpolating between neighbouring frames.
// Stops early when the source has no frame at the position: the end of the file, or (for a
// stream) frames not decoded yet, in which case the voice waits there instead of skipping.
template <class Source>
void Mix(AudioVoice& voice, const Source& source, float* out, int frames) {
    double position = voice.position;
    const double rate = voice.rate;
    const float left = voice.gainLeft, right = voice.gainRight;
    int i = 0;
    if (rate == 1.0 && position == std::floor(position)) {
        auto index = static_cast<std::int64_t>(position);
        for (; i < frames; ++i, ++index) {
            const float* f = source.Frame(index);
            if (!f) break;
            out[2 * i] += f[0] * left;
            out[2 * i + 1] += f[1] * right;
        }
        position = static_cast<double>(index);
    } else {
        for (; i < frames; ++i) {
            auto index = static_cast<std::int64_t>(position);
            const float* a = source.Frame(index);
            if (!a) break;
            const float* b = source.Frame(index + 1);
            if (!b) b = a;
            auto t = static_cast<float>(position - static_cast<double>(index));
            out[2 * i] += (a[0] + (b[0] - a[0]) * t) * left;
            out[2 * i + 1] += (a[1] + (b[1] - a[1]) * t) * right;
            position += rate;
        }
    }
    std::int64_t end = source.End();
    if (end >= 0 && position >= static_cast<double>(end)) {
        position = static_cast<double>(end);
        voice.ended = true;
    }
    voice.position = position;
}

}  // namespace

void AudioVoice::Render(float* out, int frames) {
    if (!Sounding()) return;
    if (clip) {
        Mix(*this, ClipFrames{*clip, clip->Frames()}, out, frames);
    } else if (stream) {
        Mix(*this, StreamFrames{stream->Look()}, out, frames);
        stream->Release(static_cast<std::int64_t>(position));
    }
}
