/*
 * Checks the functions that read and write the player's plain-text settings files in the app
 * folder, each case in its own fresh TempAppFolder. Reader cases write a file's exact bytes with
 * WriteRaw, run the reader on app.files, then compare the resulting Settings value, the
 * diagnostics count and the message boxes shown. Writer cases read the files back as text, and one
 * round trip checks that SaveOptions and ReadPlayerSettings agree.
 */
#include <gtest/gtest.h>

#include <optional>

#include "shell/SettingsFiles.h"
#include "support/TempAppFolder.h"

namespace {

// One settings file as it lies in the app folder: nullopt means no file at all.
struct FileCase {
    const char* file;
    std::optional<std::string> bytes;
    const char* expected;  // the value read, as text
    bool reported;         // an unexpected value goes to the diagnostics
};

// Gives the field tied to file in the same text form as the table's expected value; an unknown
// file name gives "?", which matches no row, so a misspelt name fails instead of passing.
std::string ValueRead(const Settings& s, const std::string& file) {
    if (file == "Personalize.txt") return s.personalization ? "on" : "off";
    if (file == "DifficultyLevel.txt") return s.difficulty;
    if (file == "GraphicsMode.txt") return std::to_string(s.colourDepth);
    return "?";
}

}  // namespace

TEST(ReadPlayerSettings, EachFileFollowsItsReadRules) {
    // The rows show the rules: case is ignored, trailing spaces too ("on  " reads on), only the
    // first line counts ("\r\non" reads off), and an unknown word falls back to the default with
    // one report, as "yes", "Medium", "24" and "sixteen" do. Difficulty is stored as "Easy" or
    // "Hard" but defaults to lower-case "normal".
    const FileCase cases[] = {
        {"Personalize.txt", std::nullopt, "off", false},
        {"Personalize.txt", "", "off", false},
        {"Personalize.txt", "on\r\n", "on", false},
        {"Personalize.txt", "ON\r\n", "on", false},
        {"Personalize.txt", "On", "on", false},  // no line ending
        {"Personalize.txt", "Off\r\n", "off", false},
        {"Personalize.txt", "yes\r\n", "off", true},
        {"Personalize.txt", "on  \r\n", "on", false},
        {"Personalize.txt", "\r\non\r\n", "off", false},  // only the first line counts
        {"DifficultyLevel.txt", std::nullopt, "normal", false},
        {"DifficultyLevel.txt", "", "normal", false},
        {"DifficultyLevel.txt", "normal\r\n", "normal", false},
        {"DifficultyLevel.txt", "Normal\r\n", "normal", false},
        {"DifficultyLevel.txt", "easy\r\n", "Easy", false},
        {"DifficultyLevel.txt", "EASY\n", "Easy", false},
        {"DifficultyLevel.txt", "hArD\r\n", "Hard", false},
        {"DifficultyLevel.txt", "Medium\r\n", "normal", true},
        {"GraphicsMode.txt", std::nullopt, "32", false},
        {"GraphicsMode.txt", "", "32", false},
        {"GraphicsMode.txt", "16\r\n", "16", false},
        {"GraphicsMode.txt", "32\r\n", "32", false},
        {"GraphicsMode.txt", "24\r\n", "32", true},
        {"GraphicsMode.txt", "sixteen\r\n", "32", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " holding \"" + c.bytes.value_or("<no file>") + "\"");
        TempAppFolder app;
        // An empty optional leaves the file absent, while an empty string writes a file with no
        // bytes; both must give the default without a report.
        if (c.bytes) app.WriteRaw(c.file, *c.bytes);
        Settings s;
        s.personalization = true;  // the reader must set every value, not keep what was there
        s.difficulty = "Hard";
        s.colourDepth = 16;
        // The other two files hold valid values that differ from the defaults, so they add no
        // reports of their own and the count checked below belongs to the file under test.
        if (std::string(c.file) != "Personalize.txt") app.WriteRaw("Personalize.txt", "on\r\n");
        if (std::string(c.file) != "DifficultyLevel.txt") app.WriteRaw("DifficultyLevel.txt", "Hard\r\n");
        if (std::string(c.file) != "GraphicsMode.txt") app.WriteRaw("GraphicsMode.txt", "16\r\n");
        ReadPlayerSettings(*app.files, s);
        EXPECT_EQ(ValueRead(s, c.file), c.expected);
        // ASSERT stops the case here when the count is wrong, so Problems()[0] below is only read
        // when a report exists.
        ASSERT_EQ(app.diag.Count(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(app.diag.Problems()[0].file, app.App() + "\\" + c.file);
            EXPECT_EQ(app.diag.Problems()[0].line, 1);
        }
        EXPECT_TRUE(app.boxes.Shown().empty());  // a missing settings file is no error
    }
}

// The reader matches file names ignoring case, so upper- and lower-case spellings on disk are both
// found.
TEST(ReadPlayerSettings, FindsFilesWhateverTheirSpelling) {
    TempAppFolder app;
    app.Write("PERSONALIZE.TXT", {"On"});
    app.Write("difficultylevel.txt", {"Easy"});
    Settings s;
    ReadPlayerSettings(*app.files, s);
    EXPECT_TRUE(s.personalization);
    EXPECT_EQ(s.difficulty, "Easy");
}

// A missing GameMode.txt reads as not safe and is created holding "Normal" with a CRLF ending.
TEST(ReadGameMode, CreatesTheFileWithNormalWhenMissing) {
    TempAppFolder app;
    Settings s;
    ReadGameMode(*app.files, s);
    EXPECT_FALSE(s.safeMode);
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}

// The whole first line is compared, so "safely" is not "Safe", and an empty file leaves safe mode
// off.
TEST(ReadGameMode, SafeInAnyCaseSetsSafeModeAndOtherTextLeavesItOff) {
    const std::pair<const char*, bool> cases[] = {
        {"Safe\r\n", true}, {"SAFE\r\n", true}, {"Normal\r\n", false}, {"", false}, {"safely\r\n", false}};
    for (const auto& [bytes, safe] : cases) {
        SCOPED_TRACE(bytes);
        TempAppFolder app;
        app.WriteRaw("GameMode.txt", bytes);
        Settings s;
        ReadGameMode(*app.files, s);
        EXPECT_EQ(s.safeMode, safe);
        EXPECT_EQ(app.Read("GameMode.txt"), bytes);  // an existing file is never rewritten
    }
}

TEST(SaveOptions, WritesTheThreeFilesWithTheirOwnWords) {
    struct Case {
        const char* difficulty;
        bool personalization;
        int depth;
        const char* difficultyFile;
        const char* personalizeFile;
        const char* graphicsFile;
    };
    // Difficulty is written capitalised whatever its case, an empty or unknown one as Normal;
    // personalization is written as On or Off.
    const Case cases[] = {
        {"normal", false, 32, "Normal\r\n", "Off\r\n", "32\r\n"},
        {"Normal", true, 16, "Normal\r\n", "On\r\n", "16\r\n"},
        {"Easy", false, 32, "Easy\r\n", "Off\r\n", "32\r\n"},
        {"easy", false, 32, "Easy\r\n", "Off\r\n", "32\r\n"},
        {"Hard", true, 32, "Hard\r\n", "On\r\n", "32\r\n"},
        {"", false, 24, "Normal\r\n", "Off\r\n", "16\r\n"},  // any depth but 32 is written as 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        TempAppFolder app;
        // A lower-case personalize.txt with two lines already exists: the save must replace it
        // under that spelling with one line, not add a second file beside it.
        app.Write("personalize.txt", {"Off", "old second line"});
        Settings s;
        s.difficulty = c.difficulty;
        s.personalization = c.personalization;
        s.colourDepth = c.depth;
        SaveOptions(*app.files, s);
        EXPECT_EQ(app.Read("DifficultyLevel.txt"), c.difficultyFile);
        EXPECT_EQ(app.Read("personalize.txt"), c.personalizeFile);  // the existing file is replaced
        EXPECT_FALSE(app.Exists("Personalize.txt"));
        EXPECT_EQ(app.Read("GraphicsMode.txt"), c.graphicsFile);
    }
}

TEST(SaveOptions, WhatIsSavedIsReadBackTheSame) {
    TempAppFolder app;
    Settings saved;
    saved.difficulty = "Hard";
    saved.personalization = true;
    saved.colourDepth = 16;
    SaveOptions(*app.files, saved);
    Settings read;
    ReadPlayerSettings(*app.files, read);
    EXPECT_EQ(read.difficulty, "Hard");
    EXPECT_TRUE(read.personalization);
    EXPECT_EQ(read.colourDepth, 16);
}

// Only a first line equal to On in any case counts: a missing or empty file, Off, an On on the
// second line, or "online" all read as not on.
TEST(CrashGuard, OnlyAFirstLineOnCountsAsARunThatDidNotEnd) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"", false}, {"On\r\n", true}, {"on\r\n", true},
        {"Off\r\n", false},    {"Off\r\nOn\r\n", false}, {"online\r\n", false}};
    for (const auto& [bytes, on] : cases) {
        SCOPED_TRACE(bytes.value_or("<no file>"));
        TempAppFolder app;
        if (bytes) app.WriteRaw("GameRunning.txt", *bytes);
        EXPECT_EQ(CrashGuardOn(*app.files), on);
    }
}

