// The game window on a real (virtual) X display without a window manager: the X server's own
// picture of the screen is compared with the frame the engine drew, for each way of presenting,
// windowed and full screen; the picture follows the window's real size; clicks on the bars
// beside the picture do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/present/FramePlacement.h"
#include "platform/present/FrameScaler.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"
#include "support/XwdReader.h"

namespace {
bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") == 0; }

// Runs window_xvfb.sh with the demo edition; path forces a way of presenting ("" lets it choose).
int RunWindow(const TempAppFolder& app, const std::string& path, const std::string& screen, const std::string& mode,
              const std::string& steps) {
    std::string command = (path.empty() ? std::string() : "BUILDAROO_PRESENT=" + path + " ") + "bash '" +
                          BUILDAROO_SOURCE_DIR + "/tests/e2e/window_xvfb.sh' '" + BUILDAROO_BINARY + "' '" +
                          app.Root().string() + "' " + screen + " " + mode + " " + steps + " 2>&1";
    return std::system(command.c_str());
}

// The engine's frame scaled the way the picture should look at placement (the window at
// windowX, windowY on the screen).
struct Expected {
    std::vector<std::uint32_t> pixels;  // XRGB, placement.w x placement.h
    FramePlacement place;
};
Expected Expect(const ScreenshotReader& frame, FramePlacement place) {
    std::vector<std::uint32_t> source(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            RGB c = frame.Pixel(x, y);
            source[size_t(y) * 800 + x] = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        }
    Expected e{std::vector<std::uint32_t>(size_t(place.w) * place.h), place};
    FrameScaler scaler;
    scaler.Configure(800, 600, place.w, place.h);
    scaler.Scale(source.data(), 800, e.pixels.data(), place.w, {0, 0, place.w, place.h});
    return e;
}

struct Difference {
    double matching = 0;   // share of the picture's pixels within the tolerance
    int barPixelsLit = 0;  // pixels of the bars beside the picture that are not black
};
Difference Compare(const XwdReader& screen, const Expected& e, int windowX, int windowY, int tolerance) {
    Difference d;
    long within = 0;
    const FramePlacement& p = e.place;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t want = e.pixels[size_t(y) * p.w + x];
            RGB got = screen.Pixel(windowX + p.x + x, windowY + p.y + y);
            int worst = std::max({std::abs(int(got.r) - int((want >> 16) & 255)), std::abs(int(got.g) - int((want >> 8) & 255)),
                                  std::abs(int(got.b) - int(want & 255))});
            if (worst <= tolerance) ++within;
        }
    d.matching = double(within) / (double(p.w) * p.h);
    for (int y = 0; y < p.windowH; ++y)
        for (int x = 0; x < p.windowW; ++x) {
            bool inPicture = x >= p.x && y >= p.y && x < p.x + p.w && y < p.y + p.h;
            if (inPicture) continue;
            RGB c = screen.Pixel(windowX + x, windowY + y);
            if (c.r || c.g || c.b) ++d.barPixelsLit;
        }
    return d;
}

struct ShowCase {
    const char* path;  // BUILDAROO_PRESENT
    const char* mode;
    const char* steps;  // before the picture is taken
    int windowX, windowY, windowW, windowH;  // where the window is on the 1280 x 800 screen
    int tolerance;  // per channel
};
}  // namespace

TEST(WindowPresent, TheWindowShowsTheEngineFrameScaledToTheWindowsRealSize) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    // The window surface scales with the engine's own scaler: exact. GL's filter differs a little
    // from it. The demo's title screen animates a few small places between the picture and the
    // frame drawn at the end: nearly all the picture, not all of it, matches.
    const ShowCase cases[] = {
        {"surface", "windowed", "", 240, 100, 800, 600, 0},
        {"surface", "fullscreen", "", 0, 0, 1280, 800, 0},
        {"surface", "windowed", "resize 1000x700", 240, 100, 1000, 700, 0},
        {"texture", "windowed", "", 240, 100, 800, 600, 4},
        {"texture", "fullscreen", "", 0, 0, 1280, 800, 24},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.mode + " " + c.steps);
        TempAppFolder app;
        CopyDemoContent(app);
        ASSERT_EQ(RunWindow(app, c.path, "1280x800", c.mode, std::string(c.steps) + " shot screen.xwd"), 0) << app.Read("run.log");
        ScreenshotReader frame((app.Root() / "frame.bmp").string());
        ASSERT_TRUE(frame.Ok()) << frame.Error() << app.Read("run.log");
        XwdReader screen((app.Root() / "screen.xwd").string());
        ASSERT_TRUE(screen.Ok());
        Expected e = Expect(frame, PlaceFrame(c.windowW, c.windowH));
        Difference d = Compare(screen, e, c.windowX, c.windowY, c.tolerance);
        EXPECT_GE(d.matching, 0.93);
        EXPECT_EQ(d.barPixelsLit, 0);
    }
}

namespace {
// The frame positions of the clicks (kind "mc") or pointer moves ("mm") the game recorded
// (records B, kind, kind, ticks, x, y, E).
std::vector<std::pair<int, int>> Recorded(const std::string& text, const std::string& kind) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<std::pair<int, int>> clicks;
    for (size_t i = 0; i + 6 < lines.size(); ++i)
        if (lines[i] == "B" && lines[i + 1] == kind) clicks.push_back({std::stoi(lines[i + 4]), std::stoi(lines[i + 5])});
    return clicks;
}
}  // namespace

TEST(WindowPresent, AClickOnABarBesideThePictureDoesNothingAndAMoveThereFollowsTheEdge) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    struct ClickCase {
        const char* mode;
        const char* steps;
    };
    // The bar click first (at frame height 300), then one inside the picture at frame position
    // 400, 300.
    const ClickCase cases[] = {
        {"windowed", "resize 1000x600 click 50 300 click 500 300"},       // picture 800 x 600 at 100, 0
        {"fullscreen", "click 50 400 click 1230 400 click 640 400"},     // picture 1066 x 800 at 107, 0
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.steps);
        TempAppFolder app;
        CopyDemoContent(app);
        ASSERT_EQ(RunWindow(app, "", "1280x800", c.mode, c.steps), 0) << app.Read("run.log");
        auto clicks = Recorded(app.Read("clicks.txt"), "mc");
        ASSERT_EQ(clicks.size(), 1u) << app.Read("clicks.txt");
        EXPECT_EQ(clicks[0], std::make_pair(400, 300));
        auto moves = Recorded(app.Read("clicks.txt"), "mm");
        EXPECT_NE(std::find(moves.begin(), moves.end(), std::make_pair(0, 300)), moves.end()) << app.Read("clicks.txt");
    }
}
