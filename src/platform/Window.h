#pragma once
// The game window: an SDL window whose client area shows the 800 x 600 back surface, borderless
// and centred, or full screen with the frame scaled to fit (aspect kept, letterboxed). Where the
// frame goes is worked out from the size the window has really been given, whatever was asked
// for, and again whenever it changes. Pointer positions are mapped back to 800 x 600
// coordinates, rounded down. How frames reach the window is the presenter's job
// (platform/present/).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/present/FramePlacement.h"
#include "platform/present/Presenter.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

class Window {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Opens the window hidden (Show shows it); nullptr when there is no display. The reason goes
    // to stderr.
    static std::unique_ptr<Window> Open(const std::string& caption, bool fullScreen);
    ~Window();

    // Shows an 800 x 600 surface (any pixel format SDL converts): only what changed since the
    // frame shown last, nothing when nothing did. True when anything went to the window.
    bool Present(SDL_Surface* frame);
    // A window event of this window (size changes, content lost).
    void OnWindowEvent(const SDL_Event& event);
    PresentPath Path() const;
    // Takes the whole screen (the frame scaled to fit, aspect kept) or returns to an 800 x 600
    // window. False when the display refuses.
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_fullScreen; }
    // Maps window coordinates to 800 x 600 frame coordinates, clamped onto the frame (pointer
    // moves over the bars beside the picture follow its edge).
    void ToFrame(int wx, int wy, int* fx, int* fy) const;
    // The same for a click: false when it fell on a bar beside the picture, where it does nothing.
    bool ClickToFrame(int wx, int wy, int* fx, int* fy) const;
    // Where the picture is in the window, in window coordinates, from the window's real size.
    FramePlacement Placement() const;
    void ShowSystemPointer(bool show);
    void Show(bool show);
    unsigned WindowId() const;
    SDL_Window* Handle() const { return m_window; }

private:
    Window() = default;
    // Full screen asks the window system for the whole display, and also sizes the window to it
    // first: without a window manager nobody else would.
    bool ApplyFullScreen(bool fullScreen);

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Presenter> m_presenter;
    bool m_fullScreen = false;
};

// True when SDL's video subsystem can be started (a display exists).
bool InitVideo();

// Waits up to timeoutMs for the next window event; false when none came. SDL's own blocking wait
// is not used: on X11 it wakes itself through a second display connection by sending an event to
// one of our windows, and when that window has just been closed (the launcher handing over to the
// game) the X server's "bad window" answer ends the whole program. On X11 the wait sleeps on the
// display connection itself (nothing is sent to any window); elsewhere it polls in short slices.
bool WaitWindowEvent(SDL_Event* event, int timeoutMs);
