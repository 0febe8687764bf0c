#include "platform/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/TimerService.h"
#include "platform/Window.h"

void EventLoop::Dispatch(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    if (e.type == SDL_WINDOWEVENT && m_window && e.window.windowID == m_window->WindowId()) m_window->OnWindowEvent(e);
    if (!m_handler) return;
    int x = 0, y = 0;
    switch (e.type) {
    case SDL_QUIT:
        m_handler->OnClose();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) m_handler->OnClose();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A click on a bar beside the picture does nothing.
        if (m_window && !m_window->ClickToFrame(e.button.x, e.button.y, &x, &y)) break;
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
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) m_handler->OnKeyPress(27);
        break;
    default:
        break;
    }
}

void EventLoop::PumpEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e;
    while (!m_quit && SDL_PollEvent(&e)) Dispatch(&e);
}

void EventLoop::Run() {
    while (!m_quit) {
        PumpEvents();
        if (m_quit) break;
        if (m_timers.IsVirtual()) {
            if (!m_timers.AdvanceToNext()) break;
            continue;
        }
        m_timers.RunDue();
        auto next = m_timers.NextDue();
        std::int64_t wait = next ? std::max<std::int64_t>(0, *next - m_timers.NowMs()) : 50;
        if (wait > 50) wait = 50;  // stay responsive to window events
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_Event e;
            if (WaitWindowEvent(&e, static_cast<int>(wait))) Dispatch(&e);
        } else if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
}
