#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/dialogs/DialogWindow.h"

// Linux desktops have no common system beep a program can ask for, so the beep is a short
// tone of our own; without an audio device the terminal bell stands in.
namespace {
SDL_AudioDeviceID device = 0;
SDL_AudioSpec spec{};
bool startedAudio = false;
}  // namespace

void SystemBeep() {
    if (!device) {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                std::fputc('\a', stderr);
                return;
            }
            startedAudio = true;
        }
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &spec, 0);
        if (!device) {
            std::fputc('\a', stderr);
            return;
        }
        SDL_PauseAudioDevice(device, 0);
    }
    const int count = spec.freq * 150 / 1000;
    std::vector<float> tone(static_cast<size_t>(count) * spec.channels);
    for (int i = 0; i < count; ++i) {
        float fade = std::min(1.0f, std::min(i, count - i) / 400.0f);  // no clicks at the ends
        float v = 0.3f * fade * static_cast<float>(std::sin(2.0 * M_PI * 880.0 * i / spec.freq));
        for (int c = 0; c < spec.channels; ++c) tone[static_cast<size_t>(i) * spec.channels + c] = v;
    }
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(float)));
}

void CloseSystemBeep() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
    if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio = false;
}
