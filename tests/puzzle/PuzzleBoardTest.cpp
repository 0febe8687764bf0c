// The puzzle board: loading the puzzle file into pieces and cells, placing and dragging pieces,
// the one running update timer, resetting the movers and the solved sequence.
#include <gtest/gtest.h>

#include "puzzle/PuzzleContent.h"
#include "puzzle/PuzzleGeometry.h"

namespace {

class PuzzleBoard : public ::testing::Test {
protected:
    // Every board in this fixture has a 3-row, 5-column active area and is turned on before it is
    // returned.
    std::shared_ptr<PuzzleObject> Load(const std::vector<TestPiece>& pieces, const std::string& name = "Puzzle3") {
        auto board = LoadPuzzleBoard(app, &parent, PuzzleFileLines(pieces, 3, 5), name);
        EXPECT_TRUE(board);
        if (board) board->TurnOn();
        return board;
    }
    // A mover heading right at column 1, row 1 with a blue layer; a fixed goal wanting blue at
    // column 6; a player's pipe lying at column 9, row 6.
    std::shared_ptr<PuzzleObject> Standard() {
        return Load({{"matter", 1, 1, 12, 0, false, "solid", {"blue"}},
                     {"goal", 6, 1, 0, 0, false, "", {"blue"}, "none"},
                     {"lpipe", 9, 6, 0, 0, true, ""}});
    }
    // Each step advances the fake timers by one update interval.
    void Tick(int n = 1) { app.timers.AdvanceBy(puzzle::kTickInterval * n); }

