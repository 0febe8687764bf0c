/*
 * Checks that the renderers' picture loader reads Windows bitmap files of each tested layout pixel
 * for pixel, leaves the key colour transparent, and refuses damaged files with a message naming
 * both the file and the cause. Each parameterised suite writes a file into the fixture's app
 * folder, opens a 32-bit display and loads the file through LoadPicture. The files come from
 * EncodeBitmap, EncodeBitFieldsBitmap or the hand-built run-length file. The bad files are made by
 * cutting a valid file short or by overwriting single header fields at fixed offsets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "render/PlainRenderer.h"
#include "render/RenderFixture.h"
#include "render/SurfaceRenderer.h"

namespace {

// Colours every depth can hold exactly (the 16-bit files keep 5 bits a channel), plus the key.
TestImage Pattern(int w, int h, int colours) {
    // With (x + 2 * y) % colours, all six colours appear in a 5 x 3 image: row 0 takes 0 to 4, and
    // row 1 takes 2 to 5 and then 0.
    const RGB palette[] = {{0, 0, 0}, kKeyColour, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    TestImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.At(x, y) = palette[(x + 2 * y) % colours];
    return image;
}

struct DepthCase {
    int bitCount;
    bool topDown;
};

class BitmapDepths : public RenderFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(BitmapDepths, ReadsEveryPixel) {
    const DepthCase& c = GetParam();
    // A 1-bit palette holds only two colours, so that depth gets the first two entries of the
    // pattern.
    TestImage image = Pattern(5, 3, c.bitCount == 1 ? 2 : 6);  // odd width: rows are padded
    PlainRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    std::string error;
    auto picture = renderer.LoadPicture(WriteBitmap("p.bmp", image, c.bitCount, c.topDown), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 5);
    EXPECT_EQ(picture->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(renderer.PicturePixel(*picture, x, y), image.At(x, y)) << x << "," << y;
}

TEST_P(BitmapDepths, KeyColourOfTheFileIsTransparent) {
    const DepthCase& c = GetParam();
    TestImage image(3, 1, RGB{255, 0, 0});
    image.At(1, 0) = kKeyColour;
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    // The blue floor is drawn first so that the key pixel of the picture drawn over it has
    // something to let through.
    auto floor = Load(renderer, TestImage(3, 1, RGB{0, 0, 255}));
    renderer.DrawPictureRect(*floor, {0, 0, 3, 1}, 0, 0);
    std::string error;
    auto picture = renderer.LoadPicture(WriteBitmap("k.bmp", image, c.bitCount, c.topDown), &error);
    ASSERT_TRUE(picture) << error;
    renderer.DrawPictureRect(*picture, {0, 0, 3, 1}, 0, 0);
    EXPECT_EQ(renderer.BackPixel(0, 0), (RGB{255, 0, 0}));
    // The middle pixel is the file's key colour, so the floor's blue must still be there, while
    // the red pixel beside it replaced the floor.
    EXPECT_EQ(renderer.BackPixel(1, 0), (RGB{0, 0, 255}));
}

// Top-down rows are tried only at 8, 24 and 32 bits; test names come out as, for example,
// 24_top_down.
INSTANTIATE_TEST_SUITE_P(Depths, BitmapDepths, ::testing::Values(
    DepthCase{1, false}, DepthCase{4, false}, DepthCase{8, false}, DepthCase{16, false}, DepthCase{24, false},
    DepthCase{32, false}, DepthCase{8, true}, DepthCase{24, true}, DepthCase{32, true}),
    [](const auto& info) { return std::to_string(info.param.bitCount) + (info.param.topDown ? "_top_down" : "_bottom_up"); });

// Valid bitmaps load whatever their bit-field masks: the ones SDL has a pixel format for and the
// ones it has not (10 or 11 bits a channel, 4 bits, blue on top).
struct BitFieldsCase {
    const char* name;
    int bitCount;
    std::uint32_t red, green, blue;
    std::uint32_t infoSize;
    bool topDown;
    bool eightBitColours;  // the masks hold every 8-bit value (else only 0 and 255 are tried)
};
// Makes the test runner print the case's name instead of dumping its raw bytes.
void PrintTo(const BitFieldsCase& c, std::ostream* os) { *os << c.name; }

class BitmapBitFields : public RenderFixture, public ::testing::WithParamInterface<BitFieldsCase> {};

TEST_P(BitmapBitFields, ReadsEveryPixel) {
    const BitFieldsCase& c = GetParam();
    TestImage image = Pattern(5, 3, 6);
    // Masks of 8 bits or more also get two uneven values to check the rounding: 17 under a 10-bit
    // mask is written as (17 * 1023 + 127) / 255 = 68.
    if (c.eightBitColours) {
        image.At(1, 1) = RGB{17, 130, 254};
        image.At(4, 2) = RGB{1, 2, 3};
    } else {
        // Narrow masks are tried only with channels of 0 or 255, so the key pixels are replaced by
        // a colour made of those values.
        for (RGB& p : image.pixels)
            if (p == kKeyColour) p = RGB{255, 0, 255};
    }
    app.WriteRaw("bf.bmp", EncodeBitFieldsBitmap(image, c.bitCount, c.red, c.green, c.blue, c.infoSize, c.topDown));
    PlainRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    std::string error;
    auto picture = renderer.LoadPicture(Path("bf.bmp"), &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->Width(), 5);
    ASSERT_EQ(picture->Height(), 3);
    // Channels of 8 bits or more come back exactly; narrower ones as near as their bits allow.
    const int tolerance = c.eightBitColours ? 0 : 2;
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            auto pixel = renderer.PicturePixel(*picture, x, y);
            ASSERT_TRUE(pixel.has_value());
            RGB got = *pixel, want = image.At(x, y);
            EXPECT_TRUE(near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b))
                << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
        }
}

// The masks cover 10- and 11-bit channels, 8-bit channels in unusual places, and the 16-bit 5-6-5,
// 4-4-4 and 6-5-5 layouts; only the second case uses a 108-byte header and top-down rows.
INSTANTIATE_TEST_SUITE_P(Masks, BitmapBitFields, ::testing::Values(
    BitFieldsCase{"ten_bits_a_channel", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 40, false, true},
    BitFieldsCase{"ten_bits_in_a_v4_header_top_down", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 108, true, true},
    BitFieldsCase{"eleven_eleven_ten", 32, 0xFFE00000, 0x001FFC00, 0x000003FF, 40, false, true},
    BitFieldsCase{"eight_bits_blue_on_top", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 40, false, true},
    BitFieldsCase{"eight_bits_in_the_high_bytes", 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 40, false, true},
    BitFieldsCase{"five_six_five", 16, 0xF800, 0x07E0, 0x001F, 40, false, false},
    BitFieldsCase{"four_bits_a_channel", 16, 0x0F00, 0x00F0, 0x000F, 40, false, false},
    BitFieldsCase{"six_five_five_blue_low", 16, 0xFC00, 0x03E0, 0x001F, 40, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFileCase {
    const char* name;
    std::string bytes;  // empty name of bytes: no file at all
    bool exists;
    const char* reason;
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }


// A 4 x 4 file at 24 bits has 54 header bytes and four rows of 12 bytes, 102 bytes in all. As
// EncodeBitmap writes it, the width is at offset 18, the height at 22, the bit count at 28 and the
// compression at 30.
std::string Valid() { return EncodeBitmap(TestImage(4, 4, RGB{1, 2, 3}), 24); }
// Overwrites size bytes at offset at with value in little-endian order, so the file keeps its
// length.
std::string WithField(std::string bytes, size_t at, std::uint32_t value, int size) {
    std::string field;
    PutLE(field, value, size);
    return bytes.replace(at, size, field);
}

// A 4 x 2 picture, run-length encoded with 8 or 4 bits a pixel: the rows are runs of palette
// indices (with 4 bits, each run's byte holds the index twice).
std::string RunLengthFile(int bitCount = 8) {
    const char key = bitCount == 8 ? '\x01' : '\x11';
    const std::string runs = std::string("\x04\x00\x00\x00", 4) +                           // bottom row: 4 x red, end of line
                             std::string("\x02") + key + std::string("\x02\x00\x00\x00\x00\x01", 6);  // top row: 2 x key, 2 x red, end
    const std::string palette = std::string("\x00\x00\xFF\x00\xC8\xC8\xC8\x00", 8);
    std::string file = "BM";
    // The file size is 14 + 40 + 8 palette bytes + 12 run bytes = 74, and the runs start at offset
    // 62.
    PutLE(file, std::uint32_t(14 + 40 + palette.size() + runs.size()), 4);
    PutLE(file, 0, 4);
    PutLE(file, std::uint32_t(14 + 40 + palette.size()), 4);
    for (std::uint32_t field : {40u, 4u, 2u}) PutLE(file, field, 4);  // header size, width, height
    PutLE(file, 1, 2);
    PutLE(file, std::uint32_t(bitCount), 2);
    const std::uint32_t compression = bitCount == 8 ? 1 : 2;  // RLE8 or RLE4
    // In order: compression, size of the runs, two zero resolutions, 2 colours used and 0
    // important.
    for (std::uint32_t field : {compression, std::uint32_t(runs.size()), 0u, 0u, 2u, 0u}) PutLE(file, field, 4);  // ... 2 colours
    return file + palette + runs;
}

class BitmapBadFiles : public RenderFixture, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BitmapBadFiles, GiveNoPictureAndAReason) {
    const BadFileCase& c = GetParam();
    // In the missing case nothing is written, so the loader finds no file at all.
    if (c.exists) app.WriteRaw("bad.bmp", c.bytes);
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    std::string error;
    // A refused file must give a null picture as well as an error that holds the case's reason and
    // the file's name.
    EXPECT_EQ(renderer.LoadPicture(Path("bad.bmp"), &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find("bad.bmp"), std::string::npos) << c.name << ": " << error;
}

// Offset 10 holds the pixel offset (5000 lies past the 102-byte file), 14 the info header size, 18
// the width, 22 the height, 28 the bit count and 30 the compression. The first 16 bytes cover the
// file header and half of the header-size field. Spaces in names become underscores for the test
// names.
INSTANTIATE_TEST_SUITE_P(Files, BitmapBadFiles, ::testing::Values(
    BadFileCase{"missing", "", false, "not found"},
    BadFileCase{"empty", "", true, "not a Windows bitmap"},
    BadFileCase{"text", "title\r\nnothing\r\n", true, "not a Windows bitmap"},
    BadFileCase{"file header only", Valid().substr(0, 16), true, "cut short"},
    BadFileCase{"info header cut", Valid().substr(0, 30), true, "cut short"},
    BadFileCase{"pixels cut", Valid().substr(0, Valid().size() - 5), true, "cut short"},
    BadFileCase{"pixel offset past the end", WithField(Valid(), 10, 5000, 4), true, "cut short"},
    BadFileCase{"seven bits a pixel", WithField(Valid(), 28, 7, 2), true, "bits per pixel"},
    BadFileCase{"no width", WithField(Valid(), 18, 0, 4), true, "size"},
    BadFileCase{"absurd height", WithField(Valid(), 22, 0x7FFFFFFF, 4), true, "size"},
    // Between the old 12-byte header and the 40-byte one: the fields past the header (here past
    // the end of the file) are not read.
    BadFileCase{"header of 14 bytes at the end", WithField(Valid(), 14, 14, 4).substr(0, 30), true,
                "bitmap header of 14 bytes"},
    BadFileCase{"header of 39 bytes", WithField(Valid(), 14, 39, 4), true, "bitmap header of 39 bytes"},
    // Runs can claim any size in a few bytes: a huge picture is refused before it is allocated.
    BadFileCase{"run length 8192 x 8192", WithField(WithField(RunLengthFile(), 18, 8192, 4), 22, 8192, 4), true,
                "for a run-length encoded bitmap"},
    BadFileCase{"run length 8 with one bit a pixel", WithField(RunLengthFile(), 28, 1, 2), true,
                "run-length encoded for 8 bits per pixel but has 1"},
    BadFileCase{"run length 4 with eight bits a pixel", WithField(RunLengthFile(), 30, 2, 4), true,
                "run-length encoded for 4 bits per pixel but has 8"}),
    [](const auto& info) { std::string n = info.param.name; for (char& ch : n) if (ch == ' ') ch = '_'; return n; });

// On a 16-bit screen, the green picture pixel must read 0x07E0 and the key pixel must leave the
// floor's 0x001F, which are the green and blue masks of the five_six_five case. This shows that
// the key of a 16-bit file still matches after conversion.
TEST_F(RenderFixture, SixteenBitFileKeyStaysTheKeyOnSixteenBitScreens) {
    TestImage image(2, 1, RGB{0, 255, 0});
    image.At(1, 0) = kKeyColour;
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 16));
    auto floor = Load(renderer, TestImage(2, 1, RGB{0, 0, 255}));
    renderer.DrawPictureRect(*floor, {0, 0, 2, 1}, 0, 0);
    auto picture = Load(renderer, image, 16);
    renderer.DrawPictureRect(*picture, {0, 0, 2, 1}, 0, 0);
    EXPECT_EQ(renderer.BackPixelValue(0, 0), 0x07E0u);
    EXPECT_EQ(renderer.BackPixelValue(1, 0), 0x001Fu);
}

// Run-length encoded files of both kinds are read pixel for pixel.
class BitmapRunLength : public RenderFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BitmapRunLength, ReadsEveryPixel) {
    // A parameter of 8 makes RunLengthFile write RLE8 and a parameter of 4 makes it write RLE4.
    app.WriteRaw("rle.bmp", RunLengthFile(GetParam()));

    PlainRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    std::string error;
    auto picture = renderer.LoadPicture(Path("rle.bmp"), &error);
    ASSERT_TRUE(picture) << error;
    const RGB red{255, 0, 0};
    // The first index is y: the file's top row is the second run line, so row 0 holds the two key
    // pixels.
    const RGB expected[2][4] = {{kKeyColour, kKeyColour, red, red}, {red, red, red, red}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(renderer.PicturePixel(*picture, x, y), expected[y][x]) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapRunLength, ::testing::Values(8, 4),
                         [](const auto& info) { return "rle" + std::to_string(info.param); });

}  // namespace

// An empty picture line in an animation file names the object's folder itself.
TEST_F(RenderFixture, AFolderNamedAsAPictureIsNotFoundRatherThanRead) {
    // A directory carrying a picture's name must be reported as not found rather than opened as a
    // file.
    std::filesystem::create_directories(app.Root() / "folder.bmp");
    SurfaceRenderer renderer;
    ASSERT_TRUE(renderer.OpenDisplay(nullptr, false, 32));
    std::string error;
    EXPECT_EQ(renderer.LoadPicture(Path("folder.bmp"), &error), nullptr);
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}
