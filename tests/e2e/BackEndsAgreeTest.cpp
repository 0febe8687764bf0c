// Every screen of the demo edition drawn by the surface back end and by the accelerated one
// looks the same: the real program, headless on the virtual clock, is walked to each screen
// twice, once with each back end, and the last frames are compared pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/RunBinary.h"
#include "support/UserActions.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

namespace {


// A rectangle the accelerated back end draws differently by design.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Walk {
    const char* screen;
    std::string clicks;
    Box ownDrawing = {};
};

const std::string kStart = Click(20, 400, 375);
const std::string kDeck = kStart + Click(60, 55, 350) + Click(60, 230, 540);

const Walk kWalks[] = {
    {"introscreen", Click(30, 790, 590)},
    {"floor1hall1", kStart + Click(30, 790, 590)},
    {"emptyworkshoproom", kStart + Click(60, 195, 320) + Click(30, 790, 590)},
    {"launchdoorroom", kStart + Click(60, 385, 320) + Click(30, 790, 590)},
    {"crewroom", kStart + Click(60, 575, 320) + Click(30, 790, 590)},
    {"elevator", kStart + Click(60, 55, 350) + Click(30, 790, 590)},
    {"missiondeck", kDeck + Click(30, 790, 590)},
    {"rockbelt", kDeck + Click(60, 140, 185) + Click(30, 790, 590)},
    {"meteorwatch", kDeck + Click(60, 355, 185) + Click(30, 790, 590)},
    {"partsbay", kDeck + Click(60, 570, 185) + Click(30, 790, 590)},
    {"paintshop", kDeck + Click(60, 140, 325) + Click(30, 790, 590)},
    // The wormhole: a swirl of particles instead of its picture.
    {"starmap", kDeck + Click(60, 570, 325) + Click(30, 790, 590), Box{540, 200, 48, 48}},
};

std::string Shoot(const std::string& renderer, const std::string& clicks, const std::string& name) {
    TempAppFolder app;
    CopyDemoContent(app);
    app.WriteRaw("play.txt", clicks);
    const std::string shot = (std::filesystem::temp_directory_path() / (name + "-" + renderer + ".bmp")).string();
    auto r = RunBuildaroo("--renderer " + renderer + " --headless --virtual-time --skip-launcher --seed 1 " +
                          "--max-time 300000 --app-folder " + app.App() + " --play " + app.App() +
                          "/play.txt --exit-after-play --screenshot " + shot);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return shot;
}

}  // namespace

TEST(BackEnds, EveryDemoScreenLooksTheSameWithBoth) {
    ASSERT_TRUE(std::filesystem::is_directory(std::string(BUILDAROO_DEMO_DIR) + "/Info"));
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.screen);
        ScreenshotReader surface(Shoot("surface", walk.clicks, walk.screen));
        ScreenshotReader accelerated(Shoot("accelerated", walk.clicks, walk.screen));
        ASSERT_TRUE(surface.Ok()) << surface.Error();
        ASSERT_TRUE(accelerated.Ok()) << accelerated.Error();
        // Frames stretched by the two back ends' own filters may differ a little at their edges.
        int differing = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                if (walk.ownDrawing.Holds(x, y)) continue;
                RGB a = surface.Pixel(x, y), b = accelerated.Pixel(x, y);
                if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++differing;
            }
        EXPECT_LT(differing, 800 * 600 / 200) << differing << " pixels differ";
    }
}
