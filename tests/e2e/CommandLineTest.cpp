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
    EXPECT_NE(h.output.find("TimeToLoad.txt"), std::string::npos);
    auto bad = RunBuildaroo("--no-such-option");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("unknown option --no-such-option"), std::string::npos);
}

TEST(CommandLine, AnEmptyAppFolderIsReportedAndEndsWithAnError) {
    TempAppFolder app;
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --app-folder " + app.App());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_LT(r.exitCode, 128) << "crashed: " << r.output;
    EXPECT_NE(r.output.find("\\Info\\screens.txt not found"), std::string::npos) << r.output;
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
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    ScreenshotReader pixels(shot);
    ASSERT_TRUE(pixels.Ok()) << pixels.Error();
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
        {"no screen list", {}, "\\Info\\screens.txt not found"},
        {"no intro screen", {"\\Info\\screens\\hall1\\hall1.txt", "\\Info\\screens\\tools\\tools.txt",
                             "\\Info\\screens\\cursors\\cursors.txt"}, "could not start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        MiniGame(app).WriteAll();
        const std::string help = "True\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n";
        const std::string progress = "begin\r\nsomething the player saved\r\n";
        app.WriteRaw("HelpSys.txt", help);
        app.WriteRaw("userdata.txt", progress);
        if (c.screens.empty()) std::filesystem::remove(app.Root() / "Info/screens.txt");
        else app.Write("Info/screens.txt", c.screens);
        auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --max-time 60000 --app-folder " + app.App());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
        EXPECT_EQ(app.Read("HelpSys.txt"), help);
        EXPECT_EQ(app.Read("userdata.txt"), progress);
    }
}
