/*
 * Tests the three desktop settings files: full screen, volume and pause-in-background. Missing or
 * empty files give the defaults without complaint. On and Off are read without regard to case or
 * trailing space. Other values are reported and replaced by the defaults.
 */
#include <gtest/gtest.h>

#include "shell/DesktopSettings.h"
#include "support/TempAppFolder.h"

// Trace: "maybe", "101" and "sometimes" give three complaints and all three defaults, while "-1"
// and "50%" give one complaint each and volume 100. Full screen has no default: nullopt means no
// choice was read.
TEST(DesktopSettings, MissingFilesGiveTheDefaultsAndOddValuesAreReported) {
    struct Case {
        const char* fullScreen;  // nullptr: no file
        const char* volume;
        const char* pause;
        std::optional<bool> fullScreenRead;
        int volumeRead;
        bool pauseRead;
        size_t complaints;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, std::nullopt, 100, true, 0},
        {"", "", "", std::nullopt, 100, true, 0},
        {"on", "0", "OFF", true, 0, false, 0},
        {"Off ", "55", "On", false, 55, true, 0},
        {"maybe", "101", "sometimes", std::nullopt, 100, true, 3},
        {"Off", "-1", "Off", false, 100, false, 1},
        {"Off", "50%", "Off", false, 100, false, 1},
    };
    for (const auto& c : cases) {
        // Labels each failure with the full screen and volume inputs, "-" marking a missing file.
        SCOPED_TRACE(std::string(c.fullScreen ? c.fullScreen : "-") + "/" + (c.volume ? c.volume : "-"));
        TempAppFolder app;
        if (c.fullScreen) app.Write("FullScreen.txt", {c.fullScreen});
        if (c.volume) app.Write("Volume.txt", {c.volume});
        if (c.pause) app.Write("PauseInBackground.txt", {c.pause});
        EXPECT_EQ(ReadFullScreenChoice(*app.files), c.fullScreenRead);
        EXPECT_EQ(ReadVolume(*app.files), c.volumeRead);
        EXPECT_EQ(ReadPauseInBackground(*app.files), c.pauseRead);
        EXPECT_EQ(app.diag.Count(), c.complaints);
    }
}

// Writing clamps the volume to 0..100: 140 is written as "100", and -5 reads back as 0. Each line
// ends in CR LF.
TEST(DesktopSettings, WrittenValuesReadBackAndTheVolumeStaysInRange) {
    TempAppFolder app;
    WriteFullScreenChoice(*app.files, false);
    EXPECT_EQ(app.Read("FullScreen.txt"), "Off\r\n");
    EXPECT_EQ(ReadFullScreenChoice(*app.files), false);
    WriteFullScreenChoice(*app.files, true);
    EXPECT_EQ(ReadFullScreenChoice(*app.files), true);
    WriteVolume(*app.files, 140);
    EXPECT_EQ(app.Read("Volume.txt"), "100\r\n");
    WriteVolume(*app.files, -5);
    EXPECT_EQ(ReadVolume(*app.files), 0);
}
