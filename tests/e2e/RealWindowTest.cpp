#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/MiniGame.h"
#include "support/RunBinary.h"

namespace {
// Runs the launcher-to-exit script on a virtual X display; yes is the exit dialog's yes button,
// first an optional click on the first screen.
int PlayInRealWindows(const TempAppFolder& app, const std::string& yes, const std::string& first = "") {
    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/launcher_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' " + yes + " " + first + " 2>&1";
    return std::system(command.c_str());
}
bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") == 0; }
}  // namespace

// Real windows on a virtual X display, driven with real input events.
TEST(RealWindows, LauncherPlayAgeGroupGameWindowEscapeAndExit) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    MiniGame(app).WriteAll();
    EXPECT_EQ(PlayInRealWindows(app, "250 250"), 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << app.Read("run.log");
    EXPECT_EQ(app.Read("DialogMode.txt"), "On\r\n");
    EXPECT_TRUE(app.Exists("userdata.txt"));
    EXPECT_EQ(app.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}

TEST(RealWindows, TheDemoEditionFromTheLauncherIntoTheHallAndOut) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    std::filesystem::copy(std::string(BUILDAROO_DEMO_DIR) + "/Info", app.Root() / "Info",
                          std::filesystem::copy_options::recursive);
    // As it ships: the accelerated renderer draws into the real window.
    std::filesystem::copy(std::string(BUILDAROO_DEMO_DIR) + "/Renderer.txt", app.Root() / "Renderer.txt");
    // START on the title screen, then Escape and the exit dialog's YES.
    EXPECT_EQ(PlayInRealWindows(app, "290 140", "400 375"), 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << app.Read("run.log");
    EXPECT_NE(app.Read("userdata.txt").find("floor1hall1"), std::string::npos) << app.Read("run.log");
    EXPECT_EQ(app.Read("HelpSys.txt").substr(0, 6), "True\r\n");  // the hall's first-time hint was given
}
