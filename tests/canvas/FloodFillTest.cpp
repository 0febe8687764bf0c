/*
 * Tests the flood filler on a 512 x 512 painting held in a plain vector, so results are read
 * straight from memory with no renderer. Each test builds a fresh painting, fills from one pixel,
 * then counts or samples packed pixel values. The cases cover whole-painting fills, enclosed
 * shapes, shapes touching the edges, the 25-per-channel colour tolerance, starts outside the
 * painting and a comb of many spans.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas/FloodFill.h"

namespace {

constexpr std::uint32_t kKey = kPaintKeyPixel;
constexpr std::uint32_t kBlack = PackPaintPixel(0, 0, 0);
constexpr std::uint32_t kPaint = PackPaintPixel(0, 128, 255);

// A 512 x 512 painting in memory, all key colour.
struct Painting {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(512 * 512, kKey);
    // The view wraps the vector's own storage, so a fill changes these pixels in place.
    PaintPixels View() { return PaintPixels{pixels.data(), 512, 512, 512}; }
    std::uint32_t& At(int x, int y) { return pixels[size_t(y) * 512 + x]; }
    int Count(std::uint32_t value) const { return int(std::count(pixels.begin(), pixels.end(), value)); }
    void Rectangle(int left, int top, int right, int bottom, std::uint32_t value) {  // outline, both ends included
        for (int x = left; x <= right; ++x) At(x, top) = At(x, bottom) = value;
        for (int y = top; y <= bottom; ++y) At(left, y) = At(right, y) = value;
    }
};

TEST(FloodFill, FillsTheWholePaintingFromAnyPixel) {
    for (auto [x, y] : {std::pair{0, 0}, std::pair{511, 511}, std::pair{256, 100}, std::pair{0, 511}}) {
        Painting p;
        FloodFiller().Fill(p.View(), x, y, kPaint);
        EXPECT_EQ(p.Count(kPaint), 512 * 512) << "from " << x << "," << y;
    }
}

TEST(FloodFill, StaysInsideAnEnclosedShapeAndLeavesItsOutline) {
    Painting p;
    p.Rectangle(100, 100, 200, 150, kBlack);
    FloodFiller().Fill(p.View(), 150, 120, kPaint);
    // The outline spans x 100 to 200 and y 100 to 150, which leaves an inside of 99 by 49 pixels.
    EXPECT_EQ(p.Count(kPaint), 99 * 49);
    EXPECT_EQ(p.At(101, 101), kPaint);
    EXPECT_EQ(p.At(199, 149), kPaint);
    EXPECT_EQ(p.At(100, 120), kBlack);
    EXPECT_EQ(p.At(99, 120), kKey);
    EXPECT_EQ(p.At(150, 151), kKey);
}

TEST(FloodFill, FillsAroundAShapeAndReachesEveryEdge) {
    Painting p;
    p.Rectangle(100, 100, 200, 150, kBlack);
    FloodFiller().Fill(p.View(), 300, 300, kPaint);
    EXPECT_EQ(p.At(0, 0), kPaint);
    EXPECT_EQ(p.At(511, 0), kPaint);
    EXPECT_EQ(p.At(0, 511), kPaint);
    EXPECT_EQ(p.At(511, 511), kPaint);
    EXPECT_EQ(p.At(150, 120), kKey);  // the enclosed inside is not reached
    // Everything is filled except the outline and its inside, which together cover 101 by 51
    // pixels.
    EXPECT_EQ(p.Count(kPaint), 512 * 512 - 101 * 51);
}

TEST(FloodFill, AShapeTouchingTheEdgesIsFilledToThemAndNoFurther) {
    Painting p;
    // A closed line from the top edge to the left edge cuts off the top-left corner.
    for (int i = 0; i <= 40; ++i) p.At(40 - i, i) = kBlack, p.At(40 - i, i + 1) = kBlack;
    FloodFiller().Fill(p.View(), 0, 0, kPaint);
    EXPECT_EQ(p.At(0, 0), kPaint);
    EXPECT_EQ(p.At(38, 0), kPaint);
    EXPECT_EQ(p.At(0, 38), kPaint);
    EXPECT_EQ(p.At(50, 50), kKey);
    EXPECT_EQ(p.At(511, 511), kKey);
}

TEST(FloodFill, ColoursWithin25PerChannelAreFilledAnd26StopsIt) {
    struct Case {
        std::uint32_t neighbour;
        bool filled;
    };
    const std::uint32_t start = PackPaintPixel(100, 100, 100);
    // With a start of 100 on every channel, a difference of 25 on any channel is still filled
    // (125, 75), while 26 is not (126, 74).
    const Case cases[] = {
        {PackPaintPixel(125, 100, 100), true}, {PackPaintPixel(75, 75, 125), true},
        {PackPaintPixel(126, 100, 100), false}, {PackPaintPixel(100, 74, 100), false},
        {PackPaintPixel(100, 100, 126), false},
    };
    for (const Case& c : cases) {
        Painting p;
        for (auto& v : p.pixels) v = c.neighbour;
        p.At(10, 10) = start;
        FloodFiller().Fill(p.View(), 10, 10, kPaint);
        EXPECT_EQ(p.At(11, 10) == kPaint, c.filled) << std::hex << c.neighbour;
        // When the neighbour is filled, the whole painting is that colour and all of it fills;
        // otherwise only the start pixel changes.
        EXPECT_EQ(p.Count(kPaint), c.filled ? 512 * 512 : 1) << std::hex << c.neighbour;
    }
}

TEST(FloodFill, AColourLikeTheTargetEndsAndAStartOutsideDoesNothing) {
    Painting p;
    const std::uint32_t near = PackPaintPixel(205, 205, 205);  // within 25 of the key colour
    FloodFiller filler;
    // The new colour lies within tolerance of the key colour, yet every pixel is still filled, and
    // the fill ends.
    filler.Fill(p.View(), 5, 5, near);
    EXPECT_EQ(p.Count(near), 512 * 512);
    // x = -1 and y = 512 each lie one pixel outside the 512 x 512 painting.
    filler.Fill(p.View(), -1, 5, kPaint);
    filler.Fill(p.View(), 5, 512, kPaint);
    EXPECT_EQ(p.Count(kPaint), 0);
}

TEST(FloodFill, AComb) {
    // Many spans: teeth one pixel apart, joined at the bottom; a fill from the top of one tooth
    // fills all of them (and the deep work list stays on the heap).
    Painting p;
    // Black teeth stand at every odd x for rows 0 to 499, leaving 256 key-coloured columns that
    // are joined only by rows 500 to 511.
    for (int x = 1; x < 512; x += 2)
        for (int y = 0; y < 500; ++y) p.At(x, y) = kBlack;
    FloodFiller().Fill(p.View(), 0, 0, kPaint);
    EXPECT_EQ(p.At(510, 0), kPaint);
    // Only the 256 teeth of 500 pixels each stay black.
    EXPECT_EQ(p.Count(kPaint), 512 * 512 - 256 * 500);
}

}  // namespace
