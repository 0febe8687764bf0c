// The star map played by the real program, headless on the virtual clock: a user-action file
// takes the player from the title screen over the mission deck's STAR MAP card into open space.
// The last frames show the wormhole's swirl (accelerated renderer) where the surface renderer
// shows its picture, the shooting star crossing the sky at its pace, and what a click on the
// planet, the wormhole or a star changes on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"
#include "support/UserActions.h"

namespace {

// Title screen → hall → lift → mission deck → STAR MAP card.
const std::string kToStarMap = Click(20, 400, 375) + Click(60, 55, 350) + Click(60, 230, 540) + Click(60, 570, 325);

// The wormhole is 48 x 48 at (540, 200); its swirl turns round the middle.
constexpr int kWormholeX = 564, kWormholeY = 224;
// The shooting star's head (a colour of its own) on the row it flies along.
constexpr RGB kHead{255, 236, 110};
constexpr int kHeadRow = 70 + 12;

struct Box {
    int x, y, w, h;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
constexpr Box kPlanet{110, 170, 200, 160};
constexpr Box kGuide{675, 345, 120, 140};
constexpr Box kStarOneAndItsSparkles{370, 50, 140, 150};

bool Near(RGB a, RGB b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class SpacePlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app));
    }
    // Plays the actions with a new game and returns the last frame, read back.
    ScreenshotReader Play(const std::string& actions, const std::string& renderer = "accelerated") {
        std::filesystem::remove(app.Root() / "userdata.txt");
        app.WriteRaw("play.txt", actions);
        const std::string shot = app.App() + "/shot-" + std::to_string(++m_runs) + ".bmp";
        RunResult r = RunBuildaroo("--renderer " + renderer + " --headless --virtual-time --skip-launcher --seed 1 " +
                                   "--max-time 300000 --app-folder " + app.App() + " --play " + app.App() +
                                   "/play.txt --exit-after-play --screenshot " + shot);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, "");
        EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
        return ScreenshotReader(shot);
    }

    TempAppFolder app;

private:
    int m_runs = 0;
};

// The middle of the shooting star's head on its row, or -1 when it is not on the screen.
int HeadX(const ScreenshotReader& shot) {
    int first = -1, last = -1;
    for (int x = 0; x < 800; ++x)
        if (Near(shot.Pixel(x, kHeadRow), kHead, 8)) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? -1 : (first + last) / 2;
}

TEST_F(SpacePlayThrough, TheWormholeSwirlsOnlyWithTheAcceleratedRenderer) {
    ScreenshotReader swirl = Play(kToStarMap + Wait(20));
    ASSERT_TRUE(swirl.Ok()) << swirl.Error();
    ScreenshotReader picture = Play(kToStarMap + Wait(20), "surface");
    ASSERT_TRUE(picture.Ok()) << picture.Error();

    // The surface renderer shows the wormhole's picture: its lilac eye.
    EXPECT_EQ(picture.Pixel(kWormholeX, kWormholeY), (RGB{170, 140, 220}));
    // The swirl: its particles heaped on one another light its middle white, and round it they
    // glow orange.
    RGB middle = swirl.Pixel(kWormholeX, kWormholeY);
    EXPECT_GE(std::min({middle.r, middle.g, middle.b}), 240);
    int orange = 0;
    for (int y = kWormholeY - 24; y < kWormholeY + 24; ++y)
        for (int x = kWormholeX - 24; x < kWormholeX + 24; ++x) {
            RGB p = swirl.Pixel(x, y);
            if (p.r > 150 && p.r > p.b + 40) ++orange;
        }
    EXPECT_GE(orange, 60);
    // The picture is not drawn: near the wormhole's rim, beyond the swirl, the sky shows.
    RGB rim = swirl.Pixel(kWormholeX, kWormholeY - 21);
    EXPECT_LT(rim.r + rim.g + rim.b, 200);
    EXPECT_NE(rim, picture.Pixel(kWormholeX, kWormholeY - 21));
}

TEST_F(SpacePlayThrough, TheShootingStarCrossesTheSkyAtTwentyPixelsASecond) {
    ScreenshotReader early = Play(kToStarMap + Wait(10));
    ScreenshotReader late = Play(kToStarMap + Wait(40));
    ScreenshotReader lateSurface = Play(kToStarMap + Wait(40), "surface");
    ASSERT_TRUE(early.Ok() && late.Ok() && lateSurface.Ok());
    int x0 = HeadX(early), x1 = HeadX(late);
    ASSERT_GT(x0, 0) << "no shooting star on the sky";
    // Three seconds later: 60 drawings of 50 ms, a pixel each.
    EXPECT_NEAR(x1 - x0, 60, 2);
    // The surface renderer moves it at the same pace.
    EXPECT_EQ(HeadX(lateSurface), x1);
}

// Nothing in the engine brings a shooting star back; the demo's star animation places it at the
// sky's left edge again once it has been off the screen for a while (every 55 s), so a child who
// stays or comes back sees it fly again.
TEST_F(SpacePlayThrough, TheDemoShootingStarFliesAgainAfterLeavingTheSky) {
    ScreenshotReader gone = Play(kToStarMap + Wait(500));
    ScreenshotReader again = Play(kToStarMap + Wait(600));
    ASSERT_TRUE(gone.Ok() && again.Ok());
    EXPECT_EQ(HeadX(gone), -1);
    EXPECT_GT(HeadX(again), 0);
    EXPECT_LT(HeadX(again), 250);
}

// A click on a thing of the star map changes its own part of the screen and, for the planet and
// the wormhole, the guide, who talks about it; the rest of the screen is as it would be
// without the click (the same frame of a run where the pointer only moved there).
TEST_F(SpacePlayThrough, ClickedThingsReactAndTheGuideTalksAboutThem) {
    struct Case {
        const char* thing;
        int x, y;
        std::vector<Box> changes;
    };
    const Case cases[] = {
        {"planet", 210, 215, {kPlanet, kGuide}},
        {"wormhole", kWormholeX, kWormholeY, {kGuide}},  // its flash is its picture's, not the swirl's
        {"star1", 440, 130, {kStarOneAndItsSparkles}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing);
        const std::string before = kToStarMap + Wait(10);
        // 200 ms on: the planet is at its lit frame, the guide's mouth open.
        const std::string after = Wait(2);
        ScreenshotReader moved = Play(before + ActionRecord("mm", 1, c.x, c.y) + after);
        ScreenshotReader clicked = Play(before + Click(1, c.x, c.y) + after);
        ASSERT_TRUE(moved.Ok() && clicked.Ok());
        std::vector<int> changed(c.changes.size(), 0);
        int elsewhere = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                if (moved.Pixel(x, y) == clicked.Pixel(x, y)) continue;
                bool inside = false;
                for (size_t i = 0; i < c.changes.size(); ++i)
                    if (c.changes[i].Holds(x, y)) ++changed[i], inside = true;
                if (!inside) ++elsewhere;
            }
        EXPECT_EQ(elsewhere, 0);
        for (size_t i = 0; i < changed.size(); ++i) EXPECT_GT(changed[i], 30) << "box " << i;
    }
}

}  // namespace
