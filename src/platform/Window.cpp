#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/WindowEventWait.h"

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Window surfaces go straight to the window system (X shared memory), not through a GL
    // texture SDL would otherwise put behind them: without a graphics processor that GL is a
    // software rasteriser costing far more than the copy. An SDL_FRAMEBUFFER_ACCELERATION set in
    // the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<Window> Window::Open(const std::string& caption, bool fullScreen) {
    if (!InitVideo()) return nullptr;
    std::unique_ptr<Window> w(new Window());
    // Hidden until the game has loaded and drawn its first frame (Show): a black window must
    // not cover the loading bar.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN;
    w->m_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    if (!w->m_window) {
        std::fprintf(stderr, "Could not open the game window: %s\n", SDL_GetError());
        return nullptr;
    }
    // The presenter first: a GL renderer makes the window again, which would forget its size.
    w->m_presenter = Presenter::Create(w->m_window, ChoosePresentPath());
    if (!w->m_presenter) return nullptr;  // the reason is on stderr
    if (fullScreen) w->ApplyFullScreen(true);
    WatchWindowSystemOf(w->m_window);
    return w;
}

Window::~Window() {
    m_presenter.reset();  // its renderer goes before the window
    WatchWindowSystemOf(nullptr);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool Window::Present(SDL_Surface* frame) {
    if (!frame || !m_presenter || frame->w != kWidth || frame->h != kHeight) return false;
    return m_presenter->Present(frame);
}

PresentPath Window::Path() const { return m_presenter ? m_presenter->Path() : PresentPath::WindowSurface; }

void Window::OnWindowEvent(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT || !m_presenter) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        // The window shows nothing of ours any more, or another size: all of it next tick.
        m_presenter->Invalidate();
        break;
    default:
        break;
    }
}

bool Window::ApplyFullScreen(bool fullScreen) {
    if (fullScreen) {
        int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
            SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        }
        if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    } else {
        if (SDL_SetWindowFullscreen(m_window, 0) != 0) return false;
        SDL_SetWindowSize(m_window, kWidth, kHeight);
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    m_fullScreen = fullScreen;
    if (m_presenter) m_presenter->Invalidate();
    return true;
}

bool Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == m_fullScreen) return true;
    return ApplyFullScreen(fullScreen);
}

FramePlacement Window::Placement() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return PlaceFrame(w, h, kWidth, kHeight);
}

void Window::ToFrame(int wx, int wy, int* fx, int* fy) const {
    FramePoint p = WindowToFrame(Placement(), wx, wy, kWidth, kHeight);
    *fx = p.x;
    *fy = p.y;
}

bool Window::ClickToFrame(int wx, int wy, int* fx, int* fy) const {
    FramePoint p = WindowToFrame(Placement(), wx, wy, kWidth, kHeight);
    *fx = p.x;
    *fy = p.y;
    return p.inside;
}

void Window::ShowSystemPointer(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void Window::Show(bool show) {
    if (!show) {
        SDL_HideWindow(m_window);
        return;
    }
    SDL_ShowWindow(m_window);
    // A window made full screen while hidden takes the whole display once it is mapped.
    if (m_fullScreen) ApplyFullScreen(true);
}

unsigned Window::WindowId() const { return SDL_GetWindowID(m_window); }
