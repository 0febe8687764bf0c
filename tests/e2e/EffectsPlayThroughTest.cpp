// The demo edition's effects played by the real program, headless on the virtual clock: the
// firework over the rocket when the booster game is won lights pixels that the surface renderer
// leaves as the launch pad shows them, and the game plays the same either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

namespace {

std::string ReadStory(const std::string& name) {
    std::ifstream in(std::string(BUILDAROO_SOURCE_DIR) + "/tests/e2e/data/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A pointer move: a harmless way to let ticks (100 ms each) go by.
std::string Wait(int ticks) {
    std::ostringstream r;
    r << "B\r\nmm\r\nmm\r\n" << ticks << "\r\n790\r\n590\r\nE\r\n";
    return r.str();
}

class DemoEffects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app, true));
    }
    // The story to the booster game won, then a short wait on the launch pad; the last frame.
    RunResult PlayTheWin(const std::string& rendererOption, int waitTicks) {
        std::filesystem::remove(app.Root() / "userdata.txt");
        std::filesystem::remove(app.Root() / "HelpSys.txt");
        app.WriteRaw("play.txt", ReadStory("story.txt") + ReadStory("bobbler_won.txt") + Wait(waitTicks));
        return RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --max-time 300000 " + rendererOption +
                            " --app-folder " + app.App() + " --play " + app.App() + "/play.txt --exit-after-play" +
                            " --screenshot " + app.App() + "/shot.bmp");
    }
    TempAppFolder app;
};

int Brightness(RGB c) { return c.r + c.g + c.b; }

// Three ticks (300 ms) after the win the firework's ring is about 50 pixels round the rocket's
// centre (400, 320); this point of it lies on the sky beside the rocket.
constexpr int kWait = 3;
constexpr int kRingX = 454, kRingY = 308;
constexpr RGB kSkyColour{35, 28, 80};

TEST_F(DemoEffects, TheFireworkLightsThePadOnlyWithTheAcceleratedRenderer) {
    EXPECT_EQ(app.Read("Renderer.txt"), "accelerated\r\n");  // as the demo ships

    auto surface = PlayTheWin("--renderer surface", kWait);
    ASSERT_EQ(surface.exitCode, 0) << surface.output;
    ASSERT_EQ(surface.output, "");
    ScreenshotReader plain(app.App() + "/shot.bmp");
    ASSERT_TRUE(plain.Ok()) << plain.Error();

    auto accelerated = PlayTheWin("", kWait);  // the settings file's choice
    ASSERT_EQ(accelerated.exitCode, 0) << accelerated.output;
    ASSERT_EQ(accelerated.output, "");
    ScreenshotReader lit(app.App() + "/shot.bmp");
    ASSERT_TRUE(lit.Ok()) << lit.Error();

    // A point on the firework's ring: the sky's own colour without the effect, much brighter
    // with it.
    EXPECT_EQ(plain.Pixel(kRingX, kRingY), kSkyColour);
    EXPECT_GT(Brightness(lit.Pixel(kRingX, kRingY)), Brightness(kSkyColour) + 100);
    // Elsewhere the two renderers agree.
    for (auto [x, y] : {std::pair{60, 60}, {740, 560}, {400, 30}, {188, 158}})
        EXPECT_EQ(lit.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
}

}  // namespace
