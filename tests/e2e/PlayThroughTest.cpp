#include <gtest/gtest.h>

#include <filesystem>

#include "support/MiniGame.h"
#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"

namespace {
std::vector<std::string> Click(int ticks, int x, int y) {
    return {"B", "mc", "mc", std::to_string(ticks), std::to_string(x), std::to_string(y), "E"};
}
std::vector<std::string> Records(std::initializer_list<std::vector<std::string>> records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}
// The small game's story: into the hall, the wrench onto the tools bar, through the door, take
// the wrench and fix the hull (better1).
std::vector<std::string> FixTheHull() {
    return Records({Click(2, 400, 300),    // intro -> hall1
                    Click(3, 550, 150),    // the wrench onto the tools bar
                    Click(3, 150, 200),    // the door -> room1
                    Click(3, 70, 510),     // take the wrench
                    Click(3, 350, 250)});  // fix the hull: better1
}
std::string Args(const TempAppFolder& app, const std::string& extra) {
    return "--headless --virtual-time --skip-launcher --seed 7 --app-folder " + app.App() + " " + extra;
}
}  // namespace

TEST(PlayThrough, APlayedFileDrivesTheGameAndAnOrderlyEndLeavesItsFiles) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("play.txt", FixTheHull());
    std::string shot = app.App() + "/shot.bmp";
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/play.txt --exit-after-play --screenshot " + shot));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    std::string saved = app.Read("userdata.txt");
    EXPECT_NE(saved.find("hull\r\nbetter1\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("wrenchtool\r\n"), std::string::npos) << saved;
    EXPECT_EQ(app.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n");
    EXPECT_EQ(app.Read("general.txt"), "");

    ScreenshotReader pixels(shot);
    ASSERT_TRUE(pixels.Ok()) << pixels.Error();
    EXPECT_EQ(pixels.Pixel(10, 10), (RGB{MiniGame::kRoom.r, MiniGame::kRoom.g, MiniGame::kRoom.b}));
    EXPECT_EQ(pixels.Pixel(310, 210), (RGB{150, 150, 150}));  // the hull
    EXPECT_EQ(pixels.Pixel(70, 510), (RGB{0, 200, 200}));     // the wrench on the tools bar

    // The next start continues where this one ended.
    app.Write("play2.txt", Records({Click(2, 400, 300), Click(3, 150, 200)}));
    auto again = RunBuildaroo(Args(app, "--play " + app.App() + "/play2.txt --exit-after-play --screenshot " + shot));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(app.Read("userdata.txt").find("hull\r\nbetter1\r\n"), std::string::npos);
}

TEST(PlayThrough, EscapeOpensTheExitDialogAndItsYesEndsTheGame) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    // No Escape key in a played file: the exit dialog is opened by its message through a screen.
    app.Write("Info/screens/introscreen/main.txt", {"if action = handmouseclick", "mtp exitondemand", "endif"});
    app.Write("play.txt", Records({Click(2, 700, 50), Click(3, 250, 250)}));
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/play.txt --max-time 60000"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}

TEST(PlayThrough, ABrokenScreenFileIsReportedAndTheGameGoesOn) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("Info/screens/room1/frames.txt", {"f1", "nothing", "0", "0", "0", "zero", "800"});  // cut short
    app.Write("play.txt", Records({Click(2, 400, 300), Click(3, 150, 200)}));
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/play.txt --exit-after-play"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("frames.txt:6"), std::string::npos) << r.output;
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}

TEST(PlayThrough, AUserActionFileThatCannotBeReadEndsTheRunWithAnError) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/nothere.txt --exit-after-play"));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot play"), std::string::npos) << r.output;
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}

// Every text file of a small game, emptied or cut off in the middle of a line in turn: the game
// plays the same clicks and ends in order (exit code 0, or 1 where it says it cannot start),
// never by a signal or a sanitizer report.
TEST(PlayThrough, EachDamagedTextFileIsReportedNeverFatal) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("play.txt", FixTheHull());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.Root() / "Info"))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    ASSERT_GT(files.size(), 10u);
    const std::string args = Args(app, "--max-time 60000 --play " + app.App() + "/play.txt --exit-after-play");
    for (const auto& file : files) {
        const std::string relative = std::filesystem::relative(file, app.Root()).string();
        const std::string original = app.Read(relative);
        for (const std::string& damaged : {std::string(), original.substr(0, original.size() / 2)}) {
            SCOPED_TRACE(relative + (damaged.empty() ? " emptied" : " cut in half"));
            app.WriteRaw(relative, damaged);
            std::filesystem::remove(app.Root() / "userdata.txt");
            auto r = RunBuildaroo(args);
            EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.output;
            EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
            EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
            if (r.exitCode == 0) {
                EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
            }
        }
        app.WriteRaw(relative, original);
    }
}
