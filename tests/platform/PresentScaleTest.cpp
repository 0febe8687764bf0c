#include <gtest/gtest.h>

#include "platform/PresentScale.h"

TEST(PresentScale, WholeMultiplesWhereTheyFillTheOutputSmoothOtherwise) {
    struct Case {
        int w, h;
        bool whole;
        int multiple;
        int x, y, pw, ph;
    };
    const Case cases[] = {
        {800, 600, true, 1, 0, 0, 800, 600},         // the window itself
        {1600, 1200, true, 2, 0, 0, 1600, 1200},     // exactly twice
        {2560, 1440, true, 2, 480, 120, 1600, 1200}, // 2x of a 2.4x fit
        {3840, 2160, true, 3, 720, 180, 2400, 1800}, // 3x of a 3.6x fit
        {1920, 1080, false, 0, 240, 0, 1440, 1080},  // 1x would be small: smooth 1.8x
        {1280, 1024, false, 0, 0, 32, 1280, 960},    // 1.6x, bars above and below
        {640, 480, false, 0, 0, 0, 640, 480},        // smaller than the frame
        {0, 600, false, 0, 0, 0, 0, 0},              // no output yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        PresentPlacement p = PlaceFrame(c.w, c.h);
        EXPECT_EQ(p.wholeMultiple, c.whole);
        EXPECT_EQ(p.multiple, c.multiple);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.width, c.pw);
        EXPECT_EQ(p.height, c.ph);
    }
}

TEST(PresentScale, OutputPixelsMapBackIntoTheFrame) {
    struct Case {
        int w, h, ox, oy, fx, fy;
    };
    const Case cases[] = {
        {2560, 1440, 480, 120, 0, 0},      // the picture's first pixel
        {2560, 1440, 481, 121, 0, 0},      // the same frame pixel at 2x
        {2560, 1440, 482, 122, 1, 1},
        {2560, 1440, 2079, 1319, 799, 599}, // the last
        {2560, 1440, 10, 10, 0, 0},        // the border maps to the edge
        {2560, 1440, 2500, 1400, 799, 599},
        {1280, 1024, 640, 512, 400, 300},  // the middle stays the middle
        {1280, 1024, 1279, 991, 799, 599},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ox) + "," + std::to_string(c.oy));
        int fx = -1, fy = -1;
        OutputToFrame(PlaceFrame(c.w, c.h), c.ox, c.oy, &fx, &fy);
        EXPECT_EQ(fx, c.fx);
        EXPECT_EQ(fy, c.fy);
    }
}
