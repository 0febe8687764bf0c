/*
 * Exercises SurfaceRenderer's copies onto an 800x600 back surface. The key colour is transparent
 * while its nearest neighbours are drawn. Copies cut at any edge show the matching part of the
 * source, and stretched copies sample the nearest pixel. Fill, tint and restore change what later
 * copies draw. A 16-bit display packs colours as 5-6-5 and tests the key on packed values. The
 * last group checks that the result equals drawing each copy in call order, with the picture as it
 * was at the call, whatever is changed or released before PresentFrame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "render/RenderFixture.h"
#include "render/SurfaceRenderer.h"

namespace {

constexpr RGB kFloor{10, 20, 30};
constexpr RGB kRed{255, 0, 0};
constexpr RGB kBlue{0, 0, 255};

// A picture whose every pixel tells where it is, so a copied pixel names its source.
TestImage Coordinates(int w, int h) {
    TestImage image(w, h);
    // Red is x*10 and green is y*10, with blue fixed at 77, so pixel 4,1 is (40, 10, 77). Colours
    // stay distinct while width and height stay under 26, since larger products wrap in uint8_t.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.At(x, y) = RGB{std::uint8_t(x * 10), std::uint8_t(y * 10), 77};
    return image;
}

class SurfaceRendererTest : public RenderFixture {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32)); }
    SurfaceRenderer renderer;
};

TEST_F(SurfaceRendererTest, KeyColourIsInvisibleAndItsNeighbourIsDrawn) {
    Paint(renderer, kFloor, 0, 0, 8, 2);
    TestImage sprite(4, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    // One blue step away from the key, so at 32 bits it is drawn.
    sprite.At(2, 0) = RGB{200, 200, 201};
    sprite.At(3, 0) = RGB{199, 200, 200};
    auto picture = Load(renderer, sprite);
    renderer.DrawPictureRect(*picture, {0, 0, 4, 1}, 2, 1);
    EXPECT_EQ(renderer.BackPixel(2, 1), kRed);
    EXPECT_EQ(renderer.BackPixel(3, 1), kFloor);
    EXPECT_EQ(renderer.BackPixel(4, 1), (RGB{200, 200, 201}));
    EXPECT_EQ(renderer.BackPixel(5, 1), (RGB{199, 200, 200}));
    // Unlike PlainRenderer, reading a key pixel of the picture gives no value.
    EXPECT_EQ(renderer.PicturePixel(*picture, 1, 0), std::nullopt);
}

TEST_F(SurfaceRendererTest, KeyedFramesCutAtEdgesStayTransparent) {
    // Keyed copies go through the run-length encoded path; cut rows must skip the same runs.
    TestImage sprite(6, 6, kRed);
    for (int i = 0; i < 6; ++i) sprite.At(i, i) = kKeyColour;
    auto picture = Load(renderer, sprite);
    Paint(renderer, kFloor, 0, 0, 6, 6);
    // Drawing at -2, -2 cuts two rows and two columns off the top and left. The diagonal key
    // pixels 2..5 then land on screen 0..3 and must stay floor.
    renderer.DrawPictureRect(*picture, {0, 0, 6, 6}, -2, -2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(renderer.BackPixel(x, y), x == y ? kFloor : kRed) << x << "," << y;
}

// A source rectangle of the Coordinates picture and the screen position of its top-left, which may
// be off the screen.
struct EdgeCase {
    const char* name;
    Rect source;
    int x, y;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }


class SurfaceRendererEdges : public SurfaceRendererTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SurfaceRendererEdges, ShowsTheVisiblePartWithTheSourceMoved) {
    const EdgeCase& c = GetParam();
    TestImage image = Coordinates(8, 6);
    auto picture = Load(renderer, image);
    // The floor under the on-screen neighbourhood of the frame, so pixels around it can be checked.
    int left = std::max(c.x - 2, 0), top = std::max(c.y - 2, 0);
    // Clamped to the screen, so the floor is painted only where pixels exist.
    int right = std::min(c.x + c.source.w + 2, 800), bottom = std::min(c.y + c.source.h + 2, 600);
    Paint(renderer, kFloor, left, top, right - left, bottom - top);
    renderer.DrawPictureRect(*picture, c.source, c.x, c.y);
    for (int y = c.y - 2; y < c.y + c.source.h + 2; ++y) {
        for (int x = c.x - 2; x < c.x + c.source.w + 2; ++x) {
            // Probes off the screen are skipped, since BackPixel reads black there.
            if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
            bool inside = x >= c.x && y >= c.y && x < c.x + c.source.w && y < c.y + c.source.h;
            // Inside the frame, the expected pixel is the source pixel shifted by the same offset.
            // For the left case at -3, screen 0,100 expects image pixel 1+0+3, 1, that is 4, 1.
            RGB expected = inside ? image.At(c.source.x + x - c.x, c.source.y + y - c.y) : kFloor;
            ASSERT_EQ(renderer.BackPixel(x, y), expected) << c.name << " at " << x << "," << y;
        }
    }
}

// Case names have their spaces turned into underscores so gtest accepts them, as in top_left.
INSTANTIATE_TEST_SUITE_P(Edges, SurfaceRendererEdges, ::testing::Values(
    EdgeCase{"inside", {1, 1, 5, 4}, 100, 100},
    EdgeCase{"left", {1, 1, 5, 4}, -3, 100},
    EdgeCase{"top", {1, 1, 5, 4}, 100, -2},
    EdgeCase{"right", {1, 1, 5, 4}, 797, 100},
    EdgeCase{"bottom", {1, 1, 5, 4}, 100, 598},
    EdgeCase{"top left", {0, 0, 8, 6}, -5, -4},
    EdgeCase{"bottom right", {0, 0, 8, 6}, 795, 597}),
    [](const auto& info) { std::string n = info.param.name; for (char& ch : n) if (ch == ' ') ch = '_'; return n; });

// The floor goes into all four screen corners before any drawing.
TEST_F(SurfaceRendererTest, FrameWhollyOffScreenIsNotDrawn) {
    auto picture = Load(renderer, TestImage(8, 6, kRed));
    for (auto [x, y] : {std::pair{0, 0}, {792, 0}, {0, 594}, {792, 594}}) Paint(renderer, kFloor, x, y, 8, 6);
    // Each position puts the 8x6 frame just past an edge or far outside, so no probed pixel may
    // change.
    for (auto [x, y] : {std::pair{800, 0}, {-8, 0}, {0, 600}, {0, -6}, {900, 700}, {-100, -100}})
        renderer.DrawPictureRect(*picture, {0, 0, 8, 6}, x, y);
    for (auto [x, y] : {std::pair{0, 0}, {7, 5}, {799, 0}, {0, 599}, {799, 599}, {792, 594}})
        EXPECT_EQ(renderer.BackPixel(x, y), kFloor) << x << "," << y;
}

// Neither PresentFrame nor BeginFrame clears the back surface: red from one frame is still there
// beside the blue of the next.
TEST_F(SurfaceRendererTest, BackSurfaceKeepsWhatTheLastFrameLeft) {
    Paint(renderer, kRed, 0, 0, 4, 4);
    renderer.PresentFrame();
    renderer.BeginFrame();
    Paint(renderer, kBlue, 2, 2, 2, 2);
    EXPECT_EQ(renderer.BackPixel(0, 0), kRed);
    EXPECT_EQ(renderer.BackPixel(3, 3), kBlue);
}

// One top-left colour stretched over a destination. expectCovered is the on-screen part that must
// take that colour, and is empty when nothing should be drawn.
struct StretchCase {
    const char* name;
    RGB topLeft;
    Rect destination;
    Rect expectCovered;  // on the screen
};
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }


class SurfaceRendererVirtualFrames : public SurfaceRendererTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(SurfaceRendererVirtualFrames, TopLeftPixelCoversTheFrame) {
    const StretchCase& c = GetParam();
    TestImage image(3, 3, kBlue);
    image.At(0, 0) = c.topLeft;
    auto picture = Load(renderer, image);
    Paint(renderer, kFloor, 0, 0, 40, 40);
    // The floor goes into the two 40x40 corners that the probes visit.
    Paint(renderer, kFloor, 760, 560, 40, 40);
    // The 1x1 source makes the whole destination one colour.
    renderer.DrawPictureStretched(*picture, {0, 0, 1, 1}, c.destination);
    auto covered = [&](int x, int y) {
        const Rect& r = c.expectCovered;
        return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
    };
    // Both painted corners, probed along and across the frame's edges.
    for (int corner : {0, 1}) {
        // Probe values sit on both sides of each edge. For the inside case, covering x 10..30 and
        // y 10..29, x 30 and 31 and y 29 and 30 straddle the right and bottom edges.
        for (int y : {0, 1, 5, 9, 10, 11, 29, 30, 39})
            for (int x : {0, 1, 5, 9, 10, 11, 30, 31, 39}) {
                // The second pass mirrors the probes into the bottom-right corner; for example, x
                // 9 becomes 790.
                int px = corner ? 799 - x : x, py = corner ? 599 - y : y;
                ASSERT_EQ(renderer.BackPixel(px, py), covered(px, py) ? c.topLeft : kFloor) << c.name << " at " << px << "," << py;
            }
    }
}

// The cut cases expect only the on-screen part covered: -5, -5 with size 15 covers 0..9.
INSTANTIATE_TEST_SUITE_P(Frames, SurfaceRendererVirtualFrames, ::testing::Values(
    StretchCase{"inside", kRed, {10, 10, 21, 20}, {10, 10, 21, 20}},
    StretchCase{"cut at the top left", kRed, {-5, -5, 15, 15}, {0, 0, 10, 10}},
    StretchCase{"cut at the bottom right", kRed, {790, 590, 30, 30}, {790, 590, 10, 10}},
    StretchCase{"key colour draws nothing", kKeyColour, {10, 10, 21, 20}, {0, 0, 0, 0}},
    StretchCase{"wholly off screen", kRed, {800, 10, 21, 20}, {0, 0, 0, 0}}),
    [](const auto& info) { std::string n = info.param.name; for (char& ch : n) if (ch == ' ') ch = '_'; return n; });

TEST_F(SurfaceRendererTest, StretchedCopyIsNearestNeighbourAndKeyed) {
    TestImage image(2, 2, kRed);
    image.At(1, 0) = kBlue;
    image.At(0, 1) = kKeyColour;
    auto picture = Load(renderer, image);
    Paint(renderer, kFloor, 0, 0, 4, 4);
    renderer.DrawPictureStretched(*picture, {0, 0, 2, 2}, {0, 0, 4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // At twice the size, screen x, y reads source x/2, y/2, so screen 3,1 takes source
            // 1,0, which is blue.
            RGB source = image.At(x / 2, y / 2);
            EXPECT_EQ(renderer.BackPixel(x, y), source == kKeyColour ? kFloor : source) << x << "," << y;
        }
}

TEST_F(SurfaceRendererTest, FillWritesThePixelValueUnconverted) {
    TestImage sprite(4, 4, kRed);
    sprite.At(3, 3) = kKeyColour;
    auto picture = Load(renderer, sprite);
    renderer.DrawPictureRect(*picture, {0, 0, 4, 4}, 0, 0);  // encoded for the screen before the change
    // 12*65536 + 34*256 + 56 is 0x0C2238. At 32 bits it is written as is, over the top-left 3x2
    // area only, and reads back as 12, 34, 56.
    renderer.FillPicture(*picture, 3, 2, 12 * 65536 + 34 * 256 + 56);
    Paint(renderer, kFloor, 0, 0, 4, 4);
    renderer.DrawPictureRect(*picture, {0, 0, 4, 4}, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // The key pixel at 3,3 lies outside the fill and stays transparent.
            RGB expected = (x < 3 && y < 2) ? RGB{12, 34, 56} : (x == 3 && y == 3) ? kFloor : kRed;
            EXPECT_EQ(renderer.BackPixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(SurfaceRendererTest, FillWithTheKeyColourMakesTheAreaTransparent) {
    auto picture = Load(renderer, TestImage(4, 4, kRed));
    renderer.FillPicture(*picture, 99, 2, 0xC8C8C8);  // wider than the picture: cut to it
    Paint(renderer, kFloor, 0, 0, 4, 4);
    renderer.DrawPictureRect(*picture, {0, 0, 4, 4}, 0, 0);
    // 0xC8C8C8 is the 32-bit key value. The filled rows 0 and 1 therefore show the floor, and row
    // 2 keeps red.
    EXPECT_EQ(renderer.BackPixel(3, 1), kFloor);
    EXPECT_EQ(renderer.BackPixel(3, 2), kRed);
}

TEST_F(SurfaceRendererTest, TintKeepsTheSilhouette) {
    TestImage sprite(5, 5, kKeyColour);
    // A plus shape of varied colours through row 2 and column 2, on a key background.
    for (int i = 0; i < 5; ++i) sprite.At(2, i) = sprite.At(i, 2) = RGB{std::uint8_t(40 * i), 90, 10};
    auto picture = Load(renderer, sprite);
    renderer.DrawPictureRect(*picture, {0, 0, 5, 5}, 0, 0);
    renderer.TintPicture(*picture, 5, 4, kBlue);  // the last row stays as it was
    Paint(renderer, kFloor, 0, 0, 5, 5);
    renderer.DrawPictureRect(*picture, {0, 0, 5, 5}, 0, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // Key pixels stay transparent. Other pixels in rows 0..3 turn blue, and row 4 keeps
            // its own colours.
            RGB expected = sprite.At(x, y) == kKeyColour ? kFloor : (y < 4 ? kBlue : sprite.At(x, y));
            EXPECT_EQ(renderer.BackPixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(SurfaceRendererTest, RestoreRefillsThePictureFromItsFile) {
    std::string path = WriteBitmap("shared.bmp", TestImage(3, 3, kRed));
    std::string error;
    auto picture = renderer.LoadPicture(path, &error);
    ASSERT_TRUE(picture) << error;
    renderer.TintPicture(*picture, 3, 3, kBlue);
    // The file is rewritten after loading, so the restored pixels must come from reading the file
    // again.
    WriteBitmap("shared.bmp", TestImage(3, 3, RGB{1, 2, 3}));
    ASSERT_TRUE(renderer.RestorePicture(*picture, path));
    renderer.DrawPictureRect(*picture, {0, 0, 3, 3}, 0, 0);
    EXPECT_EQ(renderer.BackPixel(2, 2), (RGB{1, 2, 3}));

    // A restore from a missing file fails and leaves the last pixels in place.
    EXPECT_FALSE(renderer.RestorePicture(*picture, Path("gone.bmp")));
    renderer.DrawPictureRect(*picture, {0, 0, 3, 3}, 0, 0);
    EXPECT_EQ(renderer.BackPixel(2, 2), (RGB{1, 2, 3}));
}

TEST_F(SurfaceRendererTest, OutOfRangeBackPixelsReadBlack) {
    Paint(renderer, kRed, 0, 0, 1, 1);
    // Outside the screen, BackPixel reads black rather than failing.
    EXPECT_EQ(renderer.BackPixel(-1, 0), RGB{});
    EXPECT_EQ(renderer.BackPixel(800, 0), RGB{});
    EXPECT_EQ(renderer.BackPixel(0, 600), RGB{});
}

TEST(SurfaceRenderer32, KeyPixelValueOfTheBackSurface) {
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    EXPECT_EQ(renderer.ColourDepth(), 32);
    EXPECT_EQ(renderer.KeyPixelValue(), 0xC8C8C8u);
}

class SurfaceRenderer16 : public RenderFixture {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 16)); }
    SurfaceRenderer renderer;
};

TEST_F(SurfaceRenderer16, KeyPixelValueIs0xCE59) {
    EXPECT_EQ(renderer.ColourDepth(), 16);
    EXPECT_EQ(renderer.KeyPixelValue(), 0xCE59u);
}

TEST_F(SurfaceRenderer16, DrawsFiveSixFivePixelsWithTheKeyTransparent) {
    Paint(renderer, kBlue, 0, 0, 5, 1);
    TestImage sprite(5, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    sprite.At(2, 0) = RGB{200, 200, 201};  // the same 16-bit value as the key
    sprite.At(3, 0) = RGB{200, 200, 208};  // the next blue step: drawn
    sprite.At(4, 0) = RGB{0, 255, 0};
    auto picture = Load(renderer, sprite);
    renderer.DrawPictureRect(*picture, {0, 0, 5, 1}, 0, 0);
    // Red packs to 0xF800. The key and its 16-bit twin leave the blue 0x001F beneath. 208/8 = 26
    // gives 0xCE5A, one above the key. Green's 255/4 = 63 gives 63*32 = 0x07E0.
    EXPECT_EQ(renderer.BackPixelValue(0, 0), 0xF800u);
    EXPECT_EQ(renderer.BackPixelValue(1, 0), 0x001Fu);
    EXPECT_EQ(renderer.BackPixelValue(2, 0), 0x001Fu);
    EXPECT_EQ(renderer.BackPixelValue(3, 0), 0xCE5Au);
    EXPECT_EQ(renderer.BackPixelValue(4, 0), 0x07E0u);
}

TEST_F(SurfaceRenderer16, FillAndTintOnSixteenBitPictures) {
    TestImage sprite(3, 1, kRed);
    sprite.At(1, 0) = kKeyColour;
    auto picture = Load(renderer, sprite);
    // The tint turns red into green, 0x07E0, and leaves the key pixel transparent, so blue shows
    // at 1,0.
    renderer.TintPicture(*picture, 3, 1, RGB{0, 255, 0});
    Paint(renderer, kBlue, 0, 0, 3, 2);
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, 0, 0);
    EXPECT_EQ(renderer.BackPixelValue(0, 0), 0x07E0u);
    EXPECT_EQ(renderer.BackPixelValue(1, 0), 0x001Fu);
    // 0x1234 is written as a raw 16-bit value over all three pixels, including the old key pixel.
    renderer.FillPicture(*picture, 3, 1, 0x1234);
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, 0, 1);
    EXPECT_EQ(renderer.BackPixelValue(1, 1), 0x1234u);
}

}  // namespace

namespace {

// The same 32-bit setup, kept for the tests of drawing order.
class SurfaceRendererOrder : public RenderFixture {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32)); }
    SurfaceRenderer renderer;
};

TEST_F(SurfaceRendererOrder, LaterFramesCoverEarlierOnesAcrossManyRows) {
    // Tall frames over many rows of the screen, each partly covering the one before.
    const RGB colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    std::vector<std::shared_ptr<Picture>> pictures;
    for (const RGB& c : colours) pictures.push_back(Load(renderer, TestImage(4, 500, c)));
    TestImage holed(4, 500, RGB{7, 7, 7});
    // A key hole every third row, at column y mod 4, so some holes reveal the columns beneath.
    for (int y = 0; y < 500; y += 3) holed.At(y % 4, y) = kKeyColour;
    auto top = Load(renderer, holed);
    // Columns start at y 7, 36, 65 and 94, and each overlaps the one before it by 471 rows.
    for (int i = 0; i < 4; ++i) renderer.DrawPictureRect(*pictures[i], {0, 0, 4, 500}, 0, 7 + 29 * i);
    renderer.DrawPictureRect(*top, {0, 0, 4, 500}, 0, 50);
    renderer.PresentFrame();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 4; ++x) {
            RGB expected{};
            // The expected colour applies the copies in draw order. The last column covering a row
            // wins, then the holed frame wherever it is not keyed. Rows no copy covers read black.
            for (int i = 0; i < 4; ++i)
                if (y >= 7 + 29 * i && y < 507 + 29 * i) expected = colours[i];
            if (y >= 50 && y < 550 && holed.At(x, y - 50) != kKeyColour) expected = holed.At(x, y - 50);
            ASSERT_EQ(renderer.BackPixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(SurfaceRendererOrder, ChangingAPictureAfterDrawingItKeepsWhatWasDrawn) {
    auto picture = Load(renderer, TestImage(2, 2, RGB{255, 0, 0}));
    renderer.DrawPictureRect(*picture, {0, 0, 2, 2}, 0, 0);
    // Each change comes after a draw, and each earlier copy must keep the content the picture had
    // at its call.
    renderer.TintPicture(*picture, 2, 2, RGB{0, 255, 0});
    renderer.DrawPictureRect(*picture, {0, 0, 2, 2}, 2, 0);
    renderer.FillPicture(*picture, 2, 2, 0x0000FF);
    renderer.DrawPictureRect(*picture, {0, 0, 2, 2}, 4, 0);
    renderer.PresentFrame();
    EXPECT_EQ(renderer.BackPixel(1, 1), (RGB{255, 0, 0}));
    EXPECT_EQ(renderer.BackPixel(3, 1), (RGB{0, 255, 0}));
    EXPECT_EQ(renderer.BackPixel(5, 1), (RGB{0, 0, 255}));
}

TEST_F(SurfaceRendererOrder, StretchedFramesKeepTheirPlaceInTheOrder) {
    auto red = Load(renderer, TestImage(4, 4, RGB{255, 0, 0}));
    auto blue = Load(renderer, TestImage(1, 1, RGB{0, 0, 255}));
    auto green = Load(renderer, TestImage(1, 1, RGB{0, 255, 0}));
    renderer.DrawPictureRect(*red, {0, 0, 4, 4}, 0, 0);
    renderer.DrawPictureStretched(*blue, {0, 0, 1, 1}, {0, 0, 2, 2});
    renderer.DrawPictureRect(*green, {0, 0, 1, 1}, 0, 0);
    // Green, drawn last, wins at 0,0. The stretched blue 2x2 still covers 1,1, and red shows only
    // outside it.
    EXPECT_EQ(renderer.BackPixel(0, 0), (RGB{0, 255, 0}));
    EXPECT_EQ(renderer.BackPixel(1, 1), (RGB{0, 0, 255}));
    EXPECT_EQ(renderer.BackPixel(3, 3), (RGB{255, 0, 0}));
}

TEST_F(SurfaceRendererOrder, PictureReleasedBeforeTheFrameIsShownIsStillDrawn) {
    auto picture = Load(renderer, TestImage(2, 2, RGB{1, 2, 3}));
    renderer.DrawPictureRect(*picture, {0, 0, 2, 2}, 10, 10);
    // The caller's last reference goes before PresentFrame, yet the copy still appears.
    picture.reset();
    renderer.PresentFrame();
    EXPECT_EQ(renderer.BackPixel(11, 11), (RGB{1, 2, 3}));
}

TEST_F(SurfaceRendererOrder, ScreenshotShowsEverythingDrawnSoFar) {
    auto picture = Load(renderer, TestImage(2, 2, RGB{1, 2, 3}));
    renderer.DrawPictureRect(*picture, {0, 0, 2, 2}, 0, 0);
    // The shot is saved before PresentFrame, so the file must already hold the copy.
    ASSERT_TRUE(renderer.SaveScreenshot(Path("shot.bmp")));
    SurfaceRenderer reader;
    ASSERT_TRUE(reader.OpenDisplay(nullptr, false, 32));
    auto shot = reader.LoadPicture(Path("shot.bmp"), nullptr);
    ASSERT_TRUE(shot);
    // The reader draws the whole shot at 0,0 and reads a pixel of the earlier copy from its own
    // back surface.
    reader.DrawPictureRect(*shot, {0, 0, 800, 600}, 0, 0);
    EXPECT_EQ(reader.BackPixel(1, 1), (RGB{1, 2, 3}));
}

}  // namespace
