// Alt+Enter and F11 in a real window on a virtual X display: the game switches between window
// and full screen, remembers the choice, and the pointer still meets what is seen under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"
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
    std::filesystem::copy(std::string(BUILDAROO_DEMO_DIR) + "/Info", app.Root() / "Info",
                          std::filesystem::copy_options::recursive);
    // Where START is in the frame: its orange in the title screen's first frame.
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --max-time 200 --app-folder " + app.App() +
                          " --screenshot " + app.App() + "/title.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ScreenshotReader title(app.App() + "/title.bmp");
    ASSERT_TRUE(title.Ok()) << title.Error();
    int left = 800, top = 600, right = -1, bottom = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (title.Pixel(x, y) == (RGB{255, 140, 30})) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GT(right - left, 20) << "START not found on the title screen";
    std::filesystem::remove(app.Root() / "userdata.txt");
    std::filesystem::remove(app.Root() / "HelpSys.txt");

    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/fullscreen_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' " + std::to_string(left) + " " +
                          std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(bottom) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0) << output << app.Read("run.log");
    EXPECT_EQ(app.Read("FullScreen.txt"), "On\r\n") << output;
}
