/*
 * Turns SDL events into calls on the handler and runs the main loop, which interleaves event
 * handling with timers. Each pass of Run handles the pending events, runs the due timers, then
 * waits briefly. Under virtual time the loop jumps straight to the next timer instead of waiting.
 * The window maps mouse positions to frame coordinates, and focus and minimise changes are folded
 * into one active flag.
 */
#include "platform/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/TimerService.h"
#include "platform/Window.h"

void EventLoop::Dispatch(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    // Without a handler every event is dropped, quit included.
    if (!m_handler) return;
    int x = 0, y = 0;
    switch (e.type) {
    case SDL_QUIT:
        m_handler->OnClose();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) m_handler->OnClose();
        else WindowStateChanged(&e);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Without a window the handler gets (0, 0).
        if (m_window) m_window->ToFrame(e.button.x, e.button.y, &x, &y);
        m_handler->OnMouseDown(x, y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (m_window) m_window->ToFrame(e.button.x, e.button.y, &x, &y);
        m_handler->OnMouseUp(x, y);
        break;
    case SDL_MOUSEMOTION:
        if (m_window) m_window->ToFrame(e.motion.x, e.motion.y, &x, &y);
        m_handler->OnMouseMove(x, y);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // Escape reaches the handler as key code 27, auto-repeats included. F11 and Alt+Enter
        // toggle full screen only on the first press.
        if (key == SDLK_ESCAPE) m_handler->OnKeyPress(27);
        else if (!e.key.repeat && (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))))
            m_handler->OnToggleFullScreen();
        break;
    }
    default:
        break;
    }
}

void EventLoop::WindowStateChanged(const void* raw) {
    const SDL_WindowEvent& w = static_cast<const SDL_Event*>(raw)->window;
    // Only the game window counts (a loading window may come and go beside it).
    if (!m_window || w.windowID != m_window->WindowId()) return;
    // OnActivate fires only when the combined flag flips, so losing focus while minimised sends
    // nothing.
    const bool before = m_focused && !m_minimised;
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: m_focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_focused = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_minimised = false; break;
    // Other window events change nothing and send nothing.
    default: return;
    }
    const bool now = m_focused && !m_minimised;
    if (now != before) m_handler->OnActivate(now);
}

void EventLoop::PumpEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e;
    while (!m_quit && SDL_PollEvent(&e)) Dispatch(&e);
}

void EventLoop::DropPendingInput() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_PumpEvents();  // what the window system holds comes into SDL's queue first
    // Keys, text, mouse, joysticks, touch and gestures: every kind of user input.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

void EventLoop::Run() {
    while (!m_quit) {
        PumpEvents();
        if (m_quit) break;
        if (m_timers.IsVirtual() && !m_timers.IsPaused()) {
            // Under running virtual time the loop never sleeps, and it ends when there is no timer
            // left to advance to.
            if (!m_timers.AdvanceToNext()) break;
            continue;
        }
        m_timers.RunDue();
        auto next = m_timers.NextDue();
        // With no timer pending the wait is 50 ms; an overdue timer gives 0.
        std::int64_t wait = next ? std::max<std::int64_t>(0, *next - m_timers.NowMs()) : 50;
        if (m_timers.IsPaused()) wait = 50;  // nothing is due until the window comes back
        if (wait > 50) wait = 50;  // stay responsive to window events
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_Event e;
            // At most one event is handled per wait; PumpEvents takes the rest on the next pass.
            if (WaitWindowEvent(&e, static_cast<int>(wait))) Dispatch(&e);
        } else if (wait > 0) {
            // Without video there are no events, so the loop only sleeps until the next timer.
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
}
