// The end of loading, played in-process: the game window appears only once loading is over, and
// clicks and keys made while the game loaded never reach it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/GameApp.h"
#include "support/MiniGame.h"
#include "support/OffscreenVideo.h"

namespace {

// Queues a synthetic event. A key press is Escape; any other type is the left button at (250,
// 250), so one helper serves both button down and button up.
void PushInput(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN) {
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 250;
        e.button.y = 250;
    }
    SDL_PushEvent(&e);
}

// SDL calls this watch for each event as it is pushed. It appends "shown <title>" or "hidden
// <title>" for window show and hide events to the vector passed as userdata, using "?" when the
// window can no longer be found.
int WatchWindows(void* into, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 0;
    if (e->window.event != SDL_WINDOWEVENT_SHOWN && e->window.event != SDL_WINDOWEVENT_HIDDEN) return 0;
    SDL_Window* w = SDL_GetWindowFromID(e->window.windowID);
    std::string title = w ? SDL_GetWindowTitle(w) : "?";
    static_cast<std::vector<std::string>*>(into)->push_back(
        (e->window.event == SDL_WINDOWEVENT_SHOWN ? "shown " : "hidden ") + title);
    return 0;
}

}  // namespace

TEST(GameStart, ClicksAndEscapeMadeWhileLoadingNeverReachTheGame) {
    // Skipped where neither a display nor an off-screen video driver can be started.
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    TempAppFolder app;
    MiniGame(app).WriteAll();
    // Flushing first leaves only the five events pushed below waiting when the game starts
    // loading.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Queued before the game has loaded: two clicks and Escape.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_KEYDOWN})
        PushInput(type);
    CommandLine cl;
    // A headless run on virtual time, with the launcher skipped; maxMilliseconds caps how long Run
    // goes on.
    cl.headless = true;
    cl.virtualTime = true;
    cl.skipLauncher = true;
    cl.recordFile = "clicks.txt";  // the recorder sees every click the game takes
    cl.maxMilliseconds = 1000;
    {
        // The game is destroyed at the end of the scope, so the recording and GameRunning.txt are
        // complete before they are read.
        GameApp game(cl, app.App());
        EXPECT_EQ(game.Run(), 0);
    }
    // An empty recording means the game took none of the queued clicks.
    EXPECT_EQ(app.Read("clicks.txt"), "") << "a click made while loading reached the game";
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}

TEST(GameStart, TheGameWindowShowsOnlyWhenLoadingHasEnded) {
    if (!StartVideoForTest()) GTEST_SKIP() << "no display and no off-screen video driver";
    TempAppFolder app;
    MiniGame(app).WriteAll();
    std::vector<std::string> seen;
    // The watch is added before the game exists and removed after it is destroyed, so every show
    // and hide of both windows is caught.
    SDL_AddEventWatch(WatchWindows, &seen);
    CommandLine cl;
    cl.windowed = true;
    cl.virtualTime = true;
    cl.skipLauncher = true;
    cl.maxMilliseconds = 200;
    {
        GameApp game(cl, app.App());
        EXPECT_EQ(game.Run(), 0);
    }
    SDL_DelEventWatch(WatchWindows, &seen);
    std::string order;
    for (const auto& s : seen) order += s + "; ";
    // Gives the index of the first matching event, or -1 if there is none, so the two orders can
    // be compared.
    auto at = [&](const std::string& what) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == what) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("shown Loading Game..."), 0) << order;
    ASSERT_GE(at("hidden Loading Game..."), 0) << order;
    ASSERT_GE(at("shown Buildaroo 1.0"), 0) << order;
    // The game window's first show must come after the loading window's first hide.
    EXPECT_GT(at("shown Buildaroo 1.0"), at("hidden Loading Game..."))
        << "the game window showed while the game was loading: " << order;
}
