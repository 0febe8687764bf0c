// The Bobbler's own rules: its cells, hits and misses under both rule sets, winning and losing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "arcade/BobblerContent.h"
#include "arcade/CellObject_Bobbler.h"
#include "shell/StringProcedures.h"

namespace {

// The dynamic_cast on a reference throws std::bad_cast when the object is not a ForwardingObject.
// The tests read a cell's sound state through the inner object this returns.
GenericObject& InnerOf(GameObject& obj) { return dynamic_cast<ForwardingObject&>(obj).Inner(); }

// Every test gets a fresh TempAppFolder, a recording parent named "bobgame" and the default
// content. SetUp seeds the random source with 99, so the starting cells come out the same on every
// run.
class Bobbler : public ::testing::Test {
protected:
    void SetUp() override { app.runtime.random.Seed(99); }

    // The edition is set before Create because the area's rule set follows it. LayOut comes last
    // so the grid replaces the random positions and speeds the area gave its cells.
    std::shared_ptr<PlayAreaObject_Bob> Playing(int edition = 9) {
        app.runtime.settings.edition = edition;
        auto area = content.Create(app, &parent);
        area->TurnOn();
        area->SendMessage("startgame");
        LayOut(*area);
        return area;
    }
    // Searches by name and returns nullptr when no cell matches. Most callers dereference the
    // result without checking.
    std::shared_ptr<CellObject> Cell(const PlayAreaObject& area, const std::string& name) {
        for (const auto& c : area.Cells())
            if (c->ObjectName() == name) return c;
        return nullptr;
    }
    // A click 5 pixels into the cell's top-left corner.
    void Click(PlayAreaObject& area, const GameObject& cell) {
        // UpdateGameObject takes coordinates in the parent's space, so the area's own offset is
        // added to the cell's position. For example, cell1, laid out at (40, 40), is clicked at
        // the area's offset plus (45, 45).
        area.UpdateGameObject(area.xpos() + cell.xpos() + 5, area.ypos() + cell.ypos() + 5, "handmouseclick");
    }
    // Advancing by exactly one update interval gives one movement step per call.
    void Tick() { app.timers.AdvanceBy(PlayAreaObject_Bob::kUpdateInterval); }

