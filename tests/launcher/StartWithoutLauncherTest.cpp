/*
 * Runs the no-launcher start path on prepared settings files, then checks the runtime settings it
 * fills in, the files it rewrites or leaves out, and that no message box appears.
 */
#include <gtest/gtest.h>

#include "launcher/RunLauncher.h"
#include "support/TempAppFolder.h"

TEST(StartWithoutLauncher, ReadsAndSavesTheSettingsAndStartsTheGame) {
    TempAppFolder app;
    app.Write("Personalize.txt", {"on"});
    app.Write("DifficultyLevel.txt", {"hard"});
    app.Write("GameRunning.txt", {"On"});  // no question without the launcher
    app.runtime.directXOn = false;
    // DirectX is switched off beforehand so the expectation that it ends on shows the call turns
    // it on.
    EXPECT_EQ(StartWithoutLauncher(app.runtime, false), LauncherResult::Play);
    EXPECT_EQ(app.runtime.settings.difficulty, "Hard");
    EXPECT_TRUE(app.runtime.settings.personalization);
    EXPECT_EQ(app.runtime.settings.edition, 9);
    EXPECT_TRUE(app.runtime.directXOn);
    EXPECT_FALSE(app.runtime.fullScreen);
    // The lower-case "hard" is rewritten capitalised with a CRLF line end.
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
    EXPECT_FALSE(app.Exists("DialogMode.txt"));
    EXPECT_TRUE(app.boxes.Shown().empty());
}

TEST(StartWithoutLauncher, SafeModeStillStartsEasy) {
    TempAppFolder app;
    app.Write("GameMode.txt", {"Safe"});
    app.Write("DifficultyLevel.txt", {"Normal"});
    // The runtime gets Easy while the saved file keeps Normal, so the file's level is not
    // overwritten.
    EXPECT_EQ(StartWithoutLauncher(app.runtime, true), LauncherResult::Play);
    EXPECT_EQ(app.runtime.settings.difficulty, "Easy");
    EXPECT_TRUE(app.runtime.fullScreen);
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Normal\r\n");
}
