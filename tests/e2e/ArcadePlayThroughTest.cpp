// The two arcade missions played through by the real program, headless on the virtual clock:
// a user-action file takes the player from the title screen over the mission deck to the rock
// belt or the meteor watch, plays the game to a win or a loss, and the saved progress and the
// last frame must show the outcome: the console DONE and Robo's praise, or the console ready for
// another try.
//
// The moves inside a game are found by an autopilot that plays the same file in-process on the
// same seed and virtual clock, looking at the ball or the meteors before each 100 ms move as a
// player would look at the screen. The file it writes must then play the very same game in the
// real program: a game that did not replay exactly would end differently.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "arcade/CellObject_BBall.h"
#include "arcade/CellObject_Shooter.h"
#include "arcade/CellObject_Shot.h"
#include "arcade/PlayAreaObject_Bkr.h"
#include "arcade/PlayAreaObject_Shtr.h"
#include "diagnostics/UserActionRecorder.h"
#include "support/Autopilot.h"
#include "support/RunBinary.h"
#include "support/UserActions.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"

namespace {


// Title screen → hall → lift → mission deck → the mission's card → its console → PLAY.
std::string ToTheGame(int cardX, int cardY) {
    return Click(20, 400, 375) + Click(90, 55, 350) + Click(60, 230, 540) + Click(50, cardX, cardY) +
           Click(50, 400, 335) + Click(20, 400, 300);
}

// --- the rock belt ---

// Keeps the paddle under the ball, meeting it at a different place on each return so that the
// ball fans out over the block; after a lost ball, the replay panel.
Strategy BreakerWins() {
    auto returns = std::make_shared<int>(0);
    auto falling = std::make_shared<bool>(true);
    return [returns, falling](GameLogicLayer& logic) -> std::vector<Move> {
        auto area = PlayAreaOf<PlayAreaObject_Bkr>(logic);
        if (!area || area->Stopped() || !area->Ball()) return {};
        if (area->Phase() == 2) return {{"mc", 400, 325}};
        const auto& ball = *area->Ball();
        bool down = ball.GetVDisposition() > 0;
        if (down && !*falling) ++*returns;
        *falling = down;
        int offset = 12 + (*returns * 37) % 80;
        int x = std::clamp(ball.xpos() + 2 * ball.GetHDisposition() - offset, 0, 680);
        return {{"mm", x, 560}};
    };
}

// Keeps the paddle away from where the ball falls; after a lost ball, the replay panel.
Strategy BreakerLoses() {
    return [](GameLogicLayer& logic) -> std::vector<Move> {
        auto area = PlayAreaOf<PlayAreaObject_Bkr>(logic);
        if (!area || area->Stopped() || !area->Ball()) return {};
        if (area->Phase() == 2) return {{"mc", 400, 325}};
        return {{"mm", area->Ball()->xpos() > 400 ? 0 : 680, 560}};
    };
}

// --- the meteor watch ---

struct ShooterView {
    std::vector<CellObject_Shooter*> enemies;
    std::vector<CellObject_Shot*> enemyShots;
};
ShooterView Look(const PlayAreaObject_Shtr& area) {
    ShooterView v;
    for (const auto& cell : area.Cells()) {
        if (auto* shot = dynamic_cast<CellObject_Shot*>(cell.get())) {
            if (shot->Visible() && !shot->IsGoodCell() && !shot->GettingDestroyed()) v.enemyShots.push_back(shot);
        } else if (auto* ship = dynamic_cast<CellObject_Shooter*>(cell.get()); ship && !ship->IsGoodCell()) {
            if (ship->Visible() && ship->CurrentState() == "default") v.enemies.push_back(ship);
        }
    }
    return v;
}

// Where a shot fired now at column x first meets the enemy, or -1: the enemy is moved on by its
// sway a tick at a time, the shot stands at 535 on the first tick and climbs 12 a tick.
int TicksToHit(const CellObject_Shooter& enemy, int x) {
    int offset = enemy.SwayOffset(), step = enemy.SwayStep();
    bool right = enemy.SwayingRight();
    for (int k = 1; k < 60; ++k) {
        int ex = enemy.XGoal() + offset;
        offset += right ? step : -step;
        if (offset >= 150 || offset <= 0) right = !right;
        if (k < 2) continue;
        int ys = 535 - 12 * (k - 2);
        int ey = enemy.YGoal();
        if (!(ey < ys && ys < ey + enemy.height())) continue;
        return (ex < x && x < ex + enemy.width()) ? k : -1;
    }
    return -1;
}

// Fires at the lowest meteor where it will be when the shot gets there, one shot per meteor at a
// time, and keeps the ship out from under the meteors' shots.
Strategy ShooterWins() {
    auto aimed = std::make_shared<std::map<std::string, int>>();  // meteor -> move when its shot lands
    auto moveNo = std::make_shared<int>(0);
    auto shipX = std::make_shared<int>(400);
    return [aimed, moveNo, shipX](GameLogicLayer& logic) -> std::vector<Move> {
        auto area = PlayAreaOf<PlayAreaObject_Shtr>(logic);
        if (!area || area->Stopped()) return {};
        ++*moveNo;
        ShooterView view = Look(*area);
        std::vector<Move> moves;
        // Out of the way of what falls.
        int best = *shipX, bestScore = -1;
        for (int x = 0; x <= 720; x += 20) {
            int score = 10000;
            for (auto* s : view.enemyShots)
                if (s->ypos() > 200) score = std::min(score, std::abs(x + 32 - s->xpos() - 4));
            score = std::min(score, 120) * 10 - std::abs(x - *shipX) / 20;
            if (score > bestScore) bestScore = score, best = x;
        }
        if (best != *shipX) {
            *shipX = best;
            moves.push_back({"mm", best, 560});
        }
        if (area->FireCooldown() != 0 || !area->FreeShot()) return moves;
        const CellObject_Shooter* target = nullptr;
        int targetX = 0;
        for (auto* e : view.enemies) {
            auto it = aimed->find(e->ObjectName());
            if (it != aimed->end() && it->second >= *moveNo) continue;
            if (target && e->YGoal() <= target->YGoal()) continue;
            for (int x = e->XGoal(); x < e->XGoal() + 150 + e->width(); x += 4) {
                int k = TicksToHit(*e, x);
                if (k < 0) continue;
                target = e;
                targetX = x + e->width() / 3;
                if (TicksToHit(*e, targetX) < 0) targetX = x;
                (*aimed)[e->ObjectName()] = *moveNo + k / 2 + 2;
                break;
            }
        }
        if (target) moves.push_back({"mc", std::clamp(targetX, 0, 799), 300});
        return moves;
    };
}

// Stands under the first meteor shot that comes down and never fires.
Strategy ShooterLoses() {
    return [](GameLogicLayer& logic) -> std::vector<Move> {
        auto area = PlayAreaOf<PlayAreaObject_Shtr>(logic);
        if (!area || area->Stopped()) return {};
        ShooterView view = Look(*area);
        if (view.enemyShots.empty()) return {};
        auto* lowest = view.enemyShots[0];
        for (auto* s : view.enemyShots)
            if (s->ypos() > lowest->ypos()) lowest = s;
        return {{"mm", std::max(0, lowest->xpos() - 30), 560}};
    };
}

struct Mission {
    const char* room;
    const char* game;
    int cardX, cardY;
};
const Mission kRockBelt{"rockbelt", "rockbeltgame", 140, 185};
const Mission kMeteorWatch{"meteorwatch", "meteorwatchgame", 355, 185};

class ArcadePlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app));
    }

    // Finds the moves, checks the in-process game ended back in the room, and plays the file
    // in the real program.
    RunResult PlayMission(const Mission& m, const Strategy& strategy, int maxMoves, const std::string& expectConsole) {
        Autopilot pilot;
        std::string prefix = ToTheGame(m.cardX, m.cardY);
        std::string moves = pilot.Play(prefix, m.game, strategy, maxMoves);
        EXPECT_TRUE(pilot.finished) << "the autopilot did not finish the game in " << maxMoves << " moves";
        EXPECT_EQ(pilot.m_game.Current(), m.room);
        auto* console = pilot.m_game.logic->CurrentScreen()->Children().Find("console");
        EXPECT_TRUE(console && (*console)->CurrentState() == expectConsole);
        app.WriteRaw("play.txt", prefix + moves + Wait(40));
        return RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --max-time 1500000 --app-folder " +
                            app.App() + " --play " + app.App() + "/play.txt --exit-after-play --screenshot " +
                            app.App() + "/shot.bmp");
    }
    void ExpectOrderlyEnd(const RunResult& r) const {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, "");
        EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    }
    // The console's saved state in userdata.txt ("console" follows its screen's block).
    std::string SavedConsole(const std::string& room) const {
        std::istringstream in(app.Read("userdata.txt"));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        bool inRoom = false;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            if (i > 0 && lines[i - 1] == "begin") {
                if (lines[i] == room) inRoom = true;
                else if (inRoom && lines[i] == "console") return lines[i + 1];
            }
        }
        return "(not saved)";
    }

    TempAppFolder app;
};

