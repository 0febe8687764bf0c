// The demo's booster game (its real content, copied from the assembled demo) played by a scripted
// player: every half second of game time it clicks the centre of a rusty blob that no shiny bolt
// covers, as a young child who follows the rule would. Such a player must win on the easy and the
// default difficulty whatever the random source gives (the hard one keeps the game's full pace and
// is only played for comparison); the hearts must show the lives the game has left, and a patched
// blob must fade away instead of staying in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

#include "arcade/CellObject.h"
#include "arcade/PlayAreaObject_Bob.h"
#include "objects/ObjectContent.h"
#include "shell/ObjectFactory.h"
#include "support/TempAppFolder.h"

namespace {

constexpr int kReactionMs = 500;
constexpr int kGiveUpMs = 180000;

struct Outcome {
    bool won = false;
    bool lost = false;
    int clicks = 0;
    int offCentre = 0;  // clicks beside the centre, which a bolt covered
    int misses = 0;
    int ms = 0;
};

class BoosterGame {
public:
    explicit BoosterGame(unsigned seed, const std::string& difficulty = "Normal") {
        std::filesystem::path from = std::filesystem::path(BUILDAROO_DEMO_DIR) / "Info" / "boosterbobbler";
        std::filesystem::create_directories(app.Root() / "Info");
        std::filesystem::copy(from, app.Root() / "Info" / "boosterbobbler", std::filesystem::copy_options::recursive);
        app.fs->InvalidateCache();
        app.runtime.settings.difficulty = difficulty;
        app.runtime.settings.edition = 9;
        app.runtime.random.Seed(seed);
        screen = CreateGameObject(app.runtime, app.App() + "\\Info\\boosterbobbler\\boosterbobbler.txt", &top);
        if (!screen) return;
        if (auto found = screen->Children().Find("playarea")) area = std::dynamic_pointer_cast<PlayAreaObject_Bob>(*found);
        if (auto found = screen->Children().Find("lives")) lives = *found;
        screen->TurnOn();
    }

    bool Ready() const { return screen && area && lives; }

    // A click in the screen's space; messages that the cells address to the current screen are
    // carried there, as the logic layer does.
    void Click(int x, int y) {
        size_t seen = top.messages.size();
        screen->UpdateGameObject(x, y, "handmouseclick");
        const std::string prefix = "toscreen_currentscreen_";
        for (size_t i = seen; i < top.messages.size(); ++i)
            if (top.messages[i].rfind(prefix, 0) == 0) screen->SendMessage(top.messages[i].substr(prefix.size()));
    }

    bool Told(const std::string& message) const {
        for (const auto& m : top.messages)
            if (m == message) return true;
        return false;
    }

    // Where to tap a blob still to patch that no bolt covers, in the screen's space: its centre,
    // or else the point of its round body nearest the centre that shows beside a bolt (bounces
    // give every cell the same speeds, so a blob can travel half under a bolt for good).
    std::optional<std::pair<int, int>> Target(bool& offCentre) const {
        static const int kRings[] = {0, 8, 16, 22};
        for (const auto& cell : area->Cells()) {
            if (!cell->Visible() || cell->ObjectType() != "bad" || cell->CurrentState() != "default") continue;
            int cx = cell->xpos() + cell->width() / 2, cy = cell->ypos() + cell->height() / 2;
            for (int r : kRings) {
                for (int k = 0; k < (r == 0 ? 1 : 8); ++k) {
                    double a = k * 3.14159265 / 4;
                    int x = cx + static_cast<int>(std::lround(r * std::cos(a)));
                    int y = cy + static_cast<int>(std::lround(r * std::sin(a)));
                    if (!cell->AreWeOnTheObject(x, y)) continue;
                    bool covered = false;
                    for (const auto& other : area->Cells())
                        if (other->Visible() && other->ObjectType() == "good" && other->AreWeOnTheObject(x, y)) covered = true;
                    if (covered) continue;
                    offCentre = r != 0;
                    return std::make_pair(area->xpos() + x, area->ypos() + y);
                }
            }
        }
        return std::nullopt;
    }

    Outcome Play() {
        Outcome out;
        Click(400, 377);  // PLAY on the panel
        for (; out.ms < kGiveUpMs; out.ms += kReactionMs) {
            app.timers.AdvanceBy(kReactionMs);
            out.won = Told("subgame_won");
            out.lost = Told("subgame_lost");
            if (out.won || out.lost) break;
            bool offCentre = false;
            if (auto target = Target(offCentre)) {
                Click(target->first, target->second);
                ++out.clicks;
                out.offCentre += offCentre;
            }
        }
        out.misses = PlayAreaObject_Bob::kStartLives - area->Lives();
        return out;
    }

