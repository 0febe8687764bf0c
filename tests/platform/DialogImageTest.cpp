// The launcher's pictures go through the game's own bitmap reader: a dialog shows every bitmap a
// screen can show, and a damaged one is refused with its reason instead of being allocated.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/dialogs/DialogWindow.h"
#include "render/BitmapBytes.h"
#include "render/BitmapFile.h"
#include "support/OffscreenVideo.h"
#include "support/TempAppFolder.h"

namespace {

class DialogImage : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("BUILDAROO_SCALE", "1", 1);
        if (!StartVideoForTest()) GTEST_SKIP() << "no video";
        win = DialogWindow::Open("pictures", 16, 8, false);
        ASSERT_TRUE(win);
        win->FillRect(0, 0, 16, 8, 0x000000);
    }

    // The dialog's picture at (x, y) as 0xRRGGBB, read back from a screenshot.
    std::uint32_t PixelAt(int x, int y) {
        const std::string shot = (app.Root() / "shot.bmp").string();
        EXPECT_TRUE(win->SaveScreenshot(shot));
        std::string error;
        SDL_Surface* s = ReadBitmapFile(shot, &error);
        EXPECT_TRUE(s) << error;
        if (!s) return 0xFFFFFFFF;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_XRGB8888, 0);
        SDL_FreeSurface(s);
        std::uint32_t v = static_cast<const std::uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF;
        SDL_FreeSurface(rgb);
        return v;
    }

    TempAppFolder app;
    std::unique_ptr<DialogWindow> win;
};

TEST_F(DialogImage, ShowsABitmapWithTenBitsAChannel) {
    TestImage image(2, 1, RGB{255, 0, 0});
    image.At(1, 0) = RGB{0, 0, 255};
    app.WriteRaw("button.bmp", EncodeBitFieldsBitmap(image, 32, 0x3FF00000, 0x000FFC00, 0x000003FF));
    std::string error;
    ASSERT_TRUE(win->DrawImage((app.Root() / "button.bmp").string(), 3, 2, 10, 10, &error)) << error;
    EXPECT_EQ(PixelAt(3, 2), 0xFF0000u);
    EXPECT_EQ(PixelAt(4, 2), 0x0000FFu);
    EXPECT_EQ(PixelAt(5, 2), 0x000000u);
}

TEST_F(DialogImage, RefusesADamagedBitmapWithItsReasonEveryTime) {
    // The header claims 30000 x 30000 pixels; the file holds four.
    std::string bytes = EncodeBitmap(TestImage(2, 2, RGB{1, 2, 3}), 24);
    std::string huge;
    PutLE(huge, 30000, 4);
    bytes.replace(18, 4, huge).replace(22, 4, huge);
    app.WriteRaw("cut.bmp", bytes);
    const std::string path = (app.Root() / "cut.bmp").string();
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_FALSE(win->DrawImage(path, 0, 0, 16, 8, &error));
        EXPECT_NE(error.find("cut.bmp"), std::string::npos) << error;
    }
    EXPECT_EQ(PixelAt(0, 0), 0x000000u);
}

}  // namespace
