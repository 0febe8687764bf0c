// The launcher on a dense display: every window twice its size at the scale 2, and the pointer
// still meets the buttons where they are shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/DemoCopy.h"
#include "support/RunBinary.h"
#include "support/TempAppFolder.h"

TEST(RealWindows, TheLauncherAtTheDisplayScaleIsLargerAndStillAnswersItsButtons) {
    if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    CopyDemoContent(app);
    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/launcher_scale_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "'";
    const std::string output = RunShell(command).output;
    EXPECT_NE(output.find("launcher Geometry:840x920"), std::string::npos) << output << app.Read("run.log");
    EXPECT_NE(output.find("options Geometry:960x1024"), std::string::npos) << output << app.Read("run.log");
}
