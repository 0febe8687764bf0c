// The accelerated back end drawn headless through SDL's software renderer: the key colour,
// clipping at the screen's edges, quads and point sprites, and the same scenes drawn by the
// surface back end giving the same pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "render/AcceleratedRenderer.h"
#include "render/FrameQuads.h"
#include "render/RenderFixture.h"
#include "render/SurfaceRenderer.h"

namespace {

constexpr RGB kFloor{10, 20, 30};
constexpr RGB kRed{255, 0, 0};

// Every pixel tells where it is, so a drawn pixel names its source.
TestImage Coordinates(int w, int h) {
    TestImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.At(x, y) = RGB{std::uint8_t(x * 10), std::uint8_t(y * 10), 77};
    return image;
}

class AcceleratedRendererTest : public RenderFixture {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32)) << renderer.OpenError(); }
    AcceleratedRenderer renderer;
};

TEST_F(AcceleratedRendererTest, DrawsHeadlessThroughTheSoftwareRenderer) {
    EXPECT_EQ(renderer.DriverName(), "software");
    EXPECT_TRUE(renderer.DrawsQuads());
    // A frame starts black: nothing is left of the last one.
    Paint(renderer, kRed, 0, 0, 4, 4);
    renderer.PresentFrame();
    renderer.BeginFrame();
    EXPECT_EQ(renderer.BackPixel(1, 1), (RGB{0, 0, 0}));
}

TEST_F(AcceleratedRendererTest, KeyColourIsTransparentAndItsNeighbourIsDrawn) {
    Paint(renderer, kFloor, 0, 0, 8, 2);
    TestImage sprite(4, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    sprite.At(2, 0) = RGB{200, 200, 201};
    sprite.At(3, 0) = RGB{199, 200, 200};
    auto picture = Load(renderer, sprite);
    renderer.DrawPictureRect(*picture, {0, 0, 4, 1}, 2, 1);
    EXPECT_EQ(renderer.BackPixel(2, 1), kRed);
    EXPECT_EQ(renderer.BackPixel(3, 1), kFloor);
    EXPECT_EQ(renderer.BackPixel(4, 1), (RGB{200, 200, 201}));
    EXPECT_EQ(renderer.BackPixel(5, 1), (RGB{199, 200, 200}));
    // Every pixel of a frame counts as opaque for hit tests here.
    EXPECT_EQ(renderer.PicturePixel(*picture, 1, 0), std::nullopt);
}

TEST_F(AcceleratedRendererTest, FramesAreClippedAtEveryScreenEdge) {
    struct Case {
        const char* name;
        int x, y;
        int screenX, screenY;  // a pixel inside the screen that the frame covers
    };
    const Case cases[] = {
        {"left", -3, 100, 0, 102},
        {"top", 100, -4, 101, 0},
        {"right", 796, 100, 799, 101},
        {"bottom", 100, 597, 102, 599},
        {"top left corner", -2, -2, 0, 0},
    };
    auto picture = Load(renderer, Coordinates(8, 8));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame();
        renderer.DrawPictureRect(*picture, {0, 0, 8, 8}, c.x, c.y);
        int sx = c.screenX - c.x, sy = c.screenY - c.y;
        EXPECT_EQ(renderer.BackPixel(c.screenX, c.screenY),
                  (RGB{std::uint8_t(sx * 10), std::uint8_t(sy * 10), 77}));
    }
    // Wholly off the screen: nothing drawn, nothing broken.
    renderer.BeginFrame();
    renderer.DrawPictureRect(*picture, {0, 0, 8, 8}, 900, 700);
    renderer.DrawPictureRect(*picture, {0, 0, 8, 8}, -9, -9);
    EXPECT_EQ(renderer.BackPixel(0, 0), (RGB{0, 0, 0}));
}