    TempAppFolder app;
    RecordingParent parent;
    BobblerContent content;
};

TEST_F(Bobbler, ThirtyCellsAlternateGoodAndBadWithTheirDataFilesByNumber) {
    auto area = Playing();
    // ASSERT rather than EXPECT, so the loop below never indexes past the end.
    ASSERT_EQ(area->Cells().size(), 30u);
    for (int i = 1; i <= 30; ++i) {
        const auto& cell = area->Cells()[static_cast<size_t>(i - 1)];
        EXPECT_EQ(cell->ObjectName(), "cell" + std::to_string(i));
        // Odd numbers are good cells and even numbers are bad ones.
        EXPECT_EQ(cell->ObjectType(), i % 2 ? "good" : "bad") << i;
        // Each data file gives a distinct width (20 for gooddata, 20 + N for cellNdata), so the
        // width shows which file the cell was built from.
        EXPECT_EQ(cell->width(), BobblerContent::WidthOf(PlayAreaObject_Bob::CellDataFileName(i, true))) << i;
        EXPECT_EQ(cell->Parent(), area.get());
    }
    EXPECT_TRUE(app.diag.Problems().empty());
}

// Odd numbers map to gooddata only when goodForOdd is true. With false, an odd number such as 31
// gets a cellN file, as the cells added after a miss do.
TEST_F(Bobbler, TheDataFileOfACellFollowsItsNumber) {
    const struct {
        int i;
        bool goodForOdd;
        const char* file;
    } cases[] = {
        {1, true, "\\gooddata.txt"},   {29, true, "\\gooddata.txt"},  {24, true, "\\cell1data.txt"},
        {12, true, "\\cell1data.txt"}, {30, true, "\\cell2data.txt"}, {20, true, "\\cell2data.txt"},
        {16, true, "\\cell3data.txt"}, {18, true, "\\cell4data.txt"}, {28, true, "\\cell5data.txt"},
        {2, true, "\\cell6data.txt"},  {26, true, "\\cell6data.txt"}, {31, false, "\\cell6data.txt"},
        {36, false, "\\cell1data.txt"}, {40, false, "\\cell2data.txt"}, {42, false, "\\cell4data.txt"},
        {32, false, "\\cell3data.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayAreaObject_Bob::CellDataFileName(c.i, c.goodForOdd), c.file) << c.i;
}

// Builds an area from a given seed and records every cell's position and both speeds, then turns
// it off. Equal seeds must give equal snapshots and a different seed a different one.
TEST_F(Bobbler, PositionsAndVelocitiesComeFromTheSeededRandomSource) {
    auto snapshot = [&](std::uint32_t seed) {
        app.runtime.random.Seed(seed);
        auto area = content.Create(app, &parent);
        area->TurnOn();
        std::vector<std::array<int, 4>> out;
        for (const auto& c : area->Cells()) {
            EXPECT_GE(c->xpos(), 0);
            EXPECT_LE(c->xpos(), 800);
            EXPECT_GE(c->ypos(), 0);
            EXPECT_LE(c->ypos(), 600);
            out.push_back({c->xpos(), c->ypos(), c->GetHDisposition(), c->GetVDisposition()});
        }
        area->TurnOff();
        return out;
    };
    auto a = snapshot(5);
    EXPECT_EQ(a, snapshot(5));
    EXPECT_NE(a, snapshot(6));
}

// Worked numbers: x starts at 2 with speed -3, so it is -1 after one tick. On the next tick the
// cell bounces off the left edge, its speed becomes +10 and x becomes -1 + 10 = 9. The vertical
// speed of 1 takes y from the grid's 40 to 42 over the two ticks.
TEST_F(Bobbler, CellsMoveAndBounceOnEveryTick) {
    auto area = Playing();
    auto cell = area->Cells()[0];
    cell->Setxpos(2);
    cell->SetHDisposition(-3);
    cell->SetVDisposition(1);
    Tick();
    EXPECT_EQ(cell->xpos(), -1);
    Tick();
    EXPECT_EQ(cell->xpos(), 9);  // bounced off the left edge at +10
    EXPECT_EQ(cell->ypos(), 42);
}

// Editions 3, 4, 5 and 9 play the advanced rules.
struct RulesCase {
    int edition;
    bool advanced;
};
// Editions 1, 2, 6, 7 and 8 play the normal rules.
const RulesCase kRules[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true},
                            {6, false}, {7, false}, {8, false}, {9, true}};

TEST_F(Bobbler, AHitOnABadCellUnderEachRuleSet) {
    for (const auto& r : kRules) {
        // A new area is made for each edition and turned off at the end of the iteration, so its
        // timers do not tick alongside the next one.
        auto area = Playing(r.edition);
        EXPECT_EQ(area->AdvancedRules(), r.advanced) << r.edition;
        auto bad = Cell(*area, "cell2");
        Click(*area, *bad);
        // A hit on a bad cell costs no life and plays "hit".
        EXPECT_EQ(area->Lives(), 5) << r.edition;
        EXPECT_EQ(InnerOf(*bad).CurrSoundState(), "hit") << r.edition;
        EXPECT_EQ(area->Cells().size(), 30u) << r.edition;
        // Normal rules hide the cell; advanced rules leave it on screen in state "bad".
        EXPECT_EQ(bad->Visible(), r.advanced) << r.edition;
        EXPECT_EQ(bad->CurrentState(), r.advanced ? "bad" : "default") << r.edition;

        // A second click on the same spot: nothing there under the normal rules, a spent cell
        // (a miss) under the advanced ones.
        Click(*area, *bad);
        // Under the advanced rules the spent cell is still clickable, so the second click is a
        // miss: one life and three more cells (30 + 3 = 33).
        EXPECT_EQ(area->Lives(), r.advanced ? 4 : 5) << r.edition;
        EXPECT_EQ(area->Cells().size(), r.advanced ? 33u : 30u) << r.edition;
        if (r.advanced) {
            EXPECT_EQ(InnerOf(*bad).CurrSoundState(), "owww");
        }
        area->TurnOff();
    }
}

// Clicking a good cell costs a life, plays "owww", leaves the cell visible and brings three new
// cells (30 + 3 = 33).
TEST_F(Bobbler, AClickOnAGoodCellIsAMissUnderBothRuleSets) {
    for (int edition : {1, 9}) {
        auto area = Playing(edition);
        auto good = Cell(*area, "cell1");
        Click(*area, *good);
        EXPECT_EQ(area->Lives(), 4) << edition;
        EXPECT_EQ(InnerOf(*good).CurrSoundState(), "owww") << edition;
        EXPECT_TRUE(good->Visible()) << edition;
        EXPECT_EQ(area->CellsCreated(), 33) << edition;
        area->TurnOff();
    }
}

TEST_F(Bobbler, AClickBesideEveryCellOrOnAHiddenCellDoesNothing) {
    for (int edition : {1, 9}) {
        auto area = Playing(edition);
        // The laid-out cells occupy rows at y 40, 90 and 140, each 20 pixels high, so (10, 500)
        // lies beside all of them.
        area->UpdateGameObject(10, 500, "handmouseclick");
        auto good = Cell(*area, "cell1");
        // A hidden good cell no longer counts as clicked, so this click must cost no life.
        good->SetVisible(false);
        Click(*area, *good);
        EXPECT_EQ(area->Lives(), 5) << edition;
        EXPECT_EQ(area->Cells().size(), 30u) << edition;
        area->TurnOff();
    }
}

TEST_F(Bobbler, AMissAddsThreeBadCellsNumberedOnWithTheDataFilesWithoutTheGoodRow) {
    auto area = Playing();
    Click(*area, *Cell(*area, "cell1"));
    ASSERT_EQ(area->Cells().size(), 33u);
    // The new cells are also the area's children, which keeps the two counts equal.
    ASSERT_EQ(area->Children().Size(), 33u);
    for (int i = 31; i <= 33; ++i) {
        auto cell = area->Cells()[static_cast<size_t>(i - 1)];
        EXPECT_EQ(cell->ObjectName(), "cell" + std::to_string(i));
        EXPECT_EQ(cell->ObjectType(), "bad");
        // false means the added cells never get the good data file, although 31 and 33 are odd.
        EXPECT_EQ(cell->width(), BobblerContent::WidthOf(PlayAreaObject_Bob::CellDataFileName(i, false))) << i;
        EXPECT_TRUE(cell->Visible());
        EXPECT_TRUE(cell->ObjectOn());
    }
}

// Edition 1 is used so that the second click hides the bad cell it hits.
TEST_F(Bobbler, CellsAddedByAMissAreNotTestedAgainstThatClick) {
    auto area = Playing(1);
    // The first added cell draws its two velocities, then its position: put the good cell where
    // that position will be, so the new bad cell lands under the very click that made it.
    Random next = app.runtime.random;
    next.Next();
    next.Next();
    int x = RoundToInt16(next.Next() * 800), y = RoundToInt16(next.Next() * 600);
    auto good = Cell(*area, "cell1");
    // Moving every cell 900 pixels to the right leaves only the good cell, placed next, under the
    // click.
    for (const auto& c : area->Cells()) c->Setxpos(c->xpos() + 900);  // everything else away
    good->Setxpos(x);
    good->Setypos(y);
    Click(*area, *good);
    auto added = Cell(*area, "cell31");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->xpos(), x);
    ASSERT_EQ(added->ypos(), y);
    EXPECT_TRUE(added->Visible());
    // An empty sound state shows the click that created this cell never tested it.
    EXPECT_EQ(InnerOf(*added).CurrSoundState(), "");
    // The next click there hits it.
    Click(*area, *good);
    EXPECT_FALSE(added->Visible());
}

TEST_F(Bobbler, OneClickOnOverlappingCellsHandlesEachOfThem) {
    for (int edition : {1, 9}) {
        auto area = Playing(edition);
        auto good = Cell(*area, "cell1");
        auto bad = Cell(*area, "cell2");
        auto bad2 = Cell(*area, "cell4");
        // Both bad cells are placed so that the click 5 pixels into cell1 also falls inside each
        // of them.
        bad->Setxpos(good->xpos());
        bad->Setypos(good->ypos());
        bad2->Setxpos(good->xpos() + 2);
        bad2->Setypos(good->ypos() + 2);
        Click(*area, *good);
        // The good cell costs a life and brings three cells; both bad cells are destroyed.
        EXPECT_EQ(area->Lives(), 4) << edition;
        EXPECT_EQ(area->CellsCreated(), 33) << edition;
        for (const auto& b : {bad, bad2}) {
            EXPECT_EQ(InnerOf(*b).CurrSoundState(), "hit") << edition;
            if (edition == 1) {
                EXPECT_FALSE(b->Visible());
            } else {
                EXPECT_EQ(b->CurrentState(), "bad");
            }
        }
        area->TurnOff();
    }
}

TEST_F(Bobbler, TheGameIsWonOnTheTickAfterTheLastHit) {
    for (int edition : {1, 9}) {
        // The parent outlives each iteration, so its messages are cleared so that each edition is
        // counted on its own.
        parent.messages.clear();
        auto area = Playing(edition);
        std::vector<std::shared_ptr<CellObject>> bad;
        for (const auto& c : area->Cells())
            if (c->ObjectType() == "bad") bad.push_back(c);
        for (const auto& b : bad) Click(*area, *b);
        EXPECT_EQ(area->Lives(), 5) << edition;
        EXPECT_EQ(parent.Count("subgame_won"), 0u) << edition;
        // The last hit alone does not end the game; the win is checked on the next update.
        EXPECT_FALSE(area->Stopped());
        Tick();
        EXPECT_EQ(parent.Count("subgame_won"), 1u) << edition;
        EXPECT_EQ(parent.Last(), "subgame_won");
        EXPECT_TRUE(area->Cells().empty());
        EXPECT_TRUE(area->Children().Empty());
        EXPECT_TRUE(area->Stopped());
        Tick();
        // A second tick after the win must not repeat the message.
        EXPECT_EQ(parent.Count("subgame_won"), 1u) << edition;  // told once
        area->TurnOff();
    }
}

TEST_F(Bobbler, OneBadCellLeftKeepsTheGameGoing) {
    for (int edition : {1, 9}) {
        parent.messages.clear();
        auto area = Playing(edition);
        for (const auto& c : area->Cells())
            if (c->ObjectType() == "bad" && c->ObjectName() != "cell30") Click(*area, *c);
        for (int i = 0; i < 3; ++i) Tick();
        EXPECT_EQ(parent.Count("subgame_won"), 0u) << edition;
        Click(*area, *Cell(*area, "cell30"));
        Tick();
        EXPECT_EQ(parent.Count("subgame_won"), 1u) << edition;
        area->TurnOff();
    }
}

// With every good cell hidden the next tick loses the game, even though all lives remain. Edition
// 9 is used.
TEST_F(Bobbler, NoGoodCellLeftLosesTheGame) {
    auto area = Playing();
    for (const auto& c : area->Cells())
        if (c->ObjectType() == "good") c->SetVisible(false);
    Tick();
    EXPECT_EQ(parent.Last(), "subgame_lost");
    EXPECT_TRUE(area->Cells().empty());
}

TEST_F(Bobbler, TheFifthMissEndsTheGameAndCellsStopComingAtFortyTwo) {
    auto area = Playing();
    auto good = Cell(*area, "cell1");
    const struct {
        int lives;
        int created;
    } afterMiss[] = {{4, 33}, {3, 36}, {2, 39}, {1, 42}};
    for (const auto& expected : afterMiss) {
        Click(*area, *good);
        // The new cells are appended after cell1, so laying out again keeps cell1 alone in the
        // first slot at (40, 40).
        LayOut(*area);  // the new cells away from the spot
        EXPECT_EQ(area->Lives(), expected.lives);
        EXPECT_EQ(area->CellsCreated(), expected.created);
        EXPECT_EQ(area->Cells().size(), static_cast<size_t>(expected.created));
        EXPECT_EQ(parent.Count("subgame_lost"), 0u);
    }
    Click(*area, *good);
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_EQ(parent.Last(), "subgame_lost");
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_TRUE(area->Stopped());
    // (45, 45) is where cell1 was clicked. After the loss this click changes neither the lives nor
    // the message count.
    area->UpdateGameObject(45, 45, "handmouseclick");  // over: clicks are ignored
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_EQ(parent.Count("subgame_lost"), 1u);
}

TEST_F(Bobbler, LivesAreKeptWhenThePlayAreaIsTurnedOnAgain) {
    auto area = Playing();
    Click(*area, *Cell(*area, "cell1"));
    Click(*area, *Cell(*area, "cell1"));
    area->TurnOff();
    area->TurnOn();
    area->SendMessage("startgame");
    LayOut(*area);
    // Lives survive TurnOff and TurnOn, while the cells are built again from 30.
    EXPECT_EQ(area->Lives(), 3);
    EXPECT_EQ(area->CellsCreated(), 30);
    Click(*area, *Cell(*area, "cell1"));
    EXPECT_EQ(area->Lives(), 2);
    // The added cells are numbered from 31 again, so the third one is cell33.
    EXPECT_EQ(area->Cells().back()->ObjectName(), "cell33");  // numbering starts again after 30
}

TEST_F(Bobbler, APlayAreaStartedAgainWithNoLivesLeftIsLostAtTheFirstMiss) {
    auto area = Playing();
    for (int i = 0; i < 5; ++i) {
        Click(*area, *Cell(*area, "cell1"));
        LayOut(*area);
    }
    ASSERT_EQ(area->Lives(), 0);
    area->TurnOff();
    area->TurnOn();
    area->SendMessage("startgame");
    LayOut(*area);
    parent.messages.clear();
    Click(*area, *Cell(*area, "cell1"));
    // Lives are not reset when the area restarts with none left. The next miss takes them to -1
    // and loses the game at once.
    EXPECT_EQ(area->Lives(), -1);
    EXPECT_EQ(parent.Last(), "subgame_lost");
}

// Line 5 of the cell file may slow the game down and thin it out for a difficulty; older files
// hold anything there and play at the game's own pace.
TEST_F(Bobbler, TheCellFilePaceLineGivesEachDifficultyItsCellsAndSpeed) {
    // The difficulty match ignores case ("Easy" and "easy", "NORMAL_speed_55"). "Hard" has no
    // tokens here, so it keeps the full pace.
    const std::string tuned = "easy_cells_12 easy_speed_40 normal_cells_18 NORMAL_speed_55";
    const struct {
        const char* line;
        const char* difficulty;
        size_t cells;
        int drift;    // largest starting speed, either way, in both directions
        int bounceH;  // the speeds after a bounce
        int bounceV;
        size_t problems;  // reported on line 5 of the cell file
    } cases[] = {
        {"-", "normal", 30, 5, 10, 8, 0},
        {"0", "Easy", 30, 5, 10, 8, 0},
        {tuned.c_str(), "Easy", 12, 2, 4, 3, 0},
        {tuned.c_str(), "easy", 12, 2, 4, 3, 0},
        {tuned.c_str(), "normal", 18, 3, 6, 4, 0},
        {tuned.c_str(), "Normal", 18, 3, 6, 4, 0},
        {tuned.c_str(), "Hard", 30, 5, 10, 8, 0},
        {tuned.c_str(), "", 18, 3, 6, 4, 0},
        {"hard_speed_25", "Hard", 30, 1, 2, 2, 0},
        {"easy_cells_2", "Easy", 2, 5, 10, 8, 0},
        {"easy_cells_1 easy_cells_31 easy_speed_9 easy_speed_101 easy_fast_3 easy_cells_x easy_cells", "Easy", 30, 5,
         10, 8, 7},
        {"normal_speed_50 -", "normal", 30, 3, 5, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + c.difficulty);
        // A fresh folder per case keeps each case's problem count apart. The seed of 7 fixes the
        // starting speeds.
        TempAppFolder folder;
        folder.runtime.random.Seed(7);
        folder.runtime.settings.difficulty = c.difficulty;
        BobblerContent tunedContent = content;
        tunedContent.cellFile[4] = c.line;
        auto area = tunedContent.Create(folder, &parent);
        ASSERT_TRUE(area);
        area->TurnOn();
        EXPECT_EQ(area->Cells().size(), c.cells);
        EXPECT_EQ(area->CellsCreated(), static_cast<int>(c.cells));
        int fastestH = 0, fastestV = 0;
        for (const auto& cell : area->Cells()) {
            fastestH = std::max(fastestH, std::abs(cell->GetHDisposition()));
            fastestV = std::max(fastestV, std::abs(cell->GetVDisposition()));
        }
        EXPECT_LE(fastestH, c.drift);
        EXPECT_LE(fastestV, c.drift);
        EXPECT_GT(fastestV, 0);  // the cells do move
        // Bounces off the left and the top edge.
        area->SendMessage("startgame");
        auto& first = static_cast<CellObject_Bobbler&>(*area->Cells()[0]);
        first.Setxpos(0);
        first.Setypos(0);
        first.Update();
        EXPECT_EQ(first.GetHDisposition(), c.bounceH);
        EXPECT_EQ(first.GetVDisposition(), c.bounceV);
        EXPECT_EQ(first.xpos(), c.bounceH);
        size_t onLine5 = 0;
        for (const auto& p : folder.diag.Problems()) onLine5 += p.line == 5;
        EXPECT_EQ(onLine5, c.problems);
        EXPECT_EQ(folder.diag.Problems().size(), c.problems);
    }
}

}  // namespace

// While miniGamesPaused is set, ticks do not move the cells. After it is cleared, one tick moves
// the cell by its speed: 100 + 3 = 103.
TEST_F(Bobbler, CellsStandStillWhileMiniGamesArePausedAndMoveOnAfter) {
    auto area = Playing();
    auto cell = area->Cells()[0];
    cell->Setxpos(100);
    cell->SetHDisposition(3);
    app.runtime.miniGamesPaused = true;
    Tick();
    Tick();
    EXPECT_EQ(cell->xpos(), 100);
    app.runtime.miniGamesPaused = false;
    Tick();
    EXPECT_EQ(cell->xpos(), 103);
}