// The console's look in the last frame: the DONE star, or the PLAY button (green, lit or not).
const RGB kDoneStar{255, 226, 80};
bool PlayButtonGreen(const RGB& p) { return p.g > p.r + 50 && p.g > p.b + 30; }

TEST_F(ArcadePlayThrough, TheRockBeltWonClearsTheConsole) {
    auto r = PlayMission(kRockBelt, BreakerWins(), 9000, "cleared");
    ExpectOrderlyEnd(r);
    EXPECT_EQ(SavedConsole("rockbelt"), "cleared");
    ScreenshotReader shot(app.App() + "/shot.bmp");
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(455, 350), kDoneStar);
}

TEST_F(ArcadePlayThrough, TheRockBeltLostLeavesTheConsoleReady) {
    auto r = PlayMission(kRockBelt, BreakerLoses(), 600, "default");
    ExpectOrderlyEnd(r);
    EXPECT_EQ(SavedConsole("rockbelt"), "default");
    ScreenshotReader shot(app.App() + "/shot.bmp");
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_TRUE(PlayButtonGreen(shot.Pixel(500, 330)));  // not on the game screen's panels
    EXPECT_NE(shot.Pixel(455, 350), kDoneStar);
}

TEST_F(ArcadePlayThrough, TheMeteorWatchWonClearsTheConsole) {
    auto r = PlayMission(kMeteorWatch, ShooterWins(), 6000, "cleared");
    ExpectOrderlyEnd(r);
    EXPECT_EQ(SavedConsole("meteorwatch"), "cleared");
    ScreenshotReader shot(app.App() + "/shot.bmp");
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(455, 350), kDoneStar);
}

TEST_F(ArcadePlayThrough, TheMeteorWatchLostLeavesTheConsoleReady) {
    auto r = PlayMission(kMeteorWatch, ShooterLoses(), 3000, "default");
    ExpectOrderlyEnd(r);
    EXPECT_EQ(SavedConsole("meteorwatch"), "default");
    ScreenshotReader shot(app.App() + "/shot.bmp");
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_TRUE(PlayButtonGreen(shot.Pixel(500, 330)));  // not on the game screen's panels
    EXPECT_NE(shot.Pixel(455, 350), kDoneStar);
}

}  // namespace