TEST_F(AcceleratedRendererTest, QuadsOfAFrameCutAtTheEdgeMoveTheirTexturePositions) {
    auto quad = FrameCopyQuad({10, 20, 30, 40}, -5, 590, 100, 100);
    ASSERT_TRUE(quad);
    EXPECT_FLOAT_EQ(quad->corner[0].x, 0);
    EXPECT_FLOAT_EQ(quad->corner[0].y, 590);
    EXPECT_FLOAT_EQ(quad->corner[0].u, 15);  // five columns cut off the left
    EXPECT_FLOAT_EQ(quad->corner[0].v, 20);
    EXPECT_FLOAT_EQ(quad->corner[2].x, 25);
    EXPECT_FLOAT_EQ(quad->corner[2].y, 600);  // cut at the bottom
    EXPECT_FLOAT_EQ(quad->corner[2].u, 40);
    EXPECT_FLOAT_EQ(quad->corner[2].v, 30);
    EXPECT_FALSE(FrameCopyQuad({0, 0, 10, 10}, 800, 0, 100, 100));
}

TEST_F(AcceleratedRendererTest, TintKeepsTheSilhouetteAndFillCoversTheRectangle) {
    TestImage sprite(3, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    auto picture = Load(renderer, sprite);
    renderer.TintPicture(*picture, 3, 1, RGB{0, 255, 0});
    Paint(renderer, kFloor, 0, 0, 3, 1);
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, 0, 0);
    EXPECT_EQ(renderer.BackPixel(0, 0), (RGB{0, 255, 0}));
    EXPECT_EQ(renderer.BackPixel(1, 0), kFloor);
    EXPECT_EQ(renderer.BackPixel(2, 0), (RGB{0, 255, 0}));
    // A fill (a colour display) covers its rectangle, the see-through pixel too, as the surface
    // back end's does.
    renderer.FillPicture(*picture, 2, 1, 0x0000FF);
    Paint(renderer, kFloor, 0, 0, 3, 1);
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, 0, 0);
    EXPECT_EQ(renderer.BackPixel(0, 0), (RGB{0, 0, 255}));
    EXPECT_EQ(renderer.BackPixel(1, 0), (RGB{0, 0, 255}));
    EXPECT_EQ(renderer.BackPixel(2, 0), (RGB{0, 255, 0}));
}

TEST_F(AcceleratedRendererTest, PointSpritesAddTheirColourWeightedByAlpha) {
    // A white texture whose black rim is its transparent colour.
    TestImage dot(4, 4, RGB{255, 255, 255});
    dot.At(0, 0) = RGB{0, 0, 0};
    std::string error;
    auto texture = renderer.LoadTexture(WriteBitmap("dot.bmp", dot), RGB{0, 0, 0}, &error);
    ASSERT_NE(texture, nullptr) << error;
    Paint(renderer, RGB{100, 0, 0}, 0, 0, 40, 40);
    const PointSprite sprites[] = {{20, 20, 0xFF00FF00}, {30, 30, 0x800000FF}};
    renderer.DrawPointSprites(*texture, sprites, 4);
    EXPECT_EQ(renderer.BackPixel(20, 20), (RGB{100, 255, 0}));  // added, not painted over
    RGB half = renderer.BackPixel(30, 30);
    EXPECT_EQ(half.r, 100);
    EXPECT_NEAR(half.b, 128, 2);
    EXPECT_EQ(renderer.BackPixel(18, 18), (RGB{100, 0, 0}));  // the transparent corner
    EXPECT_EQ(renderer.BackPixel(25, 25), (RGB{100, 0, 0}));  // between the sprites
}

TEST_F(AcceleratedRendererTest, QuadsBlendByTheirAlphaOrAdd) {
    auto white = Load(renderer, TestImage(2, 2, RGB{255, 255, 255}));
    Paint(renderer, RGB{0, 0, 100}, 0, 0, 20, 10);
    auto quadAt = [](float x, ARGB colour) {
        return TexturedQuad{{{x, 0, 0, 0, colour}, {x + 5, 0, 2, 0, colour}, {x + 5, 5, 2, 2, colour}, {x, 5, 0, 2, colour}}};
    };
    const TexturedQuad alpha[] = {quadAt(0, 0x80FF0000)};
    renderer.DrawQuads(*white, alpha, QuadBlend::Alpha);
    const TexturedQuad added[] = {quadAt(10, 0xFFFF0000)};
    renderer.DrawQuads(*white, added, QuadBlend::Additive);
    RGB blended = renderer.BackPixel(2, 2);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 50, 2);
    EXPECT_EQ(renderer.BackPixel(12, 2), (RGB{255, 0, 100}));
    EXPECT_EQ(renderer.BackPixel(16, 2), (RGB{0, 0, 100}));
}

