// The paint shop played by the real program, headless on the virtual clock, in a fresh copy of
// the demo's content: the child brings in the rocket, fills its hull, paints a dot and a fast
// stroke, stamps and undoes the stamp; the game ends, starts again, and the painting is back on the next visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/RunBinary.h"
#include "support/UserActions.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

namespace {


// From the title screen to the paint shop: START, the lift, MISSION DECK, the PAINT SHOP card.
std::string ToThePaintShop() { return Click(20, 400, 375) + Click(60, 55, 350) + Click(60, 230, 540) + Click(60, 140, 325); }

// Screen pixels: the painting's top-left corner is at 8, 8; the rocket's 160 x 300 box lands
// in the painting's middle, at screen 184, 114.
constexpr int kHullX = 184 + 50, kHullY = 114 + 160;  // in the hull's upper panel
constexpr RGB kPaper{250, 250, 255};
constexpr RGB kInk{20, 20, 40};
constexpr RGB kYellow{255, 226, 80};
constexpr RGB kRed{228, 58, 60};

class PaintShop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app));
        // A painting left in the build folder by a hand-played game must not leak into the test.
        std::filesystem::remove(app.Root() / "Info/GlobalReferences/Canvas/paintcanvas.bmp");
    }
    RunResult Play(const std::string& play) {
        app.WriteRaw("play.txt", play);
        return RunBuildaroo(std::string("--renderer ") + GetParam() +
                            " --headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --app-folder " +
                            app.App() + " --play " + app.App() + "/play.txt --exit-after-play --screenshot " + Shot());
    }
    std::string Shot() const { return app.App() + "/shot.bmp"; }
    TempAppFolder app;
};

TEST_P(PaintShop, PaintsStampsFillsUndoesAndFindsThePaintingAgainAfterARestart) {
    std::string play = ToThePaintShop();
    play += Click(20, 456, 563);   // ROCKET: the rocket's outline is copied in
    play += Click(10, 196, 563);   // FILL
    play += Click(10, 752, 314);   // yellow
    play += Click(10, kHullX, kHullY);  // the hull's upper panel
    play += Click(10, 568, 314);   // the big round pen (fill mode ends)
    play += Click(10, 752, 144);   // red
    play += Click(10, 60, 60);     // a red dot on the paper
    play += Click(10, 40, 480);    // a red stroke along the bottom, drawn fast: two long jumps
    play += Drag(1, 300, 480);
    play += Drag(1, 300, 400);
    play += Click(10, 660, 144);   // the star stamp
    play += Click(10, 420, 440);   // a red star
    play += Click(10, 324, 563);   // UNDO: the star goes again
    play += Wait(20);
    auto r = Play(play);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
    ASSERT_TRUE(app.Exists("Info/GlobalReferences/Canvas/paintcanvas.bmp"));
    {
        ScreenshotReader shot(Shot());
        ASSERT_TRUE(shot.Ok()) << shot.Error();
        EXPECT_EQ(shot.Pixel(kHullX, kHullY), kYellow);
        EXPECT_EQ(shot.Pixel(184 + 110, 114 + 110), kYellow);  // the whole panel
        EXPECT_EQ(shot.Pixel(184 + 80, 114 + 130), kPaper);    // the window is a panel of its own
        EXPECT_EQ(shot.Pixel(184 + 80, 114 + 171), kInk);      // the line between the panels
        EXPECT_EQ(shot.Pixel(184 + 80, 114 + 200), kPaper);    // the lower panel is not filled
        EXPECT_EQ(shot.Pixel(60, 60), kRed);                   // the dot
        EXPECT_EQ(shot.Pixel(60 + 15, 60), kRed);
        EXPECT_EQ(shot.Pixel(60 + 24, 60), kPaper);            // a 40-pixel pen
        EXPECT_EQ(shot.Pixel(420, 440), kPaper);               // the star was undone
        for (int x = 40; x <= 300; x += 4) EXPECT_EQ(shot.Pixel(x, 480), kRed) << "gap in the stroke at " << x;
        for (int y = 400; y <= 480; y += 4) EXPECT_EQ(shot.Pixel(300, y), kRed) << "gap in the stroke at " << y;
    }

    // The next run: straight back to the paint shop, where the painting waits.
    r = Play(ToThePaintShop() + Wait(20));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(kHullX, kHullY), kYellow);
    EXPECT_EQ(shot.Pixel(60, 60), kRed);
    EXPECT_EQ(shot.Pixel(420, 440), kPaper);
    EXPECT_EQ(shot.Pixel(184 + 80, 114 + 171), kInk);
    EXPECT_EQ(shot.Pixel(170, 480), kRed);
}

// Both back ends paint: the accelerated one shows the painting through a texture.
INSTANTIATE_TEST_SUITE_P(Renderers, PaintShop, ::testing::Values("surface", "accelerated"));

}  // namespace
