#pragma once
// The game window: an SDL window whose client area shows the 800 x 600 back surface, borderless
// and centred, or full screen with the frame scaled to fit (aspect kept, letterboxed). Pointer
// positions are mapped back to 800 x 600 coordinates, rounded down.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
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

    // Shows an 800 x 600 surface (any pixel format SDL converts).
    void Present(SDL_Surface* frame);
    // Takes the whole screen (the frame scaled to fit, aspect kept) or returns to an 800 x 600
    // window. False when the display refuses.
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_fullScreen; }
    // Maps window pixel coordinates to 800 x 600 frame coordinates.
    void ToFrame(int wx, int wy, int* fx, int* fy) const;
    void ShowSystemPointer(bool show);
    void Show(bool show);
    unsigned WindowId() const;
    SDL_Window* Handle() const { return m_window; }

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    unsigned m_textureFormat = 0;  // the SDL pixel format of m_texture
    unsigned m_refusedFormat = 0;  // a frame format the renderer has no texture for
    std::vector<std::uint32_t> m_conversion;  // frames of a refused format, converted
    bool m_fullScreen = false;
};

// True when SDL's video subsystem can be started (a display exists).
bool InitVideo();

// Waits up to timeoutMs for the next window event; false when none came. SDL's own blocking wait
// is not used: on X11 it wakes itself through a second display connection by sending an event to
// one of our windows, and when that window has just been closed (the launcher handing over to the
// game) the X server's "bad window" answer ends the whole program.
bool WaitWindowEvent(SDL_Event* event, int timeoutMs);
