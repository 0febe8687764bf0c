/*
 * Drives the small game through GameHarness to check the logic layer end to end: the screens and
 * cursor it starts with, how clicks, pointer moves and game-level messages change the screen,
 * cursor and tools bar, verify mode, saving and restoring progress across restarts and resets, the
 * first-time hint flags and when the music starts again. Each test builds its own harness,
 * sometimes writing extra content into the app folder before the game starts. It then acts through
 * Click, Send or the logic layer's mouse methods and reads the resulting state back.
 */
#include <gtest/gtest.h>

#include "objects/SoundState.h"
#include "platform/audio/AudioEncoder.h"
#include "support/GameHarness.h"

TEST(GameFlow, StartsOnTheIntroWithTheToolsAndCursorsScreensAndTheHandCursor) {
    GameHarness game;
    EXPECT_EQ(game.Current(), "introscreen");
    ASSERT_NE(game.logic->ToolsScreen(), nullptr);
    ASSERT_NE(game.logic->CursorsScreen(), nullptr);
    ASSERT_NE(game.logic->CursorObject(), nullptr);
    EXPECT_EQ(game.logic->CursorObject()->ObjectName(), "handcursor");
    EXPECT_FALSE(game.logic->ToolsBarOn());
    // gtest builds the streamed message only when the check fails, so Problems()[0] is read only
    // when there is a problem to show.
    EXPECT_EQ(game.app.diag.Count(), 0u) << FormatProblem(game.app.diag.Problems()[0]);
}

TEST(GameFlow, ClicksChangeScreensAndHallsAndRoomsShowTheToolsBar) {
    GameHarness game;
    game.Click(400, 300);
    EXPECT_EQ(game.Current(), "hall1");
    EXPECT_TRUE(game.logic->ToolsBarOn());
    // The screen left behind is remembered, which is what "screenprevious" later returns to.
    EXPECT_EQ(game.logic->PreviousScreen()->ObjectName(), "introscreen");
    game.Click(150, 200);  // the door
    EXPECT_EQ(game.Current(), "room1");
    // Going back to the intro hides the tools bar and leaves the hand cursor.
    game.Send("cs_introscreen");
    EXPECT_FALSE(game.logic->ToolsBarOn());
    EXPECT_EQ(game.logic->CursorName(), "hand");
}

TEST(GameFlow, PickingAToolAddsItToTheBarAndAClickOnTheToolChangesTheCursorOnly) {
    GameHarness game;
    game.Send("cs_hall1");
    game.Click(550, 150);  // the wrench pick-up asks for the tool
    auto tools = game.logic->ToolsScreen();
    auto wrench = game.Child(tools, "wrenchtool");
    ASSERT_NE(wrench, nullptr);
    EXPECT_TRUE(wrench->Visible());
    // The tool sits at (60, 500) on the bar, so the later click at (70, 510) lands 10 pixels
    // inside it.
    EXPECT_EQ(wrench->xpos(), 60);
    EXPECT_EQ(wrench->ypos(), 500);
    // A second pick-up is refused by the tools bar.
    game.Click(550, 150);
    // Still one child: the refused second pick-up added no second wrench.
    EXPECT_EQ(tools->Children().Size(), 1u);
    // Clicking the tool on the bar changes the cursor; that click does not reach the screen.
    game.Send("cs_room1");
    game.Click(70, 510);
    EXPECT_EQ(game.logic->CursorName(), "wrench");
    EXPECT_EQ(game.logic->PreviousCursorName(), "hand");
    EXPECT_EQ(game.logic->CursorObject()->ObjectName(), "wrenchcursor");
    auto hull = game.Child(game.logic->CurrentScreen(), "hull");
    ASSERT_NE(hull, nullptr);
    // Checked before the wrench is used, so the change to better1 below can only come from the
    // click made with the wrench cursor.
    EXPECT_EQ(hull->CurrentState(), "default");
    game.Click(350, 250);  // now the wrench fixes the hull
    EXPECT_EQ(hull->CurrentState(), "better1");
}

