// The game window and the loop's input at the end of loading: the window opens hidden, and the
// input that waited while the game loaded is dropped, not handed to the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/EventLoop.h"
#include "platform/TimerService.h"
#include "platform/Window.h"
#include "support/OffscreenVideo.h"

namespace {

struct SeenEvents : WindowEvents {
    void OnMouseDown(int, int) override { seen.push_back("down"); }
    void OnMouseMove(int, int) override { seen.push_back("move"); }
    void OnMouseUp(int, int) override { seen.push_back("up"); }
    void OnKeyPress(int code) override { seen.push_back("key" + std::to_string(code)); }
    void OnClose() override { seen.push_back("close"); }
    std::vector<std::string> seen;
};

void Push(Uint32 type, unsigned windowId) {
    SDL_Event e{};
    e.type = type;
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 20;
        break;
    case SDL_MOUSEMOTION:
        e.motion.windowID = windowId;
        e.motion.x = 30;
        e.motion.y = 40;
        break;
    case SDL_KEYDOWN:
        e.key.windowID = windowId;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        break;
    case SDL_WINDOWEVENT:
        e.window.windowID = windowId;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        break;
    default:
        break;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST(GameWindow, OpensHiddenUntilShown) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    auto window = Window::Open("Buildaroo 1.0", false);
    ASSERT_TRUE(window);
    EXPECT_TRUE(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_HIDDEN) << "a black window would cover the loading bar";
    window->Show(true);
    EXPECT_FALSE(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_HIDDEN);
}

TEST(GameWindow, InputMadeWhileLoadingIsDroppedAndACloseIsKept) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    auto window = Window::Open("Buildaroo 1.0", false);
    ASSERT_TRUE(window);
    TimerService timers(TimerService::Kind::Virtual);
    EventLoop loop(timers, window.get());
    SeenEvents handler;
    loop.SetHandler(&handler);
    loop.PumpEvents();  // whatever opening the window queued
    handler.seen.clear();

    // Made while the game loaded: two clicks, a move and Escape, then the window is closed.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                        SDL_KEYDOWN, SDL_WINDOWEVENT})
        Push(type, window->WindowId());
    loop.DropPendingInput();
    loop.PumpEvents();
    EXPECT_EQ(handler.seen, std::vector<std::string>{"close"});

    // Input made after loading reaches the game as before.
    handler.seen.clear();
    Push(SDL_MOUSEBUTTONDOWN, window->WindowId());
    Push(SDL_KEYDOWN, window->WindowId());
    loop.PumpEvents();
    EXPECT_EQ(handler.seen, (std::vector<std::string>{"down", "key27"}));
}
