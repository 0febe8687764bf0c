#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "render/PhotoFile.h"
#include "support/MiniGame.h"
#include "support/RunBinary.h"
#include "support/DemoCopy.h"

namespace {
// Runs the launcher-to-exit script on a virtual X display; yes is the exit dialog's yes button,
// first an optional click on the first screen.
int PlayInRealWindows(const TempAppFolder& app, const std::string& yes, const std::string& first = "") {
    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/launcher_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' " + yes + " " + first + " 2>&1";
    return std::system(command.c_str());
}
// A 400 x 300 JPEG: blue, with a green square from (150, 100) to (250, 200) for the face.
bool WriteTestPhoto(const std::string& path) {
    RgbPixels photo;
    photo.width = 400;
    photo.height = 300;
    photo.pixels.assign(400 * 300, 0x1E28C8);
    for (int y = 100; y < 200; ++y)
        for (int x = 150; x < 250; ++x) photo.pixels[static_cast<size_t>(y * 400 + x)] = 0x28C832;
    std::string error;
    return WriteJpegFile(path, photo, 95, &error);
}
bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") == 0; }
}  // namespace

// Real windows on a virtual X display, driven with real input events.
TEST(RealWindows, LauncherPlayAgeGroupGameWindowEscapeAndExit) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    MiniGame(app).WriteAll();
    EXPECT_EQ(PlayInRealWindows(app, "250 250"), 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << app.Read("run.log");
    EXPECT_EQ(app.Read("DialogMode.txt"), "On\r\n");
    EXPECT_TRUE(app.Exists("userdata.txt"));
    EXPECT_EQ(app.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}

TEST(RealWindows, TheDemoEditionFromTheLauncherIntoTheHallAndOut) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    TempAppFolder app;
    CopyDemoContent(app);
    // As it ships: the accelerated renderer draws into the real window.
    std::filesystem::copy(std::string(BUILDAROO_DEMO_DIR) + "/Renderer.txt", app.Root() / "Renderer.txt");
    // START on the title screen, then Escape and the exit dialog's YES.
    EXPECT_EQ(PlayInRealWindows(app, "290 140", "400 375"), 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n") << app.Read("run.log");
    EXPECT_NE(app.Read("userdata.txt").find("floor1hall1"), std::string::npos) << app.Read("run.log");
    EXPECT_EQ(app.Read("HelpSys.txt").substr(0, 6), "True\r\n");  // the hall's first-time hint was given
}

// The photo wizard by mouse alone (own chooser) or with the desktop's dialog driven by keys,
// then the game with the child's figure at the pointer.
void PersonaliseAndPlay(const std::string& chooser) {
    TempAppFolder app;
    CopyDemoContent(app);
    app.Write("DialogMode.txt", {"On"});  // the age group was asked before
    const std::string figurePath = (app.Root() / "Info/GlobalReferences/images/person/doctor.bmp").string();
    const std::string shippedFigure = app.Read("Info/GlobalReferences/images/person/doctor.bmp");
    // The parent's photo: a blue background and a green face where the outline goes round.
    std::filesystem::create_directories(app.Root() / "photos");
    const std::string photo = (app.Root() / "photos/child.jpg").string();
    ASSERT_TRUE(WriteTestPhoto(photo));
    const auto photoBytes = app.Read("photos/child.jpg");

    std::string command = std::string("bash '") + BUILDAROO_SOURCE_DIR + "/tests/e2e/wizard_xvfb.sh' '" +
                          BUILDAROO_BINARY + "' '" + app.App() + "' '" + (app.Root() / "photos").string() +
                          "' 290 140 " + chooser + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << app.Read("run.log");
    EXPECT_EQ(app.Read("Personalize.txt"), "On\r\n") << app.Read("run.log");
    EXPECT_EQ(app.Read("photos/child.jpg"), photoBytes);  // the photo is never changed
    ASSERT_NE(app.Read("Info/GlobalReferences/images/person/doctor.bmp"), shippedFigure);

    // The figure as saved: the green face one pixel right of centre, above the suit.
    RgbPixels figure, frame;
    std::string error;
    ASSERT_TRUE(ReadBitmapPixels(figurePath, &figure, &error)) << error;
    ASSERT_EQ(figure.width, 64);
    ASSERT_EQ(figure.height, 128);
    auto at = [](const RgbPixels& p, int x, int y) { return p.pixels[static_cast<size_t>(y * p.width + x)]; };
    auto greenish = [](std::uint32_t c) { return ((c >> 8) & 0xFF) > 160 && ((c >> 16) & 0xFF) < 90 && (c & 0xFF) < 90; };
    EXPECT_TRUE(greenish(at(figure, 33, 16))) << std::hex << at(figure, 33, 16);

    // The game's last frame: the figure drawn with its top left 82 left of and 50 above the pointer.
    ASSERT_TRUE(ReadBitmapPixels((app.Root() / "game.bmp").string(), &frame, &error)) << error << app.Read("run.log");
    ASSERT_EQ(frame.width, 800);
    int compared = 0, differing = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint32_t c = at(figure, x, y);
            if (c == 0xC8C8C8) continue;  // see-through
            ++compared;
            if (at(frame, 290 - 82 + x, 140 - 50 + y) != c) ++differing;
        }
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(differing, 0) << "of " << compared << " figure pixels";
}

TEST(RealWindows, ThePhotoWizardWithItsOwnChooserAndThePersonCursorInTheGame) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    PersonaliseAndPlay("own");
}

TEST(RealWindows, ThePhotoWizardWithTheDesktopsOpenFileDialog) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    if (std::system("command -v zenity >/dev/null") != 0) GTEST_SKIP() << "zenity is needed";
    PersonaliseAndPlay("desktop");
}
