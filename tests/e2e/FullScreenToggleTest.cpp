// Alt+Enter and F11 in a real window on a virtual X display: the game switches between window
// and full screen, remembers the choice, and the pointer still meets what is seen under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/RunBinary.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

namespace {
bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && "
                       "command -v import >/dev/null && command -v convert >/dev/null") == 0;
}
}  // namespace

TEST(RealWindows, AltEnterAndF11SwitchScreenModesAndThePointerStillHitsStart) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run, xdotool and ImageMagick are needed";
    TempAppFolder app;
    CopyDemoContent(app);
    // START on the title screen and the exit dialog's YES (docs/content-guide.md).
    const int startX = 400, startY = 375, yesX = 290, yesY = 140;
    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/fullscreen_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' " + std::to_string(startX) + " " +
                          std::to_string(startY) + " " + std::to_string(yesX) + " " + std::to_string(yesY);
    const auto [code, output] = RunShell(command);
    EXPECT_EQ(code, 0) << output << app.Read("run.log");
    EXPECT_EQ(app.Read("FullScreen.txt"), "On\r\n") << output;
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << output;
    // START was hit: the game went on to the hall before it ended.
    EXPECT_NE(app.Read("userdata.txt").find("floor1hall1"), std::string::npos) << output;
}