    TempAppFolder app;
    RecordingParent parent{"lab"};
};

TEST_F(PuzzleBoard, LoadingMakesNamedPiecesAtTheirCellsAndNinetySixCells) {
    auto board = Standard();
    ASSERT_EQ(board->Pieces().size(), 3u);
    const auto& mover = *board->Pieces()[0];
    EXPECT_EQ(mover.ObjectName(), "puzzlepiece1");
    EXPECT_EQ(board->Pieces()[2]->ObjectName(), "puzzlepiece3");
    EXPECT_EQ(mover.Kind(), "matter");
    EXPECT_EQ(mover.CurrentState(), "matter");
    // A cell's screen x is column * 48 + 123 (the origin 75 plus 48) and its y is row * 48 + 90,
    // so column 1, row 1 gives (171, 138).
    EXPECT_EQ(mover.xpos(), 1 * 48 + 48 + 75);
    EXPECT_EQ(mover.ypos(), 1 * 48 + 90);
    EXPECT_EQ(mover.Info().m_nXPos, 75);  // file position 0 plus the origin
    EXPECT_EQ(mover.Info().m_nTemperature, 20);
    EXPECT_EQ(mover.Info().m_strTag, "tag");
    ASSERT_EQ(board->SavedPieces().size(), 3u);
    EXPECT_EQ(board->SavedPieces()[1].m_strName, "puzzlepiece2");
    EXPECT_EQ(board->SavedPieces()[1].m_strType, "goal");
    EXPECT_EQ(board->ActiveRows(), "3");
    EXPECT_EQ(board->ActiveColumns(), "5");
    // The grid is 12 x 8 cells of 48 pixels. The last cell is column 11, row 7: x 123 + 11 * 48 =
    // 651, y 90 + 7 * 48 = 426.
    ASSERT_EQ(board->Cells().size(), 96u);
    const Region& first = board->Cells()[0];
    EXPECT_EQ((std::vector<int>{first.X1, first.Y1, first.X2, first.Y2}), (std::vector<int>{123, 90, 171, 138}));
    const Region& last = board->Cells()[95];
    EXPECT_EQ((std::vector<int>{last.X1, last.Y1, last.X2, last.Y2}), (std::vector<int>{651, 426, 699, 474}));
    EXPECT_EQ(app.diag.Count(), 0u);
}

TEST_F(PuzzleBoard, APieceToolPlacesANewPieceOnTheCellUnderThePointer) {
    auto board = Standard();
    // Hovering with a piece's cursor tool starts placing. The click then places a piece and stops
    // placing.
    board->UpdateGameObject(300, 300, "lpipecursormouseover");
    EXPECT_TRUE(board->Placing());
    board->UpdateGameObject(310, 310, "lpipecursormouseclick");
    ASSERT_EQ(board->Pieces().size(), 4u);
    const auto& placed = *board->Pieces()[3];
    EXPECT_EQ(placed.ObjectName(), "puzzlepiece4");
    EXPECT_EQ(placed.Kind(), "lpipe");
    // Cell column (310 - 123) / 48 = 3, row (310 - 90) / 48 = 4.
    EXPECT_EQ(placed.xpos(), 267);
    EXPECT_EQ(placed.ypos(), 282);
    EXPECT_TRUE(placed.Info().m_bMovable);
    EXPECT_FALSE(board->Placing());
    EXPECT_EQ(board->SelectedPiece(), nullptr);
    ASSERT_EQ(board->SavedPieces().size(), 4u);
    EXPECT_EQ(board->SavedPieces()[3].m_nGridPosX, 267);
    // The parent is told to drop the current tool once the piece is placed.
    EXPECT_EQ(parent.Last(), "removeobj_currenttool");
}

TEST_F(PuzzleBoard, ANewPieceWithNoCellYetStaysWhereThePointerLeftItSelected) {
    auto board = Standard();
    // Both points lie left of and above the grid origin (123, 90), so there is no cell to snap to.
    board->UpdateGameObject(20, 20, "lpipecursormouseover");
    board->UpdateGameObject(30, 40, "lpipecursormouseclick");
    ASSERT_EQ(board->Pieces().size(), 4u);
    EXPECT_EQ(board->Pieces()[3]->xpos(), 30);
    EXPECT_EQ(board->Pieces()[3]->ypos(), 40);
    EXPECT_EQ(board->SelectedPiece(), board->Pieces()[3].get());
    EXPECT_FALSE(board->Dragging());
}

TEST_F(PuzzleBoard, AToolThatIsNoPieceMakesNoPiece) {
    auto board = Standard();
    board->UpdateGameObject(300, 300, "hammercursormouseover");
    board->UpdateGameObject(300, 300, "hammercursormouseclick");
    EXPECT_EQ(board->Pieces().size(), 3u);
    EXPECT_FALSE(board->Placing());
}

TEST_F(PuzzleBoard, TheHandDragsAMovablePieceToAnotherCellAndFixedPiecesStay) {
    auto board = Standard();
    MasterPuzzlePiece* pipe = board->Pieces()[2].get();
    // The click lands inside the pipe at column 9, row 6. Only movable pieces are picked up.
    board->UpdateGameObject(pipe->xpos() + 10, pipe->ypos() + 10, "handmouseclick");
    EXPECT_TRUE(board->Dragging());
    EXPECT_EQ(board->SelectedPiece(), pipe);
    board->UpdateGameObject(250, 150, "handmouseover");
    EXPECT_EQ(pipe->xpos(), 250);  // follows the pointer
    board->UpdateGameObject(250, 150, "handmouseclick");
    EXPECT_FALSE(board->Dragging());
    // The drop snaps to the cell under (250, 150): (250 - 123) / 48 = 2 gives 219, and (150 - 90)
    // / 48 = 1 gives 138.
    EXPECT_EQ(pipe->xpos(), 219);  // column 2
    EXPECT_EQ(pipe->ypos(), 138);  // row 1
    // A click on the fixed mover picks nothing up.
    MasterPuzzlePiece* mover = board->Pieces()[0].get();
    board->UpdateGameObject(mover->xpos() + 30, mover->ypos() + 10, "handmouseclick");
    EXPECT_FALSE(board->Dragging());
    EXPECT_EQ(board->SelectedPiece(), nullptr);
}

TEST_F(PuzzleBoard, OfTwoPiecesUnderThePointerTheLaterIsPickedUp) {
    auto board = Load({{"lpipe", 4, 4, 0, 0, true, ""}, {"spipe", 4, 4, 0, 0, true, ""}});
    // The point (320, 287) lies inside cell (4, 4), where both pieces lie.
    board->UpdateGameObject(4 * 48 + 48 + 75 + 5, 4 * 48 + 90 + 5, "handmouseclick");
    EXPECT_EQ(board->SelectedPiece(), board->Pieces()[1].get());
}

TEST_F(PuzzleBoard, TheInfoBookAsksTheGuideAboutThePiece) {
    auto board = Standard();
    MasterPuzzlePiece* pipe = board->Pieces()[2].get();
    board->UpdateGameObject(pipe->xpos() + 5, pipe->ypos() + 5, "medicalbookmouseclick");
    // The pointer becomes the hand; the question goes to the guide (a global object, not here).
    EXPECT_EQ(parent.messages, std::vector<std::string>{"cursor_hand"});
    // Off the pieces the book asks nothing.
    board->UpdateGameObject(130, 470, "medicalbookmouseclick");
    EXPECT_EQ(parent.messages.size(), 1u);
}

TEST_F(PuzzleBoard, TheUpdateTimerTicksEveryHundredMillisecondsOnlyForTheRunningPuzzle) {
    auto board = Standard();
    int x0 = board->Pieces()[0]->xpos();
    Tick();
    EXPECT_EQ(board->Pieces()[0]->xpos(), x0);  // not started
    board->SendMessage("startpuzzle");
    TimerId first = board->PuzzleUpdateTimerID();
    EXPECT_NE(first, 0u);
    // The mover does not move after 99 ms. At 100 ms it moves once, by its x velocity of 12.
    app.timers.AdvanceBy(99);
    EXPECT_EQ(board->Pieces()[0]->xpos(), x0);
    app.timers.AdvanceBy(1);
    EXPECT_EQ(board->Pieces()[0]->xpos(), x0 + 12);
    // Starting again restarts the timer under a new id.
    board->SendMessage("toobj_x_StartPuzzle");
    EXPECT_NE(board->PuzzleUpdateTimerID(), first);
    EXPECT_EQ(app.timers.Count(), 1u);
    board->SendMessage("stoppuzzle");
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    Tick(3);
    EXPECT_EQ(board->Pieces()[0]->xpos(), x0 + 12);
}

TEST_F(PuzzleBoard, TurningOffOrStartingAnotherBoardStopsTheTimer) {
    auto board = Standard();
    board->SendMessage("startpuzzle");
    board->TurnOff();
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(app.timers.Count(), 0u);

    board->TurnOn();
    board->SendMessage("startpuzzle");
    // A second board under another name and folder, in the same app folder. Its light starts at
    // column 0 with x velocity 10.
    auto other = LoadPuzzleBoard(app, &parent, PuzzleFileLines({{"light", 0, 0, 10, 0, false, "red"}}), "Puzzle4", "other");
    ASSERT_TRUE(other);
    other->TurnOn();
    other->SendMessage("startpuzzle");
    // Only one board runs at a time: starting the second stops the first's timer.
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_NE(other->PuzzleUpdateTimerID(), 0u);
    int x0 = board->Pieces()[0]->xpos();
    Tick();
    EXPECT_EQ(board->Pieces()[0]->xpos(), x0);
    // After one tick the light is at 123 + 10.
    EXPECT_EQ(other->Pieces()[0]->xpos(), 123 + 10);
}

TEST_F(PuzzleBoard, ResetPutsTheMoversBackAndKeepsThePlayersPieces) {
    auto board = Load({{"matter", 1, 1, 12, 0, false, "solid"},
                       {"redfactory", 2, 1, 0, 0, true, ""},
                       {"solidtoliquidpipe", 3, 1, 0, 0, true, ""}});
    // This places a player's pipe at (300, 400), column 3, row 6, as Pieces()[3].
    board->UpdateGameObject(300, 400, "lpipecursormouseover");
    board->UpdateGameObject(300, 400, "lpipecursormouseclick");
    board->SendMessage("startpuzzle");
    // Six ticks of 12 px carry the mover past the factory and the state-changing pipe. On the way
    // it becomes liquid and gains one layer.
    Tick(6);
    MasterPuzzlePiece& mover = *board->Pieces()[0];
    ASSERT_NE(mover.xpos(), 171);
    ASSERT_EQ(mover.Info().m_strState, "liquid");
    ASSERT_EQ(mover.Info().m_ptrLayers.size(), 1u);
    int placedX = board->Pieces()[3]->xpos();

    // Reset stops the timer and puts the movers back to their saved records. Pieces the player
    // placed keep their positions.
    board->SendMessage("resetpuzzle");
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(mover.xpos(), 171);
    EXPECT_EQ(mover.ypos(), 138);
    EXPECT_EQ(mover.Info().m_nVelocityX, 12);
    EXPECT_EQ(mover.Info().m_strState, "solid");
    EXPECT_TRUE(mover.Info().m_ptrLayers.empty());
    EXPECT_EQ(board->Pieces().size(), 4u);
    EXPECT_EQ(board->Pieces()[3]->xpos(), placedX);
    EXPECT_EQ(board->TargetCell(), -1);
    // The saved records were not changed by the play.
    EXPECT_TRUE(board->SavedPieces()[0].m_ptrLayers.empty());
}

TEST_F(PuzzleBoard, SolvingTellsTheSceneOncePerTurnOnAndHidesTheBoard) {
    auto board = Standard();
    board->SendMessage("startpuzzle");
    Tick(5);  // 12 px a tick from column 1 reaches the goal five cells on
    Tick(20);
    EXPECT_FALSE(board->Visible());
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    // "invention3" comes from the 3 in the board name "Puzzle3". Compare the board named "Bench"
    // below.
    EXPECT_EQ(parent.messages,
              (std::vector<std::string>{"totype_patient_incrementstate", "totype_patient_rundoctorstate",
                                        "showobj_invention3", "showobj_invention3", "hideobj_start",
                                        "toobj_invention3_specialeffect_fireworks"}));
    EXPECT_TRUE(board->SolvedOnce());

    // Again without turning off: the scene hears no second "incrementstate".
    parent.messages.clear();
    board->SendMessage("resetpuzzle");
    // Solving hid the board, so it is shown again before the replay.
    board->SetVisible(true);
    board->SendMessage("startpuzzle");
    Tick(25);
    // Without a turn-off in between, a second solve again runs the doctor state but does not
    // increment the patient.
    EXPECT_EQ(parent.Count("totype_patient_incrementstate"), 0u);
    EXPECT_EQ(parent.Count("totype_patient_rundoctorstate"), 1u);

    // A new turn-on counts again.
    parent.messages.clear();
    board->TurnOff();
    board->TurnOn();
    board->SetVisible(true);
    board->SendMessage("resetpuzzle");
    board->SendMessage("startpuzzle");
    Tick(25);
    EXPECT_EQ(parent.Count("totype_patient_incrementstate"), 1u);
}

TEST_F(PuzzleBoard, ABoardWithoutANumberInItsNameSendsOnlyTheMessagesThatNeedNone) {
    // The mover stands still on the goal's cell, so one direct update solves the puzzle without
    // any timer.
    auto board = Load({{"matter", 1, 1, 0, 0, false, "solid"}, {"goal", 1, 1, 0, 0, true, "", {}, "none"}}, "Bench");
    board->UpdateGameData();
    EXPECT_EQ(parent.messages, (std::vector<std::string>{"totype_patient_incrementstate",
                                                         "totype_patient_rundoctorstate", "hideobj_start"}));
}

TEST_F(PuzzleBoard, InEasyDifficultyTheFirstInfoOfThePuzzlePathBecomesInfoEasy) {
    // With Easy difficulty, the leading "Info" of the puzzle path is read as "InfoEasy". Only the
    // InfoEasy copy of easy.txt exists.
    app.runtime.settings.difficulty = "Easy";
    WritePuzzleBoard(app, PuzzleFileLines({{"matter", 1, 1}}));
    app.Write("InfoEasy/lab/board/easy.txt", PuzzleFileLines({{"light", 2, 2}, {"goal", 3, 3}}));
    // data.txt is written again so that its sixth line names easy.txt. The header path is the one
    // WritePuzzleBoard writes.
    app.Write("Info/lab/board/data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing", "nothing",
                                          "\\Info\\lab\\board\\easy.txt"});
    auto board = std::dynamic_pointer_cast<PuzzleObject>(
        CreateGameObject(app.runtime, app.App() + "\\Info\\lab\\board\\header.txt", &parent));
    ASSERT_TRUE(board);
    ASSERT_EQ(board->Pieces().size(), 2u);
    EXPECT_EQ(board->Pieces()[0]->Kind(), "light");
}

