/*
 * Saves the 800x600 back surface to a bitmap at 32 and at 16 bits, then reads it back with a
 * PlainRenderer and compares sample pixels. The samples include both drawn corners and an undrawn
 * centre. Saving before a display opens, or into a missing folder, must fail.
 */
#include <gtest/gtest.h>

#include "render/PlainRenderer.h"
#include "render/RenderFixture.h"
#include "render/SurfaceRenderer.h"

namespace {

class ScreenshotTest : public RenderFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenshotTest, RoundTripsTheBackSurface) {
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, GetParam()));
    TestImage image(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) image.At(x, y) = RGB{std::uint8_t(x * 16), std::uint8_t(y * 32), 128};
    auto picture = Load(renderer, image);
    renderer.DrawPictureRect(*picture, {0, 0, 16, 8}, 0, 0);
    // The copy at 790, 595 is cut by the right and bottom edges, so pixel 799, 599 checks the last
    // row and column.
    renderer.DrawPictureRect(*picture, {0, 0, 16, 8}, 790, 595);
    ASSERT_TRUE(renderer.SaveScreenshot(Path("shot.bmp")));
    // No temporary file is left beside the screenshot.
    EXPECT_FALSE(app.Exists("shot.bmp.tmp"));

    PlainRenderer reader;
    ASSERT_TRUE(reader.OpenDisplay(nullptr, false, 32));
    std::string error;
    auto shot = reader.LoadPicture(Path("shot.bmp"), &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->Width(), 800);
    // The sampled pixels are compared with the renderer's own back surface, not the gradient. Each
    // depth is thus judged against what it actually holds.
    EXPECT_EQ(shot->Height(), 600);
    for (auto [x, y] : {std::pair{0, 0}, {15, 7}, {5, 3}, {790, 595}, {799, 599}, {400, 300}})
        EXPECT_EQ(reader.PicturePixel(*shot, x, y), renderer.BackPixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenshotTest, ::testing::Values(32, 16));

TEST_F(RenderFixture, ScreenshotIntoAMissingFolderFails) {
    SurfaceRenderer renderer;
    EXPECT_FALSE(renderer.SaveScreenshot(Path("shot.bmp")));  // no display opened yet
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    EXPECT_FALSE(renderer.SaveScreenshot(Path("no/such/folder/shot.bmp")));
}

}  // namespace
