#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "launcher/LauncherLayout.h"
#include "launcher/LauncherSession.h"
#include "platform/Window.h"
#include "support/TempAppFolder.h"

// The launcher's windows for real, on the display when there is one and otherwise on SDL's
// off-screen driver: what reaches the windows' pictures is read back from screenshots.
namespace {

void PutLE(std::string& b, size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t GetLE(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + static_cast<size_t>(i)])) << (8 * i);
    return v;
}

// A 24-bit bottom-up Windows bitmap with the colour pixel(x, y) gives.
void WriteBmp(TempAppFolder& app, const std::string& relative, int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
    std::string b(54 + row * static_cast<size_t>(h), '\0');
    b[0] = 'B', b[1] = 'M';
    PutLE(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLE(b, 10, 54, 4);
    PutLE(b, 14, 40, 4);
    PutLE(b, 18, static_cast<std::uint32_t>(w), 4);
    PutLE(b, 22, static_cast<std::uint32_t>(h), 4);
    PutLE(b, 26, 1, 2);
    PutLE(b, 28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) PutLE(b, 54 + static_cast<size_t>(h - 1 - y) * row + static_cast<size_t>(x) * 3, pixel(x, y), 3);
    app.WriteRaw(relative, b);
}

// Reads one pixel (0xRRGGBB) of a 24- or 32-bit bitmap file.
struct Screenshot {
    explicit Screenshot(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Valid() const { return bytes.size() > 54 && bytes[0] == 'B' && bytes[1] == 'M'; }
    std::uint32_t At(int x, int y) const {
        int w = static_cast<int>(GetLE(bytes, 18, 4));
        auto h = static_cast<std::int32_t>(GetLE(bytes, 22, 4));
        int bpp = static_cast<int>(GetLE(bytes, 28, 2)) / 8;
        size_t row = (static_cast<size_t>(w) * static_cast<size_t>(bpp) + 3) & ~size_t(3);
        int line = h > 0 ? h - 1 - y : y;
        return GetLE(bytes, GetLE(bytes, 10, 4) + static_cast<size_t>(line) * row + static_cast<size_t>(x * bpp), 3);
    }
    std::string bytes;
};

class FakeCharacter : public RoleModelCharacter {
public:
    explicit FakeCharacter(int* turnedOff) : m_turnedOff(turnedOff) {}
    int Width() const override { return 40; }
    int Height() const override { return 60; }
    void Draw(PixelImage& into) override { into.FillRect(10, 10, 20, 40, 0x0000FF); }
    void TurnOff() override { ++*m_turnedOff; }

private:
    int* m_turnedOff;
};

}  // namespace

TEST(LauncherSmoke, WindowsShowTheLauncherItsButtonsAndTheCharacter) {
    bool offscreen = std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr;
    if (offscreen) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bool video = InitVideo();
    if (offscreen) ::unsetenv("SDL_VIDEODRIVER");
    if (!video) GTEST_SKIP() << "no display and no off-screen video driver";

    TempAppFolder app;
    app.Write("DialogMode.txt", {"On"});
    // The play picture: red on the left, the see-through key colour on the right.
    WriteBmp(app, "Info/Launcher/Play.bmp", 260, 64, [](int x, int) { return x < 130 ? 0xFF0000u : 0xC8C8C8u; });
    int turnedOff = 0;
    std::string header;
    LauncherOptions options;
    options.makeCharacter = [&](Runtime&, const std::string& headerFullName) {
        header = headerFullName;
        return std::make_unique<FakeCharacter>(&turnedOff);
    };
    LauncherSession session(app.runtime, options);
    ASSERT_TRUE(session.Open());
    EXPECT_EQ(header, app.App() + "\\Info\\rolemodel\\patientobj.txt");
    session.Start();
    session.Step(0);
    ASSERT_TRUE(session.Logic().Visible(LauncherWindow::Launcher));

    const WindowLayout& l = LayoutOf(LauncherWindow::Launcher);
    std::string shot = app.App() + "/launcher.bmp";
    ASSERT_TRUE(session.View().SaveScreenshot(LauncherWindow::Launcher, shot));
    Screenshot s(shot);
    ASSERT_TRUE(s.Valid());
    EXPECT_EQ(s.At(0, 0), 0xC0C0C0u);                  // the bevelled frame
    EXPECT_EQ(s.At(l.width - 1, l.height / 2), 0x404040u);
    EXPECT_EQ(s.At(10, l.height - 10), kLauncherGreen);  // the background
    Rect play = ButtonRect(l, 1);
    EXPECT_EQ(s.At(play.x + 10, play.y + 10), 0xFF0000u);   // the picture
    EXPECT_EQ(s.At(play.x + 200, play.y + 10), kLauncherGreen);  // its key colour lets the background through
    Rect opts = ButtonRect(l, 5);
    EXPECT_EQ(s.At(opts.x + 3, opts.y + 3), 0xE8E8E8u);  // no picture: a drawn button
    bool reported = false;
    for (const auto& p : app.diag.Problems()) reported |= p.file == app.App() + "\\Info\\launcher\\options.bmp";
    EXPECT_TRUE(reported);

    // The pointer over the options button shows its highlighted image, one pixel off.
    session.Logic().PointerMoved(LauncherWindow::Launcher, opts.x + 20, opts.y + 20);
    session.Step(0);
    ASSERT_TRUE(session.View().SaveScreenshot(LauncherWindow::Launcher, shot));
    Screenshot lit(shot);
    EXPECT_EQ(lit.At(opts.x + 4, opts.y + 4), 0xFFF2A0u);
    EXPECT_EQ(lit.At(opts.x, opts.y + 20), kLauncherGreen);

    // The role-model window draws the character on its 100 ms tick.
    app.timers.AdvanceBy(100);
    ASSERT_TRUE(session.View().SaveScreenshot(LauncherWindow::RoleModel, shot));
    Screenshot role(shot);
    EXPECT_EQ(role.At(20, 20), 0x0000FFu);
    EXPECT_NE(role.At(2, 2), 0x0000FFu);

    session.Logic().Play();
    EXPECT_EQ(session.Outcome(), LauncherOutcome::Play);
    EXPECT_EQ(turnedOff, 1);
    EXPECT_EQ(app.timers.Count(), 0u);  // the role-model timer is gone
}
