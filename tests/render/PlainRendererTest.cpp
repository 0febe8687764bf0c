/*
 * Pins down PlainRenderer, which has no transparent key. The key colour is copied and stretched
 * like any other colour, and PicturePixel reports it exactly. Only tint leaves key pixels alone.
 * Each test opens a 16-bit display, yet the renderer reports 32 bits.
 */
#include <gtest/gtest.h>

#include "render/PlainRenderer.h"
#include "render/RenderFixture.h"

namespace {

constexpr RGB kFloor{10, 20, 30};
constexpr RGB kRed{255, 0, 0};

class PlainRendererTest : public RenderFixture {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.OpenDisplay(nullptr, true, 16)); }
    PlainRenderer renderer;
};

TEST_F(PlainRendererTest, AlwaysThirtyTwoBitsWhateverTheSetting) { EXPECT_EQ(renderer.ColourDepth(), 32); }

TEST_F(PlainRendererTest, CopiesTheKeyColourOpaquely) {
    Paint(renderer, kFloor, 0, 0, 4, 1);
    TestImage sprite(3, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    auto picture = Load(renderer, sprite);
    // At x -1 the first source column falls off the screen. The key pixel then lands at 0 and red
    // at 1, while column 2 keeps the floor.
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, -1, 0);  // clipped like every copy
    EXPECT_EQ(renderer.BackPixel(0, 0), kKeyColour);
    EXPECT_EQ(renderer.BackPixel(1, 0), kRed);
    EXPECT_EQ(renderer.BackPixel(2, 0), kFloor);
}

TEST_F(PlainRendererTest, VirtualFrameOfTheKeyColourIsDrawnGrey) {
    Paint(renderer, kFloor, 0, 0, 4, 4);
    auto picture = Load(renderer, TestImage(2, 2, kKeyColour));
    renderer.DrawPictureStretched(*picture, {0, 0, 1, 1}, {1, 1, 2, 2});
    EXPECT_EQ(renderer.BackPixel(0, 0), kFloor);
    EXPECT_EQ(renderer.BackPixel(2, 2), kKeyColour);
}

TEST_F(PlainRendererTest, PicturePixelIsExact) {
    TestImage sprite(3, 2, kRed);
    sprite.At(1, 0) = kKeyColour;
    sprite.At(2, 1) = RGB{1, 2, 3};
    auto picture = Load(renderer, sprite);
    EXPECT_EQ(renderer.PicturePixel(*picture, 0, 0), kRed);
    EXPECT_EQ(renderer.PicturePixel(*picture, 1, 0), kKeyColour);
    EXPECT_EQ(renderer.PicturePixel(*picture, 2, 1), (RGB{1, 2, 3}));
    // One coordinate just outside the 3x2 picture on each side gives no pixel at all.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(renderer.PicturePixel(*picture, x, y), std::nullopt) << x << "," << y;
}

TEST_F(PlainRendererTest, TintStillSkipsTheKeyColour) {
    TestImage sprite(2, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    auto picture = Load(renderer, sprite);
    // The tint covers both pixels, but only the red one changes.
    renderer.TintPicture(*picture, 2, 1, RGB{0, 0, 9});
    EXPECT_EQ(renderer.PicturePixel(*picture, 0, 0), (RGB{0, 0, 9}));
    EXPECT_EQ(renderer.PicturePixel(*picture, 1, 0), kKeyColour);
    // A 1x1 fill writes 0x0A0B0C straight into the top-left pixel, which reads back as 10, 11, 12.
    renderer.FillPicture(*picture, 1, 1, 0x0A0B0C);
    EXPECT_EQ(renderer.PicturePixel(*picture, 0, 0), (RGB{10, 11, 12}));
}

}  // namespace
