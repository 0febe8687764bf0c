#pragma once
// Starts SDL's video for a test: the real display when there is one, else SDL's off-screen
// driver, which makes windows and takes pushed events without any display.
#include <cstdlib>

#include "platform/Window.h"

inline bool StartVideoForTest() {
    bool offscreen = std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr;
    if (offscreen) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bool video = InitVideo();
    if (offscreen) ::unsetenv("SDL_VIDEODRIVER");
    return video;
}
