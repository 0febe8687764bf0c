/*
 * Checks how picture frames are cut against an 800 x 600 screen and the picture's own bounds.
 * ClipFrameCopy takes a source rectangle, a screen position and the picture size, and returns the
 * cut source with its new position, or nothing. ClipFrameStretch keeps the whole source and
 * destination rectangles for the scale and gives the visible part separately.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "render/FrameClip.h"

// A 64 x 48 frame of a 200 x 100 picture, cut by the four screen edges and by the picture.
struct CopyCase {
    const char* name;
    Rect source;
    int x, y;
    bool drawn;
    Rect expectSource;
    int expectX, expectY;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }


class FrameClipCopy : public ::testing::TestWithParam<CopyCase> {};

// A cut from the left or top moves the source start by the same amount and the position to the
// screen edge: at x = -5 the source starts at 15 and is 59 wide.
TEST_P(FrameClipCopy, CutsTheSourceByWhatTheScreenCuts) {
    const CopyCase& c = GetParam();
    auto clip = ClipFrameCopy(c.source, c.x, c.y, 200, 100);
    ASSERT_EQ(clip.has_value(), c.drawn) << c.name;
    if (!clip) return;
    EXPECT_EQ(clip->source.x, c.expectSource.x) << c.name;
    EXPECT_EQ(clip->source.y, c.expectSource.y) << c.name;
    EXPECT_EQ(clip->source.w, c.expectSource.w) << c.name;
    EXPECT_EQ(clip->source.h, c.expectSource.h) << c.name;
    EXPECT_EQ(clip->x, c.expectX) << c.name;
    EXPECT_EQ(clip->y, c.expectY) << c.name;
}

// At (-60, -40) only 4 x 8 of the frame remain, from source (70, 60). A frame starting at (-4, -2)
// in the picture loses those columns and rows and is drawn 4 and 2 further on, at (104, 102).
INSTANTIATE_TEST_SUITE_P(Edges, FrameClipCopy, ::testing::Values(
    CopyCase{"inside", {10, 20, 64, 48}, 100, 100, true, {10, 20, 64, 48}, 100, 100},
    CopyCase{"over the left edge", {10, 20, 64, 48}, -5, 100, true, {15, 20, 59, 48}, 0, 100},
    CopyCase{"over the top edge", {10, 20, 64, 48}, 100, -7, true, {10, 27, 64, 41}, 100, 0},
    CopyCase{"30 over the right edge", {10, 20, 64, 48}, 766, 100, true, {10, 20, 34, 48}, 766, 100},
    CopyCase{"over the bottom edge", {10, 20, 64, 48}, 100, 590, true, {10, 20, 64, 10}, 100, 590},
    CopyCase{"over the top left corner", {10, 20, 64, 48}, -60, -40, true, {70, 60, 4, 8}, 0, 0},
    CopyCase{"over the bottom right corner", {10, 20, 64, 48}, 799, 599, true, {10, 20, 1, 1}, 799, 599},
    CopyCase{"one column left on screen", {10, 20, 64, 48}, -63, 0, true, {73, 20, 1, 48}, 0, 0},
    CopyCase{"wholly beyond the right edge", {10, 20, 64, 48}, 800, 100, false, {}, 0, 0},
    CopyCase{"wholly beyond the left edge", {10, 20, 64, 48}, -64, 100, false, {}, 0, 0},
    CopyCase{"wholly above", {10, 20, 64, 48}, 100, -48, false, {}, 0, 0},
    CopyCase{"wholly below", {10, 20, 64, 48}, 100, 600, false, {}, 0, 0},
    CopyCase{"empty frame", {10, 20, 0, 48}, 100, 100, false, {}, 0, 0},
    CopyCase{"frame past the picture's right edge", {180, 0, 64, 48}, 100, 100, true, {180, 0, 20, 48}, 100, 100},
    CopyCase{"frame starting left of the picture", {-4, -2, 64, 48}, 100, 100, true, {0, 0, 60, 46}, 104, 102},
    CopyCase{"frame wholly outside the picture", {300, 0, 64, 48}, 100, 100, false, {}, 0, 0}));

TEST(FrameClipStretch, KeepsTheWholeRectanglesForTheScale) {
    // The destination keeps x = -10 and width 30, so the scale stays 30 to 1. Only visible is cut
    // to the screen: columns 0 to 19 and rows 590 to 599.
    auto clip = ClipFrameStretch({0, 0, 1, 1}, {-10, 590, 30, 40}, 4, 4);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->destination.x, -10);
    EXPECT_EQ(clip->destination.w, 30);
    EXPECT_EQ(clip->visible.x, 0);
    EXPECT_EQ(clip->visible.y, 590);
    EXPECT_EQ(clip->visible.w, 20);
    EXPECT_EQ(clip->visible.h, 10);
}

TEST(FrameClipStretch, NothingWhenOffScreenEmptyOrPastThePicture) {
    EXPECT_FALSE(ClipFrameStretch({0, 0, 1, 1}, {800, 0, 30, 40}, 4, 4));
    EXPECT_FALSE(ClipFrameStretch({0, 0, 1, 1}, {0, -40, 30, 40}, 4, 4));
    EXPECT_FALSE(ClipFrameStretch({0, 0, 1, 1}, {0, 0, 0, 40}, 4, 4));
    // A source that reaches past the 4 x 4 picture (3 + 2 > 4) gives nothing here, whereas the
    // copy path trims such a frame.
    EXPECT_FALSE(ClipFrameStretch({3, 3, 2, 2}, {0, 0, 30, 40}, 4, 4));
}