    TempAppFolder app;
    RecordingLogicLayer top;
    GameObjectPtr screen;
    std::shared_ptr<PlayAreaObject_Bob> area;
    GameObjectPtr lives;
};

std::string HeartsState(int lost) { return lost == 0 ? "default" : "better" + std::to_string(lost); }

TEST(BoosterPlayer, AChildWhoTapsBlobsEveryHalfSecondWinsUnderEverySeed) {
    const struct {
        const char* difficulty;
        bool mustWin;
    } levels[] = {{"Easy", true}, {"Normal", true}, {"Hard", false}};
    for (const auto& level : levels) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            BoosterGame game(seed, level.difficulty);
            ASSERT_TRUE(game.Ready()) << "build the demo_content target first";
            Outcome out = game.Play();
            std::cout << "[ booster ] " << level.difficulty << " seed " << seed << ": "
                      << (out.won ? "won" : out.lost ? "lost" : "unfinished") << " after " << out.ms / 1000.0 << " s, "
                      << out.clicks << " clicks (" << out.offCentre << " beside the centre), " << out.misses
                      << " misses, " << PlayAreaObject_Bob::kStartLives - out.misses << " lives left\n";
            if (level.mustWin) EXPECT_TRUE(out.won) << level.difficulty << " seed " << seed;
            EXPECT_EQ(game.lives->CurrentState(), HeartsState(std::min(out.misses, PlayAreaObject_Bob::kStartLives)))
                << level.difficulty << " seed " << seed;
        }
    }
}

// The easier the level, the fewer and the slower the cells.
TEST(BoosterPlayer, EasierLevelsBringFewerAndSlowerCells) {
    int lastCells = 0, lastSpeed = 0;
    for (const char* difficulty : {"Easy", "Normal", "Hard"}) {
        BoosterGame game(1, difficulty);
        ASSERT_TRUE(game.Ready());
        EXPECT_GT(game.area->StartCells(), lastCells) << difficulty;
        EXPECT_GT(game.area->SpeedPercent(), lastSpeed) << difficulty;
        lastCells = game.area->StartCells();
        lastSpeed = game.area->SpeedPercent();
    }
    EXPECT_EQ(lastCells, PlayAreaObject_Bob::kStartCells);  // the hard level plays at full pace
    EXPECT_EQ(lastSpeed, 100);
}

TEST(BoosterPlayer, EveryMissTakesOneHeart) {
    BoosterGame game(5);
    ASSERT_TRUE(game.Ready());
    game.Click(400, 377);
    ASSERT_FALSE(game.area->Stopped());
    EXPECT_EQ(game.lives->CurrentState(), "default");
    // Clicks on bolts that no other cell touches, until the game is lost.
    for (int lost = 1; lost <= PlayAreaObject_Bob::kStartLives; ++lost) {
        bool clicked = false;
        for (const auto& bolt : game.area->Cells()) {
            if (!bolt->Visible() || bolt->ObjectType() != "good") continue;
            int cx = bolt->xpos() + bolt->width() / 2, cy = bolt->ypos() + bolt->height() / 2;
            int under = 0;
            for (const auto& other : game.area->Cells()) under += other->Visible() && other->AreWeOnTheObject(cx, cy);
            if (under != 1) continue;
            game.Click(cx, cy);
            clicked = true;
            break;
        }
        ASSERT_TRUE(clicked) << "no lone bolt for miss " << lost;
        if (lost < PlayAreaObject_Bob::kStartLives) {
            EXPECT_EQ(game.area->Lives(), PlayAreaObject_Bob::kStartLives - lost);
            EXPECT_EQ(game.lives->CurrentState(), HeartsState(lost));
        }
        game.app.timers.AdvanceBy(PlayAreaObject_Bob::kUpdateInterval);
    }
    EXPECT_TRUE(game.Told("subgame_lost"));
}

TEST(BoosterPlayer, APatchedBlobFadesAwayAndCannotBeClickedAgain) {
    BoosterGame game(3);
    ASSERT_TRUE(game.Ready());
    game.Click(400, 377);
    bool offCentre = false;
    auto target = game.Target(offCentre);
    ASSERT_TRUE(target);
    std::shared_ptr<CellObject> blob;
    for (const auto& cell : game.area->Cells())
        if (cell->ObjectType() == "bad" && cell->AreWeOnTheObject(target->first, target->second)) blob = cell;
    ASSERT_TRUE(blob);
    game.Click(target->first, target->second);
    EXPECT_EQ(blob->CurrentState(), "bad");
    game.app.timers.AdvanceBy(kReactionMs);
    // Faded: a single key-coloured pixel, which no click can land inside.
    EXPECT_EQ(blob->width(), 1);
    EXPECT_EQ(blob->height(), 1);
    int lives = game.area->Lives();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE(blob->AreWeOnTheObject(blob->xpos() + dx, blob->ypos() + dy));
    EXPECT_EQ(game.area->Lives(), lives);
}

}  // namespace