TEST(CrashGuard, WritesOnAndOff) {
    TempAppFolder app;
    WriteCrashGuard(*app.files, true);
    EXPECT_EQ(app.Read("GameRunning.txt"), "On\r\n");
    EXPECT_TRUE(CrashGuardOn(*app.files));
    WriteCrashGuard(*app.files, false);
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    EXPECT_FALSE(CrashGuardOn(*app.files));
}

// Only the file's existence matters; MarkAgeGroupAnswered writes On with a CRLF ending.
TEST(AgeGroupAnswered, IsTheExistenceOfDialogModeTxt) {
    TempAppFolder app;
    EXPECT_FALSE(AgeGroupAnswered(*app.files));
    MarkAgeGroupAnswered(*app.files);
    EXPECT_EQ(app.Read("DialogMode.txt"), "On\r\n");
    EXPECT_TRUE(AgeGroupAnswered(*app.files));
    app.WriteRaw("DialogMode.txt", "");
    EXPECT_TRUE(AgeGroupAnswered(*app.files));  // whatever it holds
}

// Compares the whole word ignoring case; "normal" and an empty string are not easy.
TEST(IsEasy, OnlyEasyInAnyCase) {
    EXPECT_TRUE(IsEasy("Easy"));
    EXPECT_TRUE(IsEasy("EASY"));
    EXPECT_FALSE(IsEasy("normal"));
    EXPECT_FALSE(IsEasy("Normal"));
    EXPECT_FALSE(IsEasy("Hard"));
    EXPECT_FALSE(IsEasy(""));
}
