// The frame the arcade games share, driven through the Bobbler: loading and the cell file,
// turning on and off, the update timer, the shared messages, the pointer and bad content.
#include <gtest/gtest.h>

#include "arcade/BobblerContent.h"
#include "arcade/CellObject_Bobbler.h"

namespace {

GenericObject& InnerOf(GameObject& obj) { return dynamic_cast<ForwardingObject&>(obj).Inner(); }

class PlayArea : public ::testing::Test {
protected:
    // A fixed seed keeps every run's random draws the same.
    void SetUp() override { app.runtime.random.Seed(2024); }

    std::shared_ptr<PlayAreaObject_Bob> Make() {
        auto area = content.Create(app, &parent);
        EXPECT_TRUE(area);
        return area;
    }
    // Turned on, started and laid out on the grid.
    std::shared_ptr<PlayAreaObject_Bob> Playing() {
        // The order matters. TurnOn builds the cells, startgame shows them and starts the ticks,
        // and LayOut then puts them on the grid, with cell1 at (40, 40).
        auto area = Make();
        area->TurnOn();
        area->SendMessage("startgame");
        LayOut(*area);
        return area;
    }
    // Moves the fake clock by exactly one update interval, so each timer that is running fires
    // once.
    void Tick() { app.timers.AdvanceBy(PlayAreaObject_Bob::kUpdateInterval); }
    void Send(PlayAreaObject& area, const std::string& message) { area.SendMessage(message); }

