#pragma once
// The one audio output of the program: an SDL audio device mixing every player's voice in its
// callback, or, without a device (--headless, no sound card), a silent sink that consumes samples
// at the pace of the program's clock, so sounds still end on time.
class Clock;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};
