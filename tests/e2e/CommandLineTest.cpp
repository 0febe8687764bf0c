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
