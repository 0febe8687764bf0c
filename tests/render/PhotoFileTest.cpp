#include <gtest/gtest.h>

#include <filesystem>

#include "render/PhotoFile.h"
#include "support/TempAppFolder.h"

namespace {

// A picture with a left half of one colour and a right half of another.
RgbPixels Halves(int w, int h, std::uint32_t left, std::uint32_t right) {
    RgbPixels p;
    p.width = w;
    p.height = h;
    p.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.pixels[static_cast<size_t>(y * w + x)] = x < w / 2 ? left : right;
    return p;
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace

TEST(PhotoFile, AJpegPhotoLargerThanTheLimitIsScaledDownForTheWindows) {
    TempAppFolder app;
    std::string path = (app.Root() / "big.JPG").string();
    std::string error;
    ASSERT_TRUE(WriteJpegFile(path, Halves(3000, 2000, 0xD02020, 0x2020D0), 90, &error)) << error;
    auto before = std::filesystem::last_write_time(path);
    RgbPixels photo;
    ASSERT_TRUE(ReadPhotoFile(path, 1600, &photo, &error)) << error;
    EXPECT_EQ(photo.width, 1600);  // the longer side at the limit, the shape kept
    EXPECT_EQ(photo.height, 1066);
    EXPECT_TRUE(Near(photo.pixels[10 * 1600 + 10], 0xD02020, 12));
    EXPECT_TRUE(Near(photo.pixels[10 * 1600 + 1590], 0x2020D0, 12));
    EXPECT_EQ(std::filesystem::last_write_time(path), before);  // only read
}

TEST(PhotoFile, APngAndAPhotoWithinTheLimitKeepTheirSizeAndPixels) {
    TempAppFolder app;
    std::string path = (app.Root() / "small.png").string();
    std::string error;
    ASSERT_TRUE(WritePngFile(path, Halves(41, 20, 0x102030, 0xF0E0D0), &error)) << error;
    RgbPixels photo;
    ASSERT_TRUE(ReadPhotoFile(path, 1600, &photo, &error)) << error;
    ASSERT_EQ(photo.width, 41);
    ASSERT_EQ(photo.height, 20);
    EXPECT_EQ(photo.pixels[0], 0x102030u);
    EXPECT_EQ(photo.pixels[40], 0xF0E0D0u);
    // Not a whole multiple of the limit: averaged by two, then picked down to it.
    ASSERT_TRUE(ReadPhotoFile(path, 16, &photo, &error)) << error;
    EXPECT_EQ(photo.width, 16);
    EXPECT_EQ(photo.height, 8);
    EXPECT_EQ(photo.pixels[0], 0x102030u);
    EXPECT_EQ(photo.pixels[15], 0xF0E0D0u);
}

TEST(PhotoFile, WhatIsNoPictureSaysSoAndNamesTheFile) {
    TempAppFolder app;
    app.WriteRaw("letter.jpg", "Dear grandma");
    RgbPixels photo;
    std::string error;
    EXPECT_FALSE(ReadPhotoFile((app.Root() / "letter.jpg").string(), 1600, &photo, &error));
    EXPECT_NE(error.find("letter.jpg"), std::string::npos) << error;
    EXPECT_FALSE(ReadPhotoFile((app.Root() / "missing.jpg").string(), 1600, &photo, &error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_FALSE(ReadBitmapPixels((app.Root() / "letter.jpg").string(), &photo, &error));
    EXPECT_NE(error.find("not a Windows bitmap"), std::string::npos) << error;
}

// A photo that is a Windows bitmap is read by the checked bitmap reader: a damaged header of a
// few bytes must not make the reader ask for gigabytes (this one announces a picture of about
// 20 GB), and a sound bitmap still reads as a photo.
TEST(PhotoFile, ABitmapPhotoIsReadByTheCheckedBitmapReader) {
    TempAppFolder app;
    const unsigned char damaged[] = {0x42, 0x4d, 0x2b, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x31, 0x00,
                                     0x00, 0x00, 0x03, 0x03, 0x03, 0x0a, 0x0a, 0x31, 0x00, 0x00, 0x00, 0x00,
                                     0x18, 0x00, 0x00, 0x00, 0x01, 0x00, 0x3a, 0xe4, 0xc8, 0xc8, 0xe4};
    app.WriteRaw("damaged.bmp", std::string(reinterpret_cast<const char*>(damaged), sizeof damaged));
    RgbPixels photo;
    std::string error;
    EXPECT_FALSE(ReadPhotoFile((app.Root() / "damaged.bmp").string(), 1600, &photo, &error));
    EXPECT_NE(error.find("damaged.bmp is cut short"), std::string::npos) << error;

    // 2 x 1, 24 bits: blue-green-red byte order, rows padded to four bytes.
    std::string bmp = std::string("BM") + std::string(8, '\0') + std::string("\x36\0\0\0", 4) +
                      std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0", 16) + std::string(24, '\0') +
                      std::string("\x30\x20\x10\x60\x50\x40\0\0", 8);
    app.WriteRaw("face.bmp", bmp);
    ASSERT_TRUE(ReadPhotoFile((app.Root() / "face.bmp").string(), 1600, &photo, &error)) << error;
    ASSERT_EQ(photo.width, 2);
    ASSERT_EQ(photo.height, 1);
    EXPECT_EQ(photo.pixels[0], 0x102030u);
    EXPECT_EQ(photo.pixels[1], 0x405060u);
}

// Only the kinds of photo the wizard offers are read: a drawing program's file (here a damaged
// one that announces a picture of some gigabytes) is refused by its first bytes, not decoded.
TEST(PhotoFile, OnlyPhotoKindsAreRead) {
    TempAppFolder app;
    const unsigned char xcf[] = {0x67, 0x69, 0x6d, 0x70, 0x20, 0x78, 0x63, 0x66, 0x20, 0xbe, 0xb2, 0xd4, 0xfa,
                                 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x28, 0x00, 0xd4,
                                 0xfa, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xfa, 0xff, 0xfa,
                                 0xfa, 0xfe, 0xfa, 0xfa, 0xff, 0xfa, 0xfa, 0xff, 0xfa, 0x00, 0xfa, 0x00};
    app.WriteRaw("drawing.jpg", std::string(reinterpret_cast<const char*>(xcf), sizeof xcf));
    RgbPixels photo;
    std::string error;
    EXPECT_FALSE(ReadPhotoFile((app.Root() / "drawing.jpg").string(), 1600, &photo, &error));
    EXPECT_NE(error.find("drawing.jpg is not a photo"), std::string::npos) << error;
}

// A long thin photo (one side shorter than the scaling factor) is scaled without reading past
// its last row, and keeps its colour.
TEST(PhotoFile, AThinPhotoIsScaledWithinItsRows) {
    TempAppFolder app;
    RgbPixels thin = Halves(1000, 1, 0x204060, 0x204060);
    std::string error;
    ASSERT_TRUE(WritePngFile((app.Root() / "thin.png").string(), thin, &error)) << error;
    RgbPixels photo;
    ASSERT_TRUE(ReadPhotoFile((app.Root() / "thin.png").string(), 256, &photo, &error)) << error;
    EXPECT_LE(photo.width, 256);
    EXPECT_EQ(photo.height, 1);
    EXPECT_EQ(photo.pixels[0], 0x204060u);
}
