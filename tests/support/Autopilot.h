#pragma once
// An autopilot for the end-to-end stories: plays a user-action file in-process on the demo
// edition, started as the program starts it with --seed 1, on the virtual clock, and lets a
// strategy look at the running game before each 100 ms move as a player would look at the
// screen. The moves it makes come back as user-action records, which the real program must then
// play to the very same end.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/UserActionRecorder.h"
#include "support/GameHarness.h"
#include "support/UserActions.h"
#include "support/DemoCopy.h"

struct Move {
    const char* action;  // "mm" or "mc"
    int x, y;
};
// Looks at the running game before each of the player's moves; returns the moves to make now.
using Strategy = std::function<std::vector<Move>(GameLogicLayer&)>;

template <class Area>
std::shared_ptr<Area> PlayAreaOf(GameLogicLayer& logic) {
    const GameObjectPtr& screen = logic.CurrentScreen();
    if (!screen) return nullptr;
    auto* child = screen->Children().Find("playarea");
    return child ? std::dynamic_pointer_cast<Area>(*child) : nullptr;
}

// The demo edition in-process, started the way the program starts it with --seed 1.
class Autopilot {
public:
    Autopilot()
        : m_game([](TempAppFolder& app) {
              CopyDemoContent(app);
              app.runtime.random.Seed(1);
          }) {}

    // Plays prefix, then lets the strategy move until the game has been left again (at most
    // maxMoves moves of 100 ms). Returns the records of the moves made in the game.
    std::string Play(const std::string& prefix, const std::string& gameScreen, const Strategy& strategy, int maxMoves) {
        const std::string placeholder = "mousemove_-1_-1";
        std::string moves;
        int idle = 0;
        bool entered = false, left = false;
        GameLogicLayer& logic = *m_game.logic;
        ZoduzarOzuzirObj tester(m_game.app.runtime);
        tester.Initialize(100, [&](const std::string& m) {
            if (m != placeholder) {
                logic.Send(m);
                return;
            }
            ++idle;
            if (left) return;
            for (const Move& mv : strategy(logic)) {
                moves += ActionRecord(mv.action, idle, mv.x, mv.y);
                idle = 0;
                logic.Send(std::string(mv.action[1] == 'c' ? "mouseclick_" : "mousemove_") + std::to_string(mv.x) + "_" +
                           std::to_string(mv.y));
            }
        }, 0);
        tester.SetQuiet(true);
        std::string file = prefix;
        for (int i = 0; i < maxMoves; ++i) file += ActionRecord("mm", 1, -1, -1);
        m_game.app.WriteRaw("autopilot.txt", file);
        if (!tester.Play(m_game.app.App() + "/autopilot.txt")) return "";
        while (tester.ActionsLeft() > 0 && !left) {
            m_game.app.timers.AdvanceBy(100);
            std::string current = m_game.Current();
            if (current == gameScreen) entered = true;
            else if (entered) left = true;
        }
        tester.StopTesting();
        finished = left;
        return moves;
    }

    GameHarness m_game;
    bool finished = false;
};

