#include "platform/present/FramePlacement.h"

#include <gtest/gtest.h>

TEST(FramePlacement, TheFrameFitsTheWindowItHasAspectKeptAndCentred) {
    struct Case {
        int windowW, windowH;
        FramePlacement want;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600, 800, 600}},
        {1280, 800, {107, 0, 1066, 800, 1280, 800}},     // wide: bars left and right
        {1000, 600, {100, 0, 800, 600, 1000, 600}},
        {800, 1000, {0, 200, 800, 600, 800, 1000}},      // tall: bars above and below
        {1600, 1200, {0, 0, 1600, 1200, 1600, 1200}},
        {400, 300, {0, 0, 400, 300, 400, 300}},          // smaller than the frame: scaled down
        {1, 1, {0, 0, 1, 1, 1, 1}},
        {0, 600, {0, 0, 0, 0, 0, 600}},                  // no window area: nothing placed
        {2560, 1440, {480, 120, 1600, 1200, 2560, 1440}}, // 2x of a 2.4x fit: sharp
        {3840, 2160, {720, 180, 2400, 1800, 3840, 2160}}, // 3x of a 3.6x fit
        {1920, 1080, {240, 0, 1440, 1080, 1920, 1080}},   // 1x would be small: smooth 1.8x
        {1280, 1024, {0, 32, 1280, 960, 1280, 1024}},     // 1.6x, bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        EXPECT_EQ(PlaceFrame(c.windowW, c.windowH), c.want);
    }
    EXPECT_TRUE(PlaceFrame(800, 600).Unscaled());
    EXPECT_FALSE(PlaceFrame(1280, 800).Unscaled());
    EXPECT_TRUE(PlaceFrame(1000, 600).Unscaled());
}

TEST(FramePlacement, WindowPositionsMapToFramePixelsAndBarsAreOutside) {
    struct Case {
        int windowW, windowH, wx, wy;
        int fx, fy;
        bool inside;
    };
    const Case cases[] = {
        {800, 600, 0, 0, 0, 0, true},
        {800, 600, 799, 599, 799, 599, true},
        {800, 600, 800, 300, 799, 300, false},       // just right of the window
        {1280, 800, 107, 0, 0, 0, true},             // the picture's top-left pixel
        {1280, 800, 640, 400, 400, 300, true},
        {1280, 800, 1172, 799, 799, 599, true},      // its bottom-right pixel
        {1280, 800, 50, 400, 0, 300, false},         // the left bar: clamped onto the edge
        {1280, 800, 106, 400, 0, 300, false},        // the bar's last column
        {1280, 800, 1173, 400, 799, 300, false},     // the right bar's first column
        {1280, 800, 1279, 10, 799, 7, false},
        {800, 1000, 400, 100, 400, 0, false},        // the bar above
        {800, 1000, 400, 900, 400, 599, false},      // the bar below
        {1000, 600, -5, -5, 0, 0, false},            // outside the window altogether
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH) + " at " + std::to_string(c.wx) + "," +
                     std::to_string(c.wy));
        FramePoint p = WindowToFrame(PlaceFrame(c.windowW, c.windowH), c.wx, c.wy);
        EXPECT_EQ(p.x, c.fx);
        EXPECT_EQ(p.y, c.fy);
        EXPECT_EQ(p.inside, c.inside);
    }
}
