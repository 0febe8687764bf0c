#pragma once
// One player's voice in the mix: what it plays, where it is and how loud.
//
// Every field is guarded by the mixer lock of the output that mixes the voice: the game thread
// changes fields while holding it; the mixer reads and advances them in Render, which never
// allocates, blocks or decodes.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioFormat.h"

class AudioOutput;
class AudioStream;

struct AudioVoice {
    enum class Mode { Stopped, Paused, Running };

    Mode mode = Mode::Stopped;
    double position = 0;  // in frames of the file at the output rate; fractional when the rate is not 1
    double rate = 1;      // file frames per output frame
    float gainLeft = 1;
    float gainRight = 1;
    // Played to the end of the file while running. Stays set (the voice stays "running", silent)
    // until a Play, Pause, Stop or a move to another position clears it.
    bool ended = false;

    // What it plays: a short file decoded whole, or a long one decoded as it plays.
    std::shared_ptr<const PcmClip> clip;
    std::shared_ptr<AudioStream> stream;

    // The output that mixes this voice; cleared when that output goes away first.
    AudioOutput* output = nullptr;

    bool Sounding() const { return mode == Mode::Running && !ended; }
    // Adds this voice's next `frames` frames into out (interleaved) and moves on.
    void Render(float* out, int frames);
};