TEST_F(AcceleratedRendererTest, ScreenshotIsTheLastFrame) {
    Paint(renderer, kRed, 0, 0, 800, 600);
    renderer.PresentFrame();
    std::string shot = Path("shot.bmp");
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    std::string error;
    SurfaceRenderer reader;
    ASSERT_TRUE(reader.OpenDisplay(nullptr, false, 32));
    auto picture = reader.LoadPicture(shot, &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->Width(), 800);
    EXPECT_EQ(picture->Height(), 600);
    EXPECT_FALSE(std::filesystem::exists(shot + ".tmp"));
}

TEST_F(AcceleratedRendererTest, ABrokenBitmapIsReportedNotDrawn) {
    app.WriteRaw("broken.bmp", "BM not really");
    std::string error;
    EXPECT_EQ(renderer.LoadPicture(Path("broken.bmp"), &error), nullptr);
    EXPECT_NE(error.find("broken.bmp"), std::string::npos) << error;
    EXPECT_EQ(renderer.LoadTexture(Path("missing.bmp"), RGB{0, 0, 0}, &error), nullptr);
}

// The same scene through both back ends: a background, keyed sprites, frames over the edges,
// a stretched frame and a virtual frame (one pixel over a rectangle).
class BothBackEnds : public RenderFixture {
protected:
    void DrawScene(Renderer& r) {
        TestImage back(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) back.At(x, y) = RGB{std::uint8_t(x / 4), std::uint8_t(y / 3), std::uint8_t((x + y) / 8)};
        TestImage ring(48, 48, kKeyColour);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                int dx = x - 24, dy = y - 24, d = dx * dx + dy * dy;
                if (d < 24 * 24 && d > 8 * 8) ring.At(x, y) = RGB{std::uint8_t(x * 5), 200, std::uint8_t(y * 5)};
            }
        auto background = Load(r, back);
        auto sprite = Load(r, ring);
        auto coords = Load(r, Coordinates(16, 16));
        r.BeginFrame();
        r.DrawPictureRect(*background, {0, 0, 800, 600}, 0, 0);
        for (int i = 0; i < 40; ++i) r.DrawPictureRect(*sprite, {0, 0, 48, 48}, (i * 97) % 840 - 30, (i * 61) % 640 - 30);
        r.DrawPictureRect(*coords, {4, 4, 8, 8}, 790, 595);
        r.DrawPictureStretched(*coords, {0, 0, 1, 1}, {100, 100, 60, 20});  // a virtual frame
        r.DrawPictureStretched(*coords, {0, 0, 16, 16}, {300, 300, 64, 32});
        r.PresentFrame();
    }
};

TEST_F(BothBackEnds, GiveTheSamePixels) {
    SurfaceRenderer surface;
    AcceleratedRenderer accelerated;
    ASSERT_TRUE(surface.OpenDisplay(nullptr, false, 32));
    ASSERT_TRUE(accelerated.OpenDisplay(nullptr, false, 32));
    DrawScene(surface);
    DrawScene(accelerated);
    int exact = 0, close = 0, far = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            RGB a = surface.BackPixel(x, y), b = accelerated.BackPixel(x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d == 0) ++exact;
            else if (d <= 10) ++close;
            else ++far;
        }
    // Unscaled copies agree exactly; the stretched frame may sample a neighbouring source pixel
    // at the edges of its steps (the two filters place their samples differently).
    EXPECT_EQ(far + close + exact, 800 * 600);
    EXPECT_LE(far, 64 * 32 / 4) << close;
    EXPECT_GE(exact, 800 * 600 - 64 * 32);
}

}  // namespace
