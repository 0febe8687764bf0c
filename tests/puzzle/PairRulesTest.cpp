// What a piece does to a mover touching it, kind by kind, played through one tick of a board
// read from a two-piece puzzle file: the mover at column 2 moving right by 10, the piece at
// column 3 (so they touch after the move), both on row 2.
#include <gtest/gtest.h>

#include "puzzle/PairRules.h"
#include "puzzle/PieceLayers.h"
#include "puzzle/PuzzleContent.h"

namespace {

// Columns are 48 pixels apart (267 - 219). The expected places below work out as follows: at = 229
// after the mover's 10-pixel step, and after a steer kPieceX + 58 = 325, kRowY + 58 = 244 and
// kRowY - 58 = 128.
constexpr int kMoverX = 219, kPieceX = 267, kRowY = 186;  // column 2, column 3, row 2

// The inputs name the piece's kind, the mover's kind, state and layers, and the piece's layers and
// sub-type; an empty sub-type is written to the file as none.
struct RuleCase {
    const char* name;
    std::string pieceKind;
    std::string moverKind;
    std::string moverState;
    std::vector<std::string> moverLayers;
    std::vector<std::string> pieceLayers;
    std::string pieceSubType;
    // Expected after one tick.
    int x, y, vx, vy;
    std::string state;
    std::vector<std::string> layers;
    // These are the beeps heard, whether the update timer still runs, the highlights shown, and
    // whether the puzzle reported itself solved.
    int beeps;
    bool running;
    int highlights;
    bool solved;
};

// Collects the layer names in list order, for comparing with expected lists.
std::vector<std::string> Names(const PuzzlePieceMemento& m) {
    std::vector<std::string> n;
    for (const auto& l : m.m_ptrLayers) n.push_back(l.m_strName);
    return n;
}

// The list is built on the first call and shared by every later one.
const std::vector<RuleCase>& Cases() {
    const int at = kMoverX + 10;  // where the mover is after its move
    // Kinds and states match regardless of case (AllBlocker, Liquid), and a state pipe writes its
    // new state in lower case. A halted mover has velocity 0 and one beep; running false alone
    // means the run ended.
    static const std::vector<RuleCase> cases = {
        // Steering: a new course and a place just past the piece, with a highlight.
        {"lpipe", "lpipe", "matter", "solid", {}, {}, "", kPieceX + 58, kRowY, 10, 0, "solid", {}, 0, true, 1, false},
        {"leftmirror", "leftmirror", "light", "red", {}, {}, "", kPieceX + 58, kRowY, 10, 0, "red", {}, 0, true, 1, false},
        {"reverselpipe", "reverselpipe", "matter", "gas", {}, {}, "", kPieceX, kRowY + 58, 0, 10, "gas", {}, 0, true, 1, false},
        {"rightmirror", "rightmirror", "light", "blue", {}, {}, "", kPieceX, kRowY + 58, 0, 10, "blue", {}, 0, true, 1, false},
        {"spipe", "spipe", "matter", "liquid", {}, {}, "", kPieceX, kRowY - 58, 0, -10, "liquid", {}, 0, true, 1, false},
        // State pipes: the right state changes and passes; the wrong one halts.
        {"solid to liquid", "solidtoliquidpipe", "matter", "solid", {}, {}, "", kPieceX + 58, kRowY, 10, 0, "liquid", {}, 0, true, 0, false},
        {"solid to liquid, wrong", "solidtoliquidpipe", "matter", "liquid", {}, {}, "", at, kRowY, 0, 0, "liquid", {}, 1, false, 0, false},
        {"liquid to gas", "liquidtogaspipe", "matter", "Liquid", {}, {}, "", kPieceX + 58, kRowY, 10, 0, "gas", {}, 0, true, 0, false},
        {"liquid to gas, wrong", "liquidtogaspipe", "matter", "solid", {}, {}, "", at, kRowY, 0, 0, "solid", {}, 1, false, 0, false},
        {"gas to liquid stays", "gastoliquidpipe", "matter", "gas", {}, {}, "", at, kRowY, 10, 0, "liquid", {}, 0, true, 0, false},
        {"gas to liquid, wrong: run goes on", "gastoliquidpipe", "matter", "solid", {}, {}, "", at, kRowY, 0, 0, "solid", {}, 1, true, 0, false},
        {"liquid to solid stays", "liquidtosolidpipe", "matter", "liquid", {}, {}, "", at, kRowY, 10, 0, "solid", {}, 0, true, 0, false},
        {"liquid to solid, wrong", "liquidtosolidpipe", "matter", "gas", {}, {}, "", at, kRowY, 0, 0, "gas", {}, 1, true, 0, false},
        // Obstacles that end the run, each for its states.
        {"solid obstacle, solid", "solidobstacle", "matter", "solid", {}, {}, "", at, kRowY, 0, 0, "solid", {}, 1, false, 0, false},
        {"solid obstacle, liquid passes", "solidobstacle", "matter", "liquid", {}, {}, "", at, kRowY, 10, 0, "liquid", {}, 0, true, 0, false},
        {"solid-liquid obstacle, liquid", "solidliquidobstacle", "matter", "liquid", {}, {}, "", at, kRowY, 0, 0, "liquid", {}, 1, false, 0, false},
        {"solid-liquid obstacle, gas passes", "solidliquidobstacle", "matter", "gas", {}, {}, "", at, kRowY, 10, 0, "gas", {}, 0, true, 0, false},
        {"all obstacle, gas", "allobstacle", "matter", "gas", {}, {}, "", at, kRowY, 0, 0, "gas", {}, 1, false, 0, false},
        {"all obstacle, light", "allobstacle", "light", "red", {}, {}, "", at, kRowY, 0, 0, "red", {}, 1, false, 0, false},
        // Obstacles and blockers that halt while the run goes on.
        {"obstacle", "obstacle", "matter", "solid", {}, {}, "", at, kRowY, 0, 0, "solid", {}, 1, true, 0, false},
        {"obstacle rock", "obstaclerock", "light", "red", {}, {}, "", at, kRowY, 0, 0, "red", {}, 1, true, 0, false},
        {"all blocker", "AllBlocker", "light", "blue", {}, {}, "", at, kRowY, 0, 0, "blue", {}, 1, true, 0, false},
        {"blue blocker passes blue", "BlueBlocker", "light", "blue", {}, {}, "", at, kRowY, 10, 0, "blue", {}, 0, true, 0, false},
        {"blue blocker stops yellow", "blueblocker", "light", "yellow", {}, {}, "", at, kRowY, 0, 0, "yellow", {}, 1, true, 0, false},
        {"yellow blocker passes yellow", "YellowBlocker", "light", "Yellow", {}, {}, "", at, kRowY, 10, 0, "Yellow", {}, 0, true, 0, false},
        {"red blocker stops matter", "RedBlocker", "matter", "solid", {}, {}, "", at, kRowY, 0, 0, "solid", {}, 1, true, 0, false},
        {"adder leaves light", "BlueAdder", "light", "red", {}, {}, "", at, kRowY, 10, 0, "red", {}, 0, true, 0, false},
        {"subtractor leaves matter", "RedSubtractor", "matter", "solid", {}, {}, "", at, kRowY, 10, 0, "solid", {}, 0, true, 0, false},
        // Filters and factories.
        {"filter takes its layer off", "bluefilter", "light", "red", {"blue", "red"}, {}, "", at, kRowY, 10, 0, "red", {"red"}, 0, true, 1, false},
        {"filter without its layer", "bluefilter", "matter", "solid", {"red"}, {}, "", at, kRowY, 10, 0, "solid", {"red"}, 0, true, 0, false},
        {"factory adds", "redfactory", "matter", "solid", {"blue"}, {}, "", at, kRowY, 10, 0, "solid", {"blue", "red"}, 0, true, 1, false},
        {"factory never twice in a row", "redfactory", "light", "red", {"blue", "red"}, {}, "", at, kRowY, 10, 0, "red", {"blue", "red"}, 0, true, 0, false},
        // Goals: halted on the goal with a beep; solved only on matching layers.
        {"goal, ordered match", "goal", "light", "red", {"red", "blue"}, {"red", "blue"}, "ordered", kPieceX, kRowY, 0, 0, "red", {"red", "blue"}, 1, false, 1, true},
        {"goal, ordered wrong order", "goal", "light", "red", {"blue", "red"}, {"red", "blue"}, "ordered", kPieceX, kRowY, 0, 0, "red", {"blue", "red"}, 1, false, 0, false},
        {"goal, any order", "goal", "matter", "gas", {"blue", "red"}, {"red", "blue"}, "none", kPieceX, kRowY, 0, 0, "gas", {"blue", "red"}, 1, false, 1, true},
        {"goal, three layers never match two", "goal", "matter", "gas", {"blue", "red", "yellow"}, {"red", "blue"}, "none", kPieceX, kRowY, 0, 0, "gas", {"blue", "red", "yellow"}, 1, false, 0, false},
        {"goal, both empty", "goal", "matter", "solid", {}, {}, "none", kPieceX, kRowY, 0, 0, "solid", {}, 1, false, 1, true},
    };
    return cases;
}

// A shared folder and scene for the tests below that load a single board.
class PairRules : public ::testing::Test {
protected:
    TempAppFolder app;
    RecordingParent parent{"lab"};
};

TEST_F(PairRules, EachKindOfPieceAgainstEachKindOfMover) {
    for (const RuleCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Each case gets a new folder and scene, so beep, highlight and message counts start at
        // zero.
        TempAppFolder fresh;
        RecordingParent scene{"lab"};
        // The mover starts at column 2, row 2, moving right by 10; the piece stands at column 3.
        TestPiece mover{c.moverKind, 2, 2, 10, 0, false, c.moverState, c.moverLayers};
        TestPiece piece{c.pieceKind, 3, 2, 0, 0, true, "", c.pieceLayers, c.pieceSubType.empty() ? "none" : c.pieceSubType};
        // The board is loaded from file lines, and the pieces keep file order, so Pieces()[0] is
        // the mover.
        auto board = LoadPuzzleBoard(fresh, &scene, PuzzleFileLines({mover, piece}));
        ASSERT_TRUE(board);
        ASSERT_EQ(board->Pieces().size(), 2u);
        board->TurnOn();
        // Starts the run; the 100 ms that follow make one tick, as the held-pipe test below shows
        // with one beep per 100 ms.
        board->SendMessage("startpuzzle");
        fresh.timers.AdvanceBy(100);
        MasterPuzzlePiece& a = *board->Pieces()[0];
        EXPECT_EQ(a.xpos(), c.x);
        EXPECT_EQ(a.ypos(), c.y);
        EXPECT_EQ(a.Info().m_nVelocityX, c.vx);
        EXPECT_EQ(a.Info().m_nVelocityY, c.vy);
        EXPECT_EQ(a.Info().m_strState, c.state);
        EXPECT_EQ(Names(a.Info()), c.layers);
        EXPECT_EQ(board->BeepCount(), c.beeps);
        // A timer id of 0 means the run has stopped.
        EXPECT_EQ(board->PuzzleUpdateTimerID() != 0, c.running);
        EXPECT_EQ(board->HighlightCount(), c.highlights);
        // A solved puzzle sends this message to the scene once and hides the board.
        EXPECT_EQ(scene.Count("totype_patient_rundoctorstate"), c.solved ? 1u : 0u);
        EXPECT_EQ(board->Visible(), !c.solved);
        board->TurnOff();
    }
}

TEST_F(PairRules, TheFirstOfTwoTickEndingRulesIsTheOnlyOneApplied) {
    struct Order {
        const char* name;
        std::string first, second;
        std::vector<std::string> layers;
    };
    // Both pieces share column 3, so the mover touches both in one tick and file order decides
    // which acts. A filter ends the tick even with no blue to take off, so filter first leaves no
    // layers.
    for (const Order& o : {Order{"factory first", "bluefactory", "bluefilter", {"blue"}},
                           Order{"filter first", "bluefilter", "bluefactory", {}}}) {
        SCOPED_TRACE(o.name);
        TempAppFolder fresh;
        RecordingParent scene{"lab"};
        auto board = LoadPuzzleBoard(fresh, &scene,
                                     PuzzleFileLines({{"matter", 2, 2, 10, 0, false, "solid"},
                                                      {o.first, 3, 2, 0, 0, true, ""},
                                                      {o.second, 3, 2, 0, 0, true, ""}}));
        ASSERT_TRUE(board);
        board->TurnOn();
        // Runs one tick directly, without the timer.
        board->UpdateGameData();
        EXPECT_EQ(Names(board->Pieces()[0]->Info()), o.layers);
    }
}

TEST_F(PairRules, AMoverStillOnItsFilterEndsEveryTickBeforeALaterMoversTurn) {
    // Both movers travel side by side over a blue filter each. The first in the file touches its
    // filter for five ticks, and each of those ticks ends there, found or not: the second mover
    // has left its own filter by the time a tick reaches it, still blue.
    auto board = LoadPuzzleBoard(app, &parent,
                                 PuzzleFileLines({{"light", 2, 2, 10, 0, false, "red", {"blue"}},
                                                  {"bluefilter", 3, 2, 0, 0, true, ""},
                                                  {"light", 2, 5, 10, 0, false, "red", {"blue"}},
                                                  {"bluefilter", 3, 5, 0, 0, true, ""}}));
    ASSERT_TRUE(board);
    board->TurnOn();
    board->UpdateGameData();
    // After one tick the first mover has lost blue, and its filter has highlighted once.
    EXPECT_TRUE(board->Pieces()[0]->Info().m_ptrLayers.empty());
    EXPECT_EQ(board->HighlightCount(), 1);
    // This makes eight ticks in all; the first filter finds nothing on the later ticks, so the
    // highlight count stays at 1.
    for (int i = 0; i < 7; ++i) board->UpdateGameData();
    EXPECT_EQ(Names(board->Pieces()[2]->Info()), std::vector<std::string>{"blue"});
    EXPECT_EQ(board->HighlightCount(), 1);
}

TEST_F(PairRules, APipeDoesNotEndTheTickSoTheNextPieceActsOnTheMovedMover) {
    // The pipe puts the mover 10 pixels past itself, onto the factory two cells on; the factory
    // acts in the same tick.
    auto board = LoadPuzzleBoard(app, &parent,
                                 PuzzleFileLines({{"matter", 2, 2, 10, 0, false, "solid"},
                                                  {"lpipe", 3, 2, 0, 0, true, ""},
                                                  {"redfactory", 5, 2, 0, 0, true, ""}}));
    ASSERT_TRUE(board);
    board->TurnOn();
    // One tick: the pipe's highlight and the factory's make 2.
    board->UpdateGameData();
    EXPECT_EQ(Names(board->Pieces()[0]->Info()), std::vector<std::string>{"red"});
    EXPECT_EQ(board->HighlightCount(), 2);
}

TEST_F(PairRules, AGasToLiquidPipeStillTouchedOnTheNextTickHaltsTheMover) {
    auto board = LoadPuzzleBoard(app, &parent,
                                 PuzzleFileLines({{"matter", 2, 2, 10, 0, false, "gas"},
                                                  {"gastoliquidpipe", 3, 2, 0, 0, true, ""}}));
    ASSERT_TRUE(board);
    board->TurnOn();
    board->SendMessage("startpuzzle");
    app.timers.AdvanceBy(100);
    // On the first tick the gas passes, becomes liquid and is not stopped.
    EXPECT_EQ(board->Pieces()[0]->Info().m_strState, "liquid");
    EXPECT_EQ(board->BeepCount(), 0);
    // On the second tick the mover still touches the pipe but is now liquid, the wrong state, so
    // it halts with one beep.
    app.timers.AdvanceBy(100);
    EXPECT_EQ(board->Pieces()[0]->Info().m_nVelocityX, 0);
    EXPECT_EQ(board->BeepCount(), 1);
    // Held, it beeps on every tick while the run goes on.
    app.timers.AdvanceBy(300);
    // Three more ticks of 100 ms add three beeps: 1 + 3 = 4.
    EXPECT_EQ(board->BeepCount(), 4);
    EXPECT_NE(board->PuzzleUpdateTimerID(), 0u);
}

TEST_F(PairRules, FactoriesBuildRedBlueRedAcrossThreePieces) {
    // A speed of 48 moves the mover one column per tick, onto columns 2, 3 and 4 in turn.
    auto board = LoadPuzzleBoard(app, &parent,
                                 PuzzleFileLines({{"matter", 1, 2, 48, 0, false, "solid"},
                                                  {"redfactory", 2, 2, 0, 0, true, ""},
                                                  {"bluefactory", 3, 2, 0, 0, true, ""},
                                                  {"redfactory", 4, 2, 0, 0, true, ""}}));
    ASSERT_TRUE(board);
    board->TurnOn();
    for (int i = 0; i < 3; ++i) board->UpdateGameData();
    // The second red factory adds red because the top layer is blue by then; adding is skipped
    // only when the top layer already has that name.
    EXPECT_EQ(Names(board->Pieces()[0]->Info()), (std::vector<std::string>{"red", "blue", "red"}));
}

TEST(PieceLayers, AddingSkipsTheSameTopLayerAndRemovingTakesTheFirst) {
    // Builds a record whose layers carry each name as both name and value.
    auto record = [](std::vector<std::string> names) {
        PuzzlePieceMemento m;
        for (auto& n : names) m.m_ptrLayers.push_back(variable{n, "string", n});
        return m;
    };
    PuzzlePieceMemento a = record({"red", "blue"});
    // The top layer is blue and names compare regardless of case, so nothing is added.
    EXPECT_FALSE(AddLayer(a, "BLUE"));
    EXPECT_EQ(Names(a), (std::vector<std::string>{"red", "blue"}));
    PuzzlePieceMemento b = record({"blue", "red"});
    // The top layer is red, so blue goes on although a blue lies lower down.
    EXPECT_TRUE(AddLayer(b, "blue"));
    EXPECT_EQ(Names(b), (std::vector<std::string>{"blue", "red", "blue"}));
    EXPECT_EQ(b.m_ptrLayers.back().m_pValue, "blue");
    PuzzlePieceMemento c = record({"blue", "red", "blue"});
    // Only the first blue, matched regardless of case, is removed; the later one stays.
    EXPECT_TRUE(RemoveLayer(c, "Blue"));
    EXPECT_EQ(Names(c), (std::vector<std::string>{"red", "blue"}));
    // With no such layer the result is false, and the list keeps both names.
    EXPECT_FALSE(RemoveLayer(c, "yellow"));
    // A copy owns its layers.
    PuzzlePieceMemento copy;
    // CopyVal fills copy from c, and adding to the copy must leave c's list as it was.
    c.CopyVal(copy);
    AddLayer(copy, "yellow");
    EXPECT_EQ(Names(c), (std::vector<std::string>{"red", "blue"}));
}

TEST(LayerMatch, OrderedGoalsCompareByPositionOthersBySet) {
    auto list = [](std::vector<std::string> names) {
        std::vector<variable> v;
        for (auto& n : names) v.push_back(variable{n, "string", n});
        return v;
    };
    // The arguments are the mover's layers, the goal's layers, then whether order counts; two
    // empty lists match.
    EXPECT_TRUE(LayersMatch(list({}), list({}), true));
    EXPECT_TRUE(LayersMatch(list({"Red", "blue"}), list({"red", "BLUE"}), true));
    EXPECT_FALSE(LayersMatch(list({"blue", "red"}), list({"red", "blue"}), true));
    // Without order, blue-red matches red-blue.
    EXPECT_TRUE(LayersMatch(list({"blue", "red"}), list({"red", "blue"}), false));
    // The counts must agree: one layer never matches two.
    EXPECT_FALSE(LayersMatch(list({"red"}), list({"red", "blue"}), false));
    // Every name of the mover among the goal's: a repeated name passes.
    EXPECT_TRUE(LayersMatch(list({"red", "red"}), list({"red", "blue"}), false));
}

}  // namespace