    TempAppFolder app;
    RecordingParent parent;
    BobblerContent content;
};

TEST_F(PlayArea, LoadingReadsTheCellFileNamedOnLineSixAndIgnoresThePreferences) {
    // Neither preference is applied: the play area stays visible at x 0.
    content.preferences = "visible_off xpos_50";
    auto area = Make();
    ASSERT_TRUE(area);
    const CellFileRecord& cells = area->CellFile();
    EXPECT_EQ(cells.title, "bobbler");
    EXPECT_EQ(cells.number, 3);
    EXPECT_TRUE(cells.flag);
    // The cell file name becomes the app folder followed by "\Info\bobgame\play\list.txt".
    EXPECT_EQ(cells.cellListFile, app.App() + "\\Info\\bobgame\\play\\list.txt");
    EXPECT_TRUE(area->Visible());
    EXPECT_EQ(area->xpos(), 0);
    EXPECT_EQ(area->CurrentState(), "default");
    EXPECT_TRUE(area->Cells().empty());  // cells are made when it turns on
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(PlayArea, LineThreeIsTrueOnlyForOneAndLineSixNothingMeansNoCellFile) {
    // Line three holding "True" instead of 1 leaves the flag false.
    content.cellFile[2] = "True";
    auto area = Make();
    EXPECT_FALSE(area->CellFile().flag);

    // "NOTHING", in any case, leaves the cell file name empty and is not reported as a problem.
    content.cellFileLine = "NOTHING";
    area = Make();
    EXPECT_TRUE(area->CellFile().fileName.empty());
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(PlayArea, ObjectsFromTheChildrenFileAreOnlyHeld) {
    auto area = Make();
    auto other = std::make_shared<CellObject>(app.runtime);
    // The child is kept in OwnChildren but is not added to the drawn children.
    area->AddChildObject(other);
    ASSERT_EQ(area->OwnChildren().size(), 1u);
    EXPECT_TRUE(area->Children().Empty());
}

TEST_F(PlayArea, TurningOnBuildsTheCellsWaitsStoppedAndAsksTheParentToShowPlay1) {
    auto area = Make();
    area->TurnOn();
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_EQ(area->Children().Size(), 30u);
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(area->Phase(), 1);
    EXPECT_TRUE(area->ObjectOn());
    // Turning on sends exactly one message to the parent. The play area itself is the sender, with
    // the verify flag off.
    ASSERT_EQ(parent.messages, (std::vector<std::string>{"showobj_Play1"}));
    EXPECT_EQ(parent.senders[0], area.get());
    EXPECT_FALSE(parent.verifyFlags[0]);
    EXPECT_NE(area->GameUpdateTimerID(), 0u);
    EXPECT_TRUE(app.timers.IsRunning(area->GameUpdateTimerID()));
    // The play area registers itself under its kind's title, which the timer procedure uses to
    // find it.
    EXPECT_EQ(app.runtime.currentPlayAreas["bobbler"].lock(), area);
}

TEST_F(PlayArea, TheUpdateTimerTicksEverySeventyFiveMillisecondsWhateverTheDifficulty) {
    for (const char* difficulty : {"Easy", "Normal", "Hard"}) {
        app.runtime.settings.difficulty = difficulty;
        auto area = Playing();
        auto cell = area->Cells()[0];
        cell->SetHDisposition(1);
        app.timers.AdvanceBy(74);
        // At 74 ms nothing has moved. At 75 ms cell1 steps from 40 to 41 by its speed of 1, the
        // same for each difficulty.
        EXPECT_EQ(cell->xpos(), 40) << difficulty;
        app.timers.AdvanceBy(1);
        EXPECT_EQ(cell->xpos(), 41) << difficulty;
        area->TurnOff();
    }
}

TEST_F(PlayArea, TurningOffKillsTheTimerAndKeepsTheCellsOn) {
    auto area = Playing();
    TimerId timer = area->GameUpdateTimerID();
    // The timer id goes back to 0 once the timer is killed. The cells are not turned off with the
    // play area.
    area->TurnOff();
    EXPECT_EQ(area->GameUpdateTimerID(), 0u);
    EXPECT_FALSE(app.timers.IsRunning(timer));
    EXPECT_FALSE(area->ObjectOn());
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_TRUE(area->Cells()[0]->ObjectOn());
}

TEST_F(PlayArea, TurningOnAgainStartsAFreshGameWithOneTimer) {
    auto area = Playing();
    area->TurnOff();
    area->TurnOn();
    // A second TurnOn in a row must replace the timer, not add one: the count stays 1. Each of the
    // 30 cells can be found among the drawn children under its own name.
    area->TurnOn();  // twice: the first timer must not keep running
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_EQ(area->Children().Size(), 30u);
    EXPECT_EQ(area->CellsCreated(), 30);
    EXPECT_EQ(app.timers.Count(), 1u);
    for (const auto& cell : area->Cells()) EXPECT_EQ(*area->Children().Find(cell->ObjectName()), cell);
}

TEST_F(PlayArea, DestroyingThePlayAreaKillsItsTimer) {
    auto area = Playing();
    // Destroying the play area has to kill its timer, so the Tick after it reaches no freed
    // object.
    area.reset();
    EXPECT_EQ(app.timers.Count(), 0u);
    Tick();  // nothing left to tick
}

TEST_F(PlayArea, StartAndStopChangeNothingWhenTheGameIsAlreadyThere) {
    auto area = Make();
    area->TurnOn();
    // A stop while already stopped sends no second showobj_Play1 and hides no cell.
    Send(*area, "stopgame");  // already stopped
    EXPECT_EQ(parent.Count("showobj_Play1"), 1u);
    EXPECT_TRUE(area->Cells()[0]->Visible());

    Send(*area, "STARTGAME");
    EXPECT_FALSE(area->Stopped());
    area->Cells()[0]->SetVisible(false);
    // A start while playing does not show the cells again.
    Send(*area, "startgame");  // already playing: the hidden cell stays hidden
    EXPECT_FALSE(area->Cells()[0]->Visible());

    // Stopping sends showobj_Play1 again, hides every cell and puts the play area back to
    // "default".
    Send(*area, "pleasestopgamenow");  // any message containing "stopgame" stops it
    EXPECT_TRUE(area->Stopped());
    // The start test compares the whole message, while the stop test only looks for the substring.
    Send(*area, "startgame please");  // only the whole message starts a game
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(parent.Count("showobj_Play1"), 2u);
    for (const auto& cell : area->Cells()) EXPECT_FALSE(cell->Visible());
    EXPECT_EQ(area->CurrentState(), "default");

    Send(*area, "startgame");
    for (const auto& cell : area->Cells()) EXPECT_TRUE(cell->Visible());
}

TEST_F(PlayArea, TicksDoNothingWhileStopped) {
    auto area = Make();
    area->TurnOn();
    LayOut(*area);
    auto cell = area->Cells()[0];
    cell->SetHDisposition(3);
    // While stopped, cell1 stays at 40. After startgame one tick moves it by 3 to 43.
    Tick();
    EXPECT_EQ(cell->xpos(), 40);
    Send(*area, "startgame");
    Tick();
    EXPECT_EQ(cell->xpos(), 43);
    Send(*area, "stopgame");
    Tick();
    EXPECT_EQ(cell->xpos(), 43);
    EXPECT_EQ(area->Cells().size(), 30u);  // hidden cells do not end a stopped game
}

TEST_F(PlayArea, ClicksBeforeStartgameAreIgnoredIncludingTheForwarding) {
    auto area = Make();
    area->TurnOn();
    LayOut(*area);
    auto good = area->Cells()[0];
    // (45, 45) falls inside cell1 at (40, 40). Before startgame the click costs no life and never
    // reaches the cell.
    area->UpdateGameObject(45, 45, "handmouseclick");
    EXPECT_EQ(area->Lives(), 5);
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_EQ(InnerOf(*good).CurrActionState(), "");

    Send(*area, "startgame");
    area->UpdateGameObject(45, 45, "handmouseclick");
    // Once started, the same click is forwarded to the cell and lives drop from 5 to 4.
    EXPECT_EQ(area->Lives(), 4);
    EXPECT_EQ(InnerOf(*good).CurrActionState(), "handmouseclick");
}

TEST_F(PlayArea, AClickThatMakesACellStopTheGameGoesNoFurther) {
    // The cell's script sends stopgame back when clicked. The click handling stops there, so lives
    // stay at 5.
    content.cellScript = {"begin", "mtp stopgame", "end"};
    auto area = Playing();
    area->UpdateGameObject(45, 45, "handmouseclick");  // on the good cell1
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(area->Lives(), 5);
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(PlayArea, PointerActionsCarryTheSelectedCellAndPositionsAreRelativeToThePlayArea) {
    auto area = Playing();
    // With the play area at (100, 10), the pointer at (145, 55) becomes (45, 45) inside it. The
    // cell's action state is the selected name followed by the action.
    area->Setxpos(100);
    area->Setypos(10);
    Send(*area, "selectcell7-b");
    EXPECT_EQ(area->SelectedCell(), "cell7-b");
    auto good = area->Cells()[0];  // at (40, 40) inside the play area
    area->UpdateGameObject(145, 55, "handmouseover");
    EXPECT_EQ(InnerOf(*good).CurrActionState(), "cell7-bhandmouseover");
    EXPECT_EQ(area->Lives(), 5);  // moving over a cell is no click
    area->UpdateGameObject(145, 55, "handmouseclick");
    EXPECT_EQ(InnerOf(*good).CurrActionState(), "cell7-bhandmouseclick");
    EXPECT_EQ(area->Lives(), 4);
    area->UpdateGameObject(145, 55, "handmousedrag");  // neither click nor over: ignored
    EXPECT_EQ(InnerOf(*good).CurrActionState(), "cell7-bhandmouseclick");
}

TEST_F(PlayArea, ASelectionWithoutADashResetsNothingWhenTheNextOneComes) {
    auto area = Playing();
    auto cell3 = area->Cells()[2];
    cell3->ProcessState("bad");
    // "cell3" has no dash, so the next selection resets no cell. The case-insensitive "SELECT" is
    // removed only once, leaving "cell5-x".
    Send(*area, "selectcell3");
    Send(*area, "SELECTcell5-x");  // the first "select" is removed, in any case
    EXPECT_EQ(cell3->CurrentState(), "bad");
    EXPECT_EQ(area->SelectedCell(), "cell5-x");
}

TEST_F(PlayArea, AResetReachesOnlyTheCellNamedBeforeTheDash) {
    auto area = Playing();
    for (const auto& cell : area->Cells()) cell->ProcessState("bad");
    // Each new selection resets only the cell named before the dash of the previous one. "Cell3"
    // matches cell3 regardless of case, while cell9 is only selected and stays "bad".
    Send(*area, "selectCell3-y");
    Send(*area, "selectcell9-z");
    for (const auto& cell : area->Cells())
        EXPECT_EQ(cell->CurrentState(), cell->ObjectName() == "cell3" ? "default" : "bad") << cell->ObjectName();
}

TEST_F(PlayArea, AcceptedCellRemovesTheSelectedCellAndTheLastOneSendsSubgamedone) {
    auto area = Playing();
    // With no selection, acceptedcell does nothing. When the selection names no cell, only the
    // removal is skipped and the selection stays.
    Send(*area, "acceptedcell");  // nothing selected: nothing happens
    Send(*area, "selectnocell-1");
    Send(*area, "acceptedcell");  // names no cell: only the selection stays
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_EQ(area->SelectedCell(), "nocell-1");

    // Each acceptance removes the selected cell from both lists and clears the selection.
    // subgamedone is sent only when the last cell goes.
    for (int i = 30; i >= 1; --i) {
        Send(*area, "selectcell" + std::to_string(i) + "-a");
        Send(*area, "acceptedcell");
        EXPECT_EQ(area->Cells().size(), static_cast<size_t>(i - 1));
        EXPECT_EQ(area->Children().Size(), static_cast<size_t>(i - 1));
        EXPECT_EQ(area->SelectedCell(), "");
        EXPECT_EQ(parent.Count("subgamedone"), i == 1 ? 1u : 0u) << i;
    }
    EXPECT_EQ(parent.senders.back(), area.get());
    // With no cells left, a tick reports neither a win nor a loss.
    Tick();  // no cells: nothing to win or lose
    EXPECT_EQ(parent.Count("subgame_won"), 0u);
}

TEST_F(PlayArea, OtherMessagesGoToTheContainedObject) {
    auto area = Playing();
    // Messages the play area does not handle go up to the parent.
    Send(*area, "cs_hallway");
    EXPECT_EQ(parent.Last(), "cs_hallway");
}

TEST_F(PlayArea, ACheckOfTheContentAsksButChangesNothing) {
    auto area = Make();
    area->TurnOn();
    // In verify mode every game message is reported valid, but nothing is started, selected or
    // removed.
    for (const char* message : {"startgame", "selectcell2-a", "acceptedcell", "stopgame"}) {
        bool valid = false;
        area->HandleMessage(message, nullptr, true, valid);
        EXPECT_TRUE(valid) << message;
    }
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(area->SelectedCell(), "");
    EXPECT_EQ(area->Cells().size(), 30u);
}

TEST_F(PlayArea, EndGameEmptiesTheBoardStopsAndReportsTheOutcome) {
    const struct {
        bool won;
        const char* message;
    } cases[] = {{true, "subgame_won"}, {false, "subgame_lost"}};
    for (const auto& c : cases) {
        parent.messages.clear();
        auto area = Playing();
        // The expected messages hold showobj_Play1 twice: once from TurnOn and once from the stop
        // inside EndGame, before the outcome.
        area->EndGame(c.won);
        EXPECT_TRUE(area->Cells().empty());
        EXPECT_TRUE(area->Children().Empty());
        EXPECT_TRUE(area->Stopped());
        EXPECT_EQ(parent.messages,
                  (std::vector<std::string>{"showobj_Play1", "showobj_Play1", c.message}));
        EXPECT_EQ(parent.senders.back(), area.get());
        area->TurnOff();
    }
}

TEST_F(PlayArea, DecrementLifeTakesTheAbsoluteAmount) {
    auto area = Make();
    // Only the size of the amount counts, so -2 takes lives from 5 to 3.
    area->DecrementLife(-2);
    EXPECT_EQ(area->Lives(), 3);
    area->DecrementLife(1);
    EXPECT_EQ(area->Lives(), 2);
}

TEST_F(PlayArea, ATickOfAReplacedTimerIsStale) {
    auto area = Playing();
    auto cell = area->Cells()[0];
    cell->SetHDisposition(2);
    TimerId first = area->GameUpdateTimerID();
    // The procedure ticks only when the kind's title and timer id match the registered play area's
    // current timer. Here cell1 moves 40 to 42.
    PlayAreaTimerProc(app.runtime, "bobbler", first);
    EXPECT_EQ(cell->xpos(), 42);

    area->TurnOff();
    // After TurnOff the old id is stale, so cell1 stays at 42.
    PlayAreaTimerProc(app.runtime, "bobbler", first);  // killed: stale
    EXPECT_EQ(area->Cells()[0]->xpos(), 42);
    area->TurnOn();
    Send(*area, "startgame");
    LayOut(*area);
    cell = area->Cells()[0];
    cell->SetHDisposition(2);
    // The old bobbler id is stale after a new TurnOn, and a current id under "breaker" does not
    // match either. Only the last call moves the fresh cell from 40 to 42.
    PlayAreaTimerProc(app.runtime, "bobbler", first);  // replaced: stale
    PlayAreaTimerProc(app.runtime, "breaker", area->GameUpdateTimerID());  // another kind's current one
    EXPECT_EQ(cell->xpos(), 40);
    PlayAreaTimerProc(app.runtime, "bobbler", area->GameUpdateTimerID());
    EXPECT_EQ(cell->xpos(), 42);
}

TEST_F(PlayArea, OnlyTheLastPlayAreaTurnedOnOfAKindIsTicked) {
    // The second play area replaces the first as the registered bobbler, so the first one's timer
    // still fires but its tick is ignored.
    auto first = Playing();
    auto second = Playing();
    first->Cells()[0]->SetHDisposition(1);
    second->Cells()[0]->SetHDisposition(1);
    Tick();  // both timers fire; the first one's tick is stale
    EXPECT_EQ(first->Cells()[0]->xpos(), 40);
    EXPECT_EQ(second->Cells()[0]->xpos(), 41);
}

TEST_F(PlayArea, AGameThatEndsDuringATickCanLoseItsScreenSafely) {
    // The screen lets go of its play area when it hears the outcome.
    struct DroppingParent : RecordingParent {
        std::shared_ptr<PlayAreaObject_Bob> area;
        // The parent drops its only reference while the outcome message is still being sent from
        // inside the tick.
        void HandleMessage(const std::string& m, GameObject* c, bool v, bool& ok) override {
            RecordingParent::HandleMessage(m, c, v, ok);
            if (m == "subgame_won") area.reset();
        }
    } dropping;
    dropping.area = content.Create(app, &dropping);
    std::weak_ptr<PlayAreaObject_Bob> weak = dropping.area;
    dropping.area->TurnOn();
    dropping.area->SendMessage("startgame");
    // With the bad cells hidden, the next tick reports a win.
    for (const auto& cell : dropping.area->Cells())
        if (cell->ObjectType() == "bad") cell->SetVisible(false);
    Tick();
    EXPECT_EQ(dropping.Count("subgame_won"), 1u);
    // Both the play area and its timer are gone after the tick that ended the game.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(app.timers.Count(), 0u);
}

// --- bad content ---

TEST_F(PlayArea, AMissingCellFileIsReportedWithTheDataFileLineAndThePlayAreaStillWorks) {
    content.cellFileLine = "<CurrentDirectory>\\nosuchcells.txt";
    auto area = Make();
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("data.txt"), std::string::npos);
    EXPECT_EQ(app.diag.Problems()[0].line, 6);
    EXPECT_NE(app.diag.Problems()[0].message.find("nosuchcells.txt"), std::string::npos);
    EXPECT_TRUE(app.boxes.Shown().empty());
    area->TurnOn();
    EXPECT_EQ(area->Cells().size(), 30u);
}

TEST_F(PlayArea, ACellFileLineTwoThatIsNotANumberReadsZeroAndIsReported) {
    content.cellFile[1] = "three";
    auto area = Make();
    EXPECT_EQ(area->CellFile().number, 0);
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("cells.txt"), std::string::npos);
    EXPECT_EQ(app.diag.Problems()[0].line, 2);
}

TEST_F(PlayArea, ADataFileWithoutLineSixIsReportedOnce) {
    std::string header = content.Write(app);
    // A data file of only five lines, so the cell file line is absent. It is reported once and
    // leaves the cell file name empty.
    app.Write("Info/bobgame/play/data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing", "nothing"});
    auto area = CreateGameObject(app.runtime, header, &parent);
    ASSERT_TRUE(area);
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("data.txt"), std::string::npos);
    EXPECT_TRUE(dynamic_cast<PlayAreaObject&>(*area).CellFile().fileName.empty());
}

TEST_F(PlayArea, AMissingCellDataFileLeavesTheGameWithoutCellsThatEndsNothingAndIgnoresClicks) {
    // Every cell needs the missing file, so none is made. The file is reported once, and later
    // clicks and ticks cost no life and send nothing past the first showobj_Play1.
    content.missing = {"\\cell4data.txt"};
    auto area = Make();
    area->TurnOn();
    Send(*area, "startgame");
    EXPECT_TRUE(area->Cells().empty());
    ASSERT_EQ(app.diag.Problems().size(), 1u);  // once, though three cells need it
    EXPECT_NE(app.diag.Problems()[0].file.find("cell4data.txt"), std::string::npos);
    EXPECT_TRUE(app.boxes.Shown().empty());
    for (int i = 0; i < 5; ++i) {
        area->UpdateGameObject(400, 300, "handmouseclick");
        Tick();
    }
    EXPECT_EQ(area->Lives(), 5);
    EXPECT_EQ(parent.messages, (std::vector<std::string>{"showobj_Play1"}));
}

}  // namespace
