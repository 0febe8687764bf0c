#include <gtest/gtest.h>

#include <cstdlib>

#include "support/MiniGame.h"
#include "support/RunBinary.h"

// Real windows on a virtual X display, driven with real input events.
TEST(RealWindows, LauncherPlayAgeGroupGameWindowEscapeAndExit) {
    if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    MiniGame(app).WriteAll();
    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/launcher_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << app.Read("run.log");
    EXPECT_EQ(app.Read("DialogMode.txt"), "On\r\n");
    EXPECT_TRUE(app.Exists("userdata.txt"));
    EXPECT_EQ(app.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}