TEST_F(PuzzleBoard, TheMessagesCanBeCheckedWithoutChangingTheBoard) {
    auto board = Standard();
    bool valid = false;
    // With the check flag set, the message is only judged valid: no timer is started.
    board->HandleMessage("startpuzzle", nullptr, true, valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
}

}  // namespace

namespace {

TEST(PuzzleHighlight, FireworksOnlyWithTheAcceleratedRendererTheSoundAlways) {
    for (bool accelerated : {false, true}) {
        SCOPED_TRACE(accelerated ? "accelerated" : "surface");
        TempAppFolder app;
        RecordingParent parent{"lab"};
        // The renderer choice is set before the board is created.
        app.runtime.useDirect3D = accelerated;
        auto board = LoadPuzzleBoard(app, &parent,
                                     PuzzleFileLines({{"matter", 2, 2, 10, 0, false, "solid"},
                                                      {"lpipe", 3, 2, 0, 0, true, ""}}));
        ASSERT_TRUE(board);
        board->TurnOn();
        // A single direct update, with the mover at column 2 next to the pipe at column 3, gives
        // one highlight. Fireworks effects exist only with the accelerated renderer.
        board->UpdateGameData();
        EXPECT_EQ(board->HighlightCount(), 1);
        EXPECT_EQ(board->Effects().Count(), accelerated ? 1u : 0u);
        EXPECT_EQ(board->Effects().Active(), accelerated);
    }
}

}  // namespace