TEST(GameFlow, TheExitDialogGetsClicksFirstAndExitGameEndsTheRun) {
    GameHarness game;
    game.Send("exitondemand");
    EXPECT_TRUE(game.logic->ExitDialogUp());
    auto dialog = game.Child(game.logic->CursorsScreen(), "exitdialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    // In the default content, a click on the dialog ends the run.
    game.Click(250, 250);
    EXPECT_TRUE(game.exited);
}

TEST(GameFlow, GameLevelMessagesAreTestedInTheirOrder) {
    struct Case { const char* message; const char* screenAfter; const char* cursorAfter; };
    // All rows run on one harness in order, so each row's expected screen and cursor depend on the
    // rows before it.
    const Case cases[] = {
        // "tool" with four tokens is ignored; it falls through to no other row
        {"tool_a_b_c", "introscreen", "hand"},
        // "cs" as a verb only: "csx_hall1" is no screen change
        {"csx_hall1", "introscreen", "hand"},
        // "subgamedone" is tested before the "subgame" verb
        {"cs_hall1", "hall1", "hand"},
        {"cursor_wrench", "hall1", "wrench"},
        // back to the intro (no tools bar: the hand), then the cursor from before is restored
        {"subgamedone", "introscreen", "wrench"},
        {"screenprevious", "hall1", "wrench"},
        {"removeobj_currenttool", "hall1", "hand"},
    };
    GameHarness game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        game.Send(c.message);
        EXPECT_EQ(game.Current(), c.screenAfter);
        EXPECT_EQ(game.logic->CursorName(), c.cursorAfter);
    }
}

