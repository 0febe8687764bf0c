// The exit dialog is modal: while it is up only its buttons take the pointer, mini-games stand
// still, and asking again (a second Escape) answers no.
#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace {

// The small game with a dialog whose click answers no, lying over the hall's door: the door
// would take the screen to room1 if a click or a drag reached it.
GameHarness HallWithDialogOverTheDoor() {
    return GameHarness([](TempAppFolder& app) {
        MiniGame(app).WriteAll();
        app.Write("Info/objects/exitdialog/main.txt",
                  {"if action = handmouseclick", "mtp toscreen_cursors_hidetype_dialog", "mtp endexitondemand", "endif"});
        app.Write("Info/objects/door/main.txt",
                  {"if action = handmouseclick", "mtp cs_room1", "elseif action = handmousedrag", "mtp cs_room1", "endif"});
    });
}

}  // namespace

TEST(ExitDialog, TheGameUnderneathSeesNoClickNoDragAndNoMoveWhileItIsUp) {
    struct Case {
        const char* what;
        void (*act)(GameLogicLayer&);
        bool dialogStaysUp;
    };
    const Case cases[] = {
        {"a click that closes the dialog", [](GameLogicLayer& l) { l.MapMouseClick(250, 250); }, false},
        {"a drag over the door", [](GameLogicLayer& l) { l.MapMouseDrag(150, 150); }, true},
        {"a click beside the dialog, on the door", [](GameLogicLayer& l) { l.MapMouseClick(150, 150); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game = HallWithDialogOverTheDoor();
        game.Send("cs_hall1");
        game.Send("exitondemand");
        ASSERT_TRUE(game.logic->ExitDialogUp());
        c.act(*game.logic);
        EXPECT_EQ(game.Current(), "hall1");
        EXPECT_EQ(game.logic->ExitDialogUp(), c.dialogStaysUp);
        EXPECT_FALSE(game.exited);
    }
}

TEST(ExitDialog, OnceAnsweredTheGameTakesClicksAgain) {
    GameHarness game = HallWithDialogOverTheDoor();
    game.Send("cs_hall1");
    game.Send("exitondemand");
    game.Click(250, 250);  // no
    game.Click(150, 150);  // the door
    EXPECT_EQ(game.Current(), "room1");
}

TEST(ExitDialog, AskingAgainWhileItIsUpAnswersNo) {
    GameHarness game;
    game.Send("exitondemand");
    auto dialog = game.Child(game.logic->CursorsScreen(), "exitdialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Visible());
    game.Send("exitondemand");
    EXPECT_FALSE(game.logic->ExitDialogUp());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(game.exited);
    // A third time shows it again.
    game.Send("exitondemand");
    EXPECT_TRUE(game.logic->ExitDialogUp());
    EXPECT_TRUE(dialog->Visible());
}

TEST(ExitDialog, MiniGamesArePausedExactlyWhileItIsUp) {
    GameHarness game;
    EXPECT_FALSE(game.app.runtime.miniGamesPaused);
    game.Send("exitondemand");
    EXPECT_TRUE(game.app.runtime.miniGamesPaused);
    game.Send("endexitondemand");
    EXPECT_FALSE(game.app.runtime.miniGamesPaused);
}

TEST(Cursor, ANewCursorAppearsAtThePointerAtOnce) {
    GameHarness game;
    game.logic->MapMouseCoords(420, 330);
    game.Send("cursor_wrench");
    ASSERT_NE(game.logic->CursorObject(), nullptr);
    EXPECT_EQ(game.logic->CursorObject()->ObjectName(), "wrenchcursor");
    EXPECT_EQ(game.logic->CursorObject()->xpos(), 420 - 16);
    EXPECT_EQ(game.logic->CursorObject()->ypos(), 330 - 8);
}

namespace {

// The small game with its hall named as the station's hall, so the first-time hint of halls
// applies, and a guide on both screens.
GameHarness GameWithAGuide() {
    return GameHarness([](TempAppFolder& app) {
        MiniGame game(app);
        game.WriteAll();
        game.WriteScreen("floor1hall1", "hall", MiniGame::kHall, {}, {"\\Info\\objects\\doctor\\doctor.txt xpos_600 ypos_300"});
        game.WriteScreen("room1", "hall", MiniGame::kRoom, {}, {"\\Info\\objects\\doctor\\doctor.txt xpos_600 ypos_300"});
        game.WriteObject("Info/objects", "doctor", "doctor", 100, 100, {10, 200, 200},
                         {"default", "hello", "helpmedicalbook"}, {});
        app.Write("Info/screens.txt", {"\\Info\\screens\\introscreen\\introscreen.txt",
                                       "\\Info\\screens\\floor1hall1\\floor1hall1.txt",
                                       "\\Info\\screens\\room1\\room1.txt", "\\Info\\screens\\tools\\tools.txt",
                                       "\\Info\\screens\\cursors\\cursors.txt"});
    });
}

std::string GuideState(GameHarness& game) {
    auto guide = game.Child(game.logic->CurrentScreen(), "doctor");
    return guide ? guide->CurrentState() : "(no guide)";
}

}  // namespace

TEST(Guide, ClickedItTellsTheHintOfTheRoomAgainAndElsewhereSaysHello) {
    GameHarness game = GameWithAGuide();
    game.Send("cs_floor1hall1");
    EXPECT_EQ(GuideState(game), "helpmedicalbook");  // the first time, on its own
    game.Send("toobj_doctor_change_default");
    game.Send("replayhint");
    EXPECT_EQ(GuideState(game), "helpmedicalbook");  // again, when asked
    game.Send("cs_room1");
    game.Send("replayhint");
    EXPECT_EQ(GuideState(game), "hello");
}
