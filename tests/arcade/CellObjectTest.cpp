/*
 * Tests the base cell object and the Bobbler cell on their own, outside any play area. Before each
 * test the fixture writes the Bobbler content into a temporary app folder. Loaded<Cell> then
 * builds a cell from the good cells' data file, places it and turns it on, in that order. InnerOf
 * reaches the wrapped generic object, so the sound and action states that the cell's statements
 * set can be read back.
 */
#include <gtest/gtest.h>

#include <set>

#include "arcade/BobblerContent.h"
#include "arcade/CellObject_Bobbler.h"

namespace {

// A dynamic_cast to a reference throws std::bad_cast when obj does not forward, so this is only
// called on cells and balls that do.
GenericObject& InnerOf(GameObject& obj) { return dynamic_cast<ForwardingObject&>(obj).Inner(); }

class CellTest : public ::testing::Test {
protected:
    // The content has to be written before any test loads from it, because Loaded reads
    // gooddata.txt from the app folder.
    void SetUp() override { BobblerContent{}.Write(app); }

    // A cell loaded from the good cells' data file, turned on, at (x, y).
    template <class Cell>
    std::shared_ptr<Cell> Loaded(int x = 100, int y = 100, const std::string& preferences = "unused") {
        auto cell = std::make_shared<Cell>(app.runtime);
        // Passed in as 300 x 300, yet the loaded cell ends up 20 x 20 (see the first test), so
        // these numbers are not its size.
        int w = 300, h = 300;
        cell->LoadObject("good", "cell1", "\\info\\bobgame\\gooddata.txt", 1, &parent, w, h, "nothing", cell.get(),
                         preferences, 0);
        // Placed before TurnOn, so the cell turns on at the position the test asked for.
        cell->Setxpos(x);
        cell->Setypos(y);
        cell->TurnOn();
        return cell;
    }