TEST(GameFlow, VerifyModeAnswersWithoutActing) {
    GameHarness game;
    struct Case { const char* message; bool valid; };
    const Case cases[] = {
        {"cs_hall1", true}, {"cs_nowhere", false}, {"cursor_wrench", true}, {"cursor_spoon", false},
        {"toscreen_room1_showobj_x", true}, {"toscreen_nowhere_x", false}, {"subgame_won", true},
        {"exitgame", true}, {"nonsense", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts as the opposite of the expected answer, so the check fails if HandleMessage
        // leaves the flag untouched.
        bool valid = !c.valid;
        game.logic->HandleMessage(c.message, nullptr, true, valid);
        EXPECT_EQ(valid, c.valid);
    }
    // Verify mode changed nothing: cs_hall1 did not move the screen and exitgame did not end the
    // run.
    EXPECT_EQ(game.Current(), "introscreen");
    EXPECT_FALSE(game.exited);
}

TEST(GameFlow, ProgressAndToolsSurviveARestart) {
    GameHarness game;
    game.Send("cs_hall1");
    game.Click(550, 150);  // wrench onto the bar
    game.Send("cs_room1");
    game.Click(70, 510);   // take the wrench from the bar
    game.Click(350, 250);  // hull -> better1
    game.Send("cs_hall1");
    game.Restart();
    std::string saved = game.app.Read("userdata.txt");
    // The save lists an object's name and then its state, each line ending in CR LF.
    EXPECT_NE(saved.find("hull\r\nbetter1\r\n"), std::string::npos) << saved;
    // The cursors screen is left out of the save.
    EXPECT_EQ(saved.find("cursors"), std::string::npos) << saved;
    ASSERT_NE(game.Child(game.logic->ToolsScreen(), "wrenchtool"), nullptr);
    game.Send("cs_room1");
    EXPECT_EQ(game.Child(game.logic->CurrentScreen(), "hull")->CurrentState(), "better1");
}

TEST(GameFlow, AnObjectInARunStateIsSavedWithTheStateItReturnsTo) {
    GameHarness game;
    game.Send("cs_room1");
    auto hull = game.Child(game.logic->CurrentScreen(), "hull");
    game.Send("toobj_hull_runstate_wave");
    EXPECT_EQ(hull->CurrentState(), "wave");
    game.Stop();
    // The hull is in the "wave" run state, yet it is saved as "default", the state the run returns
    // to.
    EXPECT_NE(game.app.Read("userdata.txt").find("hull\r\ndefault\r\n"), std::string::npos);
}

TEST(GameFlow, ResetGameLeavesNoSaveFileButStillWritesTheHelpFlags) {
    GameHarness game;
    game.Send("cs_hall1");
    game.Stop();
    // Stopping after a screen change writes the save.
    ASSERT_TRUE(game.app.Exists("userdata.txt"));
    game.Start();
    game.Send("resetgame");
    // The reset deletes the save at once, and stopping afterwards does not write it again.
    EXPECT_FALSE(game.app.Exists("userdata.txt"));
    game.Stop();
    EXPECT_FALSE(game.app.Exists("userdata.txt"));
    // The help flags are still written: five lines, all False.
    EXPECT_EQ(game.app.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
}

TEST(GameFlow, FirstTimeHintsFireOncePerSavedGame) {
    GameHarness game([](TempAppFolder& app) {
        MiniGame mini(app);
        mini.WriteAll();
        mini.WriteScreen("floor1hall1", "hall", MiniGame::kHall, {}, {});
        // The screen list is replaced, so the hall is named floor1hall1 and hint 1 applies to it.
        app.Write("Info/screens.txt", {"\\Info\\screens\\introscreen\\introscreen.txt", "\\Info\\screens\\floor1hall1\\floor1hall1.txt",
                                       "\\Info\\screens\\tools\\tools.txt", "\\Info\\screens\\cursors\\cursors.txt"});
    });
    EXPECT_FALSE(game.logic->HelpFlag(1));
    game.Send("cs_floor1hall1");
    EXPECT_TRUE(game.logic->HelpFlag(1));
    game.Restart();
    EXPECT_TRUE(game.logic->HelpFlag(1));
    // Hint 1 is saved as the first line of HelpSys.txt.
    EXPECT_EQ(game.app.Read("HelpSys.txt"), "True\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
}

TEST(GameFlow, PointerMovesReachTheScreenAsOverAndWithAButtonHeldAsDrag) {
    GameHarness game([](TempAppFolder& app) {
        MiniGame(app).WriteAll();
        app.Write("Info/objects/door/main.txt", {"if action = handmousedrag", "mtp cs_room1", "endif"});
    });
    game.Send("cs_hall1");
    game.logic->MapMouseCoords(150, 200);
    EXPECT_EQ(game.Current(), "hall1");
    // Moving the pointer draws the cursor 16 left of and 8 above the pointer. The door reacts only
    // to a drag, so the screen stays on hall1.
    EXPECT_EQ(game.logic->CursorObject()->xpos(), 150 - 16);
    EXPECT_EQ(game.logic->CursorObject()->ypos(), 200 - 8);
    game.logic->MapMouseDrag(150, 200);
    EXPECT_EQ(game.Current(), "room1");
}

TEST(GameFlow, TheMusicPlaysQuietlyAndStartsAgainEvery3500DrawTicks) {
    GameHarness game([](TempAppFolder& app) {
        MiniGame(app).WriteAll();
        // One second of tone where the music belongs (the player reads the file by its content).
        std::vector<float> tone(22050);
        // A square wave that switches between 0 and 0.3 every 50 samples; 22050 samples at 22050
        // Hz make one second.
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * static_cast<float>((i / 50) % 2);
        EncodeWav((app.Root() / "Info" / "doodle.wma").string(), tone, 22050, 1);
    });
    SoundState* music = game.logic->Music();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->Available());
    EXPECT_TRUE(music->IsPlaying());
    // Two seconds is well past the end of the one-second tone.
    game.app.timers.AdvanceBy(2000);
    EXPECT_FALSE(music->IsPlaying());  // played to its end
    // The total time moved on so far is 100 ms short of kMusicRestartTicks draw intervals.
    game.app.timers.AdvanceBy(GameLogicLayer::kMusicRestartTicks * GameLogicLayer::kDrawInterval - 2000 - 100);
    EXPECT_FALSE(music->IsPlaying());
    // This takes the clock 100 ms past the restart moment.
    game.app.timers.AdvanceBy(200);
    EXPECT_TRUE(music->IsPlaying());  // the 3500th draw tick started it again
    game.Send("stopmusic");
    // Stopping and then asking for the music again starts it at once, without waiting for the tick
    // count.
    game.Send("playmusic");
    EXPECT_TRUE(music->IsPlaying());
}
