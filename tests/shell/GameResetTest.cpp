/*
 * Tests ResetGameFiles and ResetSavedPaintings. The reset deletes saved progress, help flags and
 * game choices from the application folder and keeps display and dialog settings. Only in edition
 * 5 does it also overwrite the easel paintings with the blank canvas, and it does so without
 * touching other files in that folder.
 */
#include <gtest/gtest.h>

#include "shell/GameReset.h"
#include "shell/SettingsFiles.h"
#include "support/TempAppFolder.h"

// Of the two dialog files only DialogMode2.txt goes, while DialogMode.txt stays; a full reset
// reports nothing.
TEST(ResetGameFiles, DeletesProgressHelpFlagsAndChoicesButKeepsTheRest) {
    TempAppFolder app;
    app.Write("userdata.txt", {"progress"});
    app.Write("userdata.recovery.txt", {"progress"});
    app.Write("HelpSys.txt", {"True", "True", "True", "True", "True"});
    app.Write("GameMode.txt", {"Safe"});
    app.Write("DifficultyLevel.txt", {"Hard"});
    app.Write("DialogMode2.txt", {"On"});
    app.Write("DialogMode.txt", {"On"});
    app.Write("Personalize.txt", {"On"});
    app.Write("GraphicsMode.txt", {"16"});
    app.Write("GameRunning.txt", {"Off"});
    ResetGameFiles(*app.files, 9);
    for (const char* gone : {"userdata.txt", "userdata.recovery.txt", "HelpSys.txt", "GameMode.txt", "DifficultyLevel.txt",
                             "DialogMode2.txt"})
        EXPECT_FALSE(app.Exists(gone)) << gone;
    for (const char* kept : {"DialogMode.txt", "Personalize.txt", "GraphicsMode.txt", "GameRunning.txt"})
        EXPECT_TRUE(app.Exists(kept)) << kept;
    EXPECT_EQ(app.diag.Count(), 0u);
}

TEST(ResetGameFiles, MissingFilesAreSkippedAndTheNextLaunchStartsInNormalMode) {
    TempAppFolder app;
    app.Write("GameMode.txt", {"Safe"});
    ResetGameFiles(*app.files, 9);
    // The second reset finds nothing to delete and still shows no box. Reading the mode afterwards
    // gives normal mode and writes "Normal" back to GameMode.txt.
    ResetGameFiles(*app.files, 9);
    EXPECT_TRUE(app.boxes.Shown().empty());
    Settings s;
    ReadGameMode(*app.files, s);
    EXPECT_FALSE(s.safeMode);
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}

// In edition 5 both easel bitmaps, one named in upper case, take the contents of GlobalCanvas.bmp.
// notes.txt and the canvas itself keep theirs.
TEST(ResetGameFiles, ClearsTheSavedPaintingsOnlyInEditionFive) {
    for (int edition : {9, 5}) {
        SCOPED_TRACE(edition);
        TempAppFolder app;
        app.WriteRaw("Info/GlobalReferences/Canvas/GlobalCanvas.bmp", "blank");
        app.WriteRaw("Info/GlobalReferences/Canvas/easel1.bmp", "painting one");
        app.WriteRaw("Info/GlobalReferences/Canvas/Easel2.BMP", "painting two");
        app.WriteRaw("Info/GlobalReferences/Canvas/notes.txt", "not a painting");
        ResetGameFiles(*app.files, edition);
        // A null expected stands for edition 9, where each painting must keep its own content.
        const char* expected = edition == 5 ? "blank" : nullptr;
        EXPECT_EQ(app.Read("Info/GlobalReferences/Canvas/easel1.bmp"), expected ? expected : "painting one");
        EXPECT_EQ(app.Read("Info/GlobalReferences/Canvas/Easel2.BMP"), expected ? expected : "painting two");
        EXPECT_EQ(app.Read("Info/GlobalReferences/Canvas/notes.txt"), "not a painting");
        EXPECT_EQ(app.Read("Info/GlobalReferences/Canvas/GlobalCanvas.bmp"), "blank");
    }
}

// Without GlobalCanvas.bmp nothing is overwritten, and one problem names the missing canvas by its
// backslash path.
TEST(ResetSavedPaintings, WithoutTheBlankCanvasKeepsThePaintingsAndReportsIt) {
    TempAppFolder app;
    app.WriteRaw("Info/GlobalReferences/Canvas/easel1.bmp", "painting one");
    ResetSavedPaintings(*app.files);
    EXPECT_EQ(app.Read("Info/GlobalReferences/Canvas/easel1.bmp"), "painting one");
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].file, app.App() + "\\Info\\GlobalReferences\\Canvas\\GlobalCanvas.bmp");
}