    TempAppFolder app;
    RecordingParent parent;
};

TEST_F(CellTest, LoadingPutsTheAppFolderInFrontAndIgnoresThePreferences) {
    // None of the preferences take effect: the cell stays visible, in "default", with no error box
    // and no problem logged.
    auto cell = Loaded<CellObject>(100, 100, "visible_off xpos_7 state_bad");
    EXPECT_EQ(cell->width(), 20);  // the frame's size replaced the placeholder
    EXPECT_EQ(cell->height(), 20);
    EXPECT_TRUE(cell->Visible());
    EXPECT_EQ(cell->CurrentState(), "default");
    EXPECT_TRUE(app.boxes.Shown().empty());
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(CellTest, SwitchStateTogglesBetweenDefaultAndBad) {
    auto cell = Loaded<CellObject>();
    // The cell state is 0 for "default" and 1 for "bad". SwitchState flips between the two and
    // shows the matching state.
    EXPECT_EQ(cell->CurrentCellState(), 0);
    cell->SwitchState();
    EXPECT_EQ(cell->CurrentCellState(), 1);
    EXPECT_EQ(cell->CurrentState(), "bad");
    cell->SwitchState();
    EXPECT_EQ(cell->CurrentCellState(), 0);
    EXPECT_EQ(cell->CurrentState(), "default");
}

TEST_F(CellTest, TurnOnWithABoxStoresItAndClearsTheStateAndTheHitFlag) {
    auto cell = Loaded<CellObject>();
    cell->SwitchState();
    cell->SetHitRecently(true);
    cell->TurnOff();
    // The two-argument TurnOn stores its numbers as the move bounds and clears the bad state and
    // the hit flag left from before.
    cell->TurnOn(640, 480);
    EXPECT_EQ(cell->xMax(), 640);
    EXPECT_EQ(cell->yMax(), 480);
    EXPECT_EQ(cell->CurrentCellState(), 0);
    EXPECT_FALSE(cell->HitRecently());
    EXPECT_TRUE(cell->ObjectOn());
    // A later bounds update overwrites the bounds that TurnOn stored.
    cell->UpdateValidMoveArea(300, 200);
    EXPECT_EQ(cell->xMax(), 300);
    EXPECT_EQ(cell->yMax(), 200);
}

TEST_F(CellTest, GoalAndGoodCellFlagAreKept) {
    // Built but never loaded: the goal and the good-cell flag still round-trip.
    CellObject cell(app.runtime);  // asked before it is loaded
    EXPECT_FALSE(cell.IsGoodCell());
    cell.SetGoal(12, 34);
    cell.SetGoodCell(true);
    EXPECT_EQ(cell.XGoal(), 12);
    EXPECT_EQ(cell.YGoal(), 34);
    EXPECT_TRUE(cell.IsGoodCell());
}

TEST_F(CellTest, ResetShowsDefaultAndOtherMessagesReachTheGenericVocabulary) {
    auto cell = Loaded<CellObject>();
    bool valid = true;
    cell->HandleMessage("processstate_bad", nullptr, false, valid);
    EXPECT_EQ(cell->CurrentState(), "bad");
    cell->HandleMessage("RESET", nullptr, false, valid);
    EXPECT_EQ(cell->CurrentState(), "default");
    // A message the cell does not know is passed up unchanged to its parent.
    cell->HandleMessage("cs_elsewhere", nullptr, false, valid);  // goes up
    EXPECT_EQ(parent.messages, (std::vector<std::string>{"cs_elsewhere"}));
}

TEST_F(CellTest, TurnOffLeavesTheCellOnAndChildrenAreRefused) {
    auto cell = Loaded<CellObject>();
    cell->TurnOff();
    EXPECT_TRUE(cell->ObjectOn());
    // AddChildObject is a no-op for a cell.
    cell->AddChildObject(std::make_shared<CellObject>(app.runtime));
    EXPECT_TRUE(cell->Children().Empty());
}

TEST_F(CellTest, StatementsRunEvenWhenAskedToVerify) {
    auto cell = Loaded<CellObject>();
    bool valid = true;
    // The verify flag is true, yet each statement still changes the cell.
    cell->Interpret("change bad", true, valid);
    EXPECT_EQ(cell->CurrentState(), "bad");
    cell->Interpret("runsound hit", true, valid);
    EXPECT_EQ(InnerOf(*cell).CurrSoundState(), "hit");
}

// Bounces: (x, y, vx, vy) before the tick -> (x, y, vx, vy) after. The cell is 20 x 20.
struct BounceCase {
    const char* what;
    int x, y, vx, vy;
    int x2, y2, vx2, vy2;
};

TEST_F(CellTest, BobblerCellsBounceOffTheEdgesFasterThanTheyCame) {
    // Worked example on the left edge: x 0, vx -3 turns vx to 10, so x = 0 + 10 = 10. On the right
    // edge, 780 + 20 = 800 turns vx to -10 and x to 770. At 779 the right side is 799, so the cell
    // moves on to 783. At the top, vy -5 becomes 8. At the bottom, 580 + 20 = 600 turns vy to -8.
    const BounceCase cases[] = {
        {"inside: moves on", 100, 100, 3, -2, 103, 98, 3, -2},
        {"left edge", 0, 100, -3, 1, 10, 101, 10, 1},
        {"past the left edge", -6, 100, -3, 1, 4, 101, 10, 1},
        {"right edge: x + width = 800", 780, 100, 4, 1, 770, 101, -10, 1},
        {"one short of the right edge", 779, 100, 4, 1, 783, 101, 4, 1},
        {"top edge", 100, 0, 2, -5, 102, 8, 2, 8},
        {"bottom edge: y + height = 600", 100, 580, 2, 5, 102, 572, 2, -8},
        {"corner: both bounce", 0, 580, -1, 3, 10, 572, 10, -8},
        {"no horizontal speed: straight down", 100, 100, 0, 5, 100, 105, 0, 5},
        {"no horizontal speed until a side", 0, 100, 0, 5, 10, 105, 10, 5},
    };
    for (const auto& c : cases) {
        auto cell = Loaded<CellObject_Bobbler>(c.x, c.y);
        cell->SetHDisposition(c.vx);
        cell->SetVDisposition(c.vy);
        cell->Update();
        EXPECT_EQ(cell->xpos(), c.x2) << c.what;
        EXPECT_EQ(cell->ypos(), c.y2) << c.what;
        EXPECT_EQ(cell->GetHDisposition(), c.vx2) << c.what;
        EXPECT_EQ(cell->GetVDisposition(), c.vy2) << c.what;
    }
}

TEST_F(CellTest, BobblerVelocitiesComeFromTheSeededRandomSourceAndCoverTheirWholeRange) {
    // Seeding first makes the draws repeat, which the second loop relies on.
    app.runtime.random.Seed(7);
    std::set<int> hs, vs;
    std::vector<std::pair<int, int>> first;
    // With 2000 draws every value shows up: horizontal -4..4 and vertical -5..5, zero included.
    for (int i = 0; i < 2000; ++i) {
        CellObject_Bobbler cell(app.runtime);
        hs.insert(cell.GetHDisposition());
        vs.insert(cell.GetVDisposition());
        if (i < 10) first.emplace_back(cell.GetHDisposition(), cell.GetVDisposition());
    }
    EXPECT_EQ(hs, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(vs, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
    // Reseeding with 7 gives the same first ten pairs again, so each cell's velocities come only
    // from the shared random source.
    app.runtime.random.Seed(7);
    for (int i = 0; i < 10; ++i) {
        CellObject_Bobbler cell(app.runtime);
        EXPECT_EQ(std::make_pair(cell.GetHDisposition(), cell.GetVDisposition()), first[static_cast<size_t>(i)]);
    }
}

}  // namespace
