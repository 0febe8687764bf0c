#include "platform/WindowEventWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>


namespace {
int g_connection = -1;  // the X display connection's socket, or -1
}

void WatchWindowSystemOf(SDL_Window* window) {
    g_connection = -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!window) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
        g_connection = ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
}

bool WaitWindowEvent(SDL_Event* event, int timeoutMs) {
    constexpr Uint32 kSlice = 2;  // short enough that a click is seen within a frame
    Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(0, timeoutMs));
    for (;;) {
        // Reads everything the connection holds, so that a quiet socket means no event waits.
        if (SDL_PollEvent(event)) return true;
        Uint64 now = SDL_GetTicks64();
        if (now >= deadline) return false;
        int left = int(deadline - now);
        if (g_connection >= 0) {
            // Sleeps until the X server sends something or the time is up; a message from the
            // server (an event, or an error about a window already gone) only wakes us.
            pollfd watch{g_connection, POLLIN, 0};
            int ready = poll(&watch, 1, left);
            bool broken = ready < 0 ? errno != EINTR : ready > 0 && (watch.revents & (POLLERR | POLLHUP | POLLNVAL));
            if (broken) g_connection = -1;
            continue;
        }
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(kSlice, deadline - now)));
    }
}
