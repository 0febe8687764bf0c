#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool WaitWindowEvent(SDL_Event* event, int timeoutMs) {
    constexpr Uint32 kSlice = 2;  // short enough that a click is seen within a frame
    Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(0, timeoutMs));
    for (;;) {
        if (SDL_PollEvent(event)) return true;
        Uint64 now = SDL_GetTicks64();
        if (now >= deadline) return false;
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(kSlice, deadline - now)));
    }
}

std::unique_ptr<Window> Window::Open(const std::string& caption, bool fullScreen) {
    if (!InitVideo()) return nullptr;
    std::unique_ptr<Window> w(new Window());
    w->m_fullScreen = fullScreen;
    // Hidden until the game has loaded and drawn its first frame (Show): a black window must
    // not cover the loading bar.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->m_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    if (!w->m_window) {
        std::fprintf(stderr, "Could not open the game window: %s\n", SDL_GetError());
        return nullptr;
    }
    w->m_renderer = SDL_CreateRenderer(w->m_window, -1, 0);
    if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_renderer) {
        std::fprintf(stderr, "Could not draw into the game window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The logical size letterboxes the frame when the window is larger.
    SDL_RenderSetLogicalSize(w->m_renderer, kWidth, kHeight);
    w->m_texture = SDL_CreateTexture(w->m_renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    w->m_textureFormat = SDL_PIXELFORMAT_XRGB8888;
    return w;
}

Window::~Window() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

void Window::Present(SDL_Surface* frame) {
    if (!frame || !m_renderer || frame->w != kWidth || frame->h != kHeight) return;
    // The texture takes the frame's own format where the renderer has it (16-bit frames then
    // need no conversion of their own every tick).
    if (frame->format->format != m_textureFormat && frame->format->format != m_refusedFormat) {
        SDL_Texture* t = SDL_CreateTexture(m_renderer, frame->format->format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
        if (t) {
            if (m_texture) SDL_DestroyTexture(m_texture);
            m_texture = t;
            m_textureFormat = frame->format->format;
        } else {
            m_refusedFormat = frame->format->format;
        }
    }
    if (!m_texture) return;
    if (frame->format->format == m_textureFormat) {
        SDL_UpdateTexture(m_texture, nullptr, frame->pixels, frame->pitch);
    } else {
        // Converted into one buffer kept from frame to frame (textures are 4 bytes a pixel).
        m_conversion.resize(size_t(kWidth) * kHeight);
        if (SDL_ConvertPixels(kWidth, kHeight, frame->format->format, frame->pixels, frame->pitch, m_textureFormat,
                              m_conversion.data(), kWidth * 4) != 0)
            return;
        SDL_UpdateTexture(m_texture, nullptr, m_conversion.data(), kWidth * 4);
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

bool Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == m_fullScreen) return true;
    // Switching while playing (Alt+Enter, F11): the borderless window covers the whole display,
    // or goes back to 800 x 600 in its middle. Every window manager takes a borderless window
    // of the display's size for a full-screen one, and a bare X server (no window manager to
    // answer a full-screen request) gets it too. A window opened full screen leaves that first.
    if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) && SDL_SetWindowFullscreen(m_window, 0) != 0) return false;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return false;
    if (fullScreen) {
        SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
        SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        SDL_RaiseWindow(m_window);
    } else {
        SDL_SetWindowSize(m_window, kWidth, kHeight);
        SDL_SetWindowPosition(m_window, bounds.x + (bounds.w - kWidth) / 2, bounds.y + (bounds.h - kHeight) / 2);
    }
    m_fullScreen = fullScreen;
    return true;
}

void Window::ToFrame(int wx, int wy, int* fx, int* fy) const {
    // Mouse events already arrive in logical (frame) coordinates because of the logical size;
    // clamp them into the frame so letterbox bars map to its edge.
    *fx = std::clamp(wx, 0, kWidth - 1);
    *fy = std::clamp(wy, 0, kHeight - 1);
}

void Window::ShowSystemPointer(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void Window::Show(bool show) {
    if (show) SDL_ShowWindow(m_window);
    else SDL_HideWindow(m_window);
}

unsigned Window::WindowId() const { return SDL_GetWindowID(m_window); }
