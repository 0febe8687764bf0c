/*
 * Runs the real program as a child process and checks its exit code, its printed output and the
 * files it leaves in a temporary app folder. The cases cover the version and help answers, an
 * unknown option, a folder with no game, a file to play that cannot be read, and starts that fail
 * before the game begins. Cases that need a folder build their own, either bare or filled with
 * MiniGame's small game, so nothing carries over between runs.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/MiniGame.h"
#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"
#include "support/TempAppFolder.h"

TEST(CommandLine, VersionAndHelpAnswerAndEndWell) {
    auto v = RunBuildaroo("--version");
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.output.find("Buildaroo"), std::string::npos);
    auto h = RunBuildaroo("--help");
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.output.find("--app-folder"), std::string::npos);
    EXPECT_NE(h.output.find("--calibrate-loading"), std::string::npos);
    // Help must name the loading-calibration option and its file as well as the folder option.
    EXPECT_NE(h.output.find("TimeToLoad.txt"), std::string::npos);
    auto bad = RunBuildaroo("--no-such-option");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("unknown option --no-such-option"), std::string::npos);
}

TEST(CommandLine, AFolderWithoutAGameIsReportedOnceWritesNothingAndEndsWithAnError) {
    // With and without the launcher: the check comes before either.
    for (const char* mode : {"--headless --virtual-time --skip-launcher", "--headless --virtual-time"}) {
        SCOPED_TRACE(mode);
        TempAppFolder app;
        app.Write("notes.txt", {"a parent's file"});
        auto r = RunBuildaroo(std::string(mode) + " --app-folder " + app.App());
        EXPECT_NE(r.exitCode, 0);
        // A code of 128 or more counts as death by a signal, which must not pass as the expected
        // error.
        EXPECT_LT(r.exitCode, 128) << "crashed: " << r.output;
        // One line naming the folder and the real path of what is missing.
        std::string expected = app.App() + "/Info/screens.txt is missing";
        EXPECT_NE(r.output.find(expected), std::string::npos) << r.output;
        // Exactly one newline in all the output means the missing file is reported once and
        // nothing else is printed.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(app.App())) left.push_back(e.path().filename().string());
        // Only the parent's file is left, so the failed start created no file of its own in the
        // folder.
        EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
    }
}

TEST(CommandLine, AFileToPlayThatCannotBeReadEndsAGameThatShouldEndAfterIt) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    std::string shot = app.App() + "/shot.bmp";
    // --max-time only keeps a fault from hanging the test; the game must end before its first frame.
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --max-time 60000 --app-folder " + app.App() +
                          " --play " + app.App() + "/nosuch.txt --exit-after-play --screenshot " + shot);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot play"), std::string::npos) << r.output;
    // GameRunning.txt reading Off shows the run ended in order instead of leaving its running flag
    // set.
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    ScreenshotReader pixels(shot);
    ASSERT_TRUE(pixels.Ok()) << pixels.Error();
    // The pixel is not the intro's colour, which shows no intro frame was drawn before the game
    // ended.
    EXPECT_NE(pixels.Pixel(700, 500), (RGB{MiniGame::kIntro.r, MiniGame::kIntro.g, MiniGame::kIntro.b}));
}

// A start that never reaches the game (no screen list, no intro screen) ends with an error and
// leaves the player's progress and help flags exactly as they were.
TEST(CommandLine, AStartThatFailsLeavesThePlayersFilesAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> screens;  // empty: no screen list at all
        const char* expected;
    };
    const Case cases[] = {
        {"no screen list", {}, "/Info/screens.txt is missing"},
        {"no intro screen", {"\\Info\\screens\\hall1\\hall1.txt", "\\Info\\screens\\tools\\tools.txt",
                             "\\Info\\screens\\cursors\\cursors.txt"}, "could not start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        MiniGame(app).WriteAll();
        // Both files use CRLF line endings and are compared byte for byte after the run.
        const std::string help = "True\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n";
        const std::string progress = "begin\r\nsomething the player saved\r\n";
        app.WriteRaw("HelpSys.txt", help);
        app.WriteRaw("userdata.txt", progress);
        // Removing screens.txt after WriteAll takes away only the screen list and keeps the rest
        // of MiniGame's content.
        if (c.screens.empty()) std::filesystem::remove(app.Root() / "Info/screens.txt");
        else app.Write("Info/screens.txt", c.screens);
        auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --max-time 60000 --app-folder " + app.App());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
        EXPECT_EQ(app.Read("HelpSys.txt"), help);
        EXPECT_EQ(app.Read("userdata.txt"), progress);
    }
}
