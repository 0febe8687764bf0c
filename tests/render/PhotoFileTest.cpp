#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "render/PhotoFile.h"
#include "support/TempAppFolder.h"

namespace {

// A picture with a left half of one colour and a right half of another, written by SDL2_image.
SDL_Surface* Halves(int w, int h, std::uint32_t left, std::uint32_t right, Uint8 alpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, (left >> 16) & 0xFF, (left >> 8) & 0xFF, left & 0xFF, alpha));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (right >> 16) & 0xFF, (right >> 8) & 0xFF, right & 0xFF, alpha));
    return s;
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
    SDL_Surface* s = Halves(3000, 2000, 0xD02020, 0x2020D0);
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    auto before = std::filesystem::last_write_time(path);
    RgbPixels photo;
    std::string error;
    ASSERT_TRUE(ReadPhotoFile(path, 1600, &photo, &error)) << error;
    EXPECT_EQ(photo.width, 1500);  // halved: the longer side no more than 1600
    EXPECT_EQ(photo.height, 1000);
    EXPECT_TRUE(Near(photo.pixels[10 * 1500 + 10], 0xD02020, 12));
    EXPECT_TRUE(Near(photo.pixels[10 * 1500 + 1490], 0x2020D0, 12));
    EXPECT_EQ(std::filesystem::last_write_time(path), before);  // only read
}

TEST(PhotoFile, APngWithSeeThroughPixelsLiesOnWhite) {
    TempAppFolder app;
    std::string path = (app.Root() / "clear.png").string();
    SDL_Surface* s = Halves(40, 20, 0x000000, 0x000000, 0);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    RgbPixels photo;
    std::string error;
    ASSERT_TRUE(ReadPhotoFile(path, 1600, &photo, &error)) << error;
    ASSERT_EQ(photo.width, 40);
    EXPECT_EQ(photo.pixels[0], 0xFFFFFFu);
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
