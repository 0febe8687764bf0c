/*
 * Checks the file service that TempAppFolder provides. It takes backslash names, either relative
 * to the app folder or with the app folder in front, and matches them against disk folders and
 * files in any letter case, using a listing cache that writes must keep current. Reads accept CR
 * LF, LF and a last line without an ending, and writes end every line with CR LF. Deleting works
 * on read-only files, and reading refuses folders.
 */
#include <gtest/gtest.h>

#include "support/TempAppFolder.h"

TEST(FileSystem, FindsFilesWhoseFoldersAreSpelledDifferentlyOnDisk) {
    TempAppFolder app;
    app.Write("INFO/lab/Beaker.TXT", {"one"});
    EXPECT_TRUE(app.fs->Exists(app.App() + "\\Info\\Lab\\beaker.txt"));
    EXPECT_TRUE(app.fs->Exists("\\info\\LAB\\BEAKER.txt"));
    EXPECT_FALSE(app.fs->Exists("\\Info\\Lab\\flask.txt"));
    // Locate returns the path as it is spelled on disk, not as it was asked for.
    EXPECT_EQ(app.fs->Locate("\\info\\lab\\beaker.txt"), app.Root() / "INFO/lab/Beaker.TXT");
}

TEST(FileSystem, NewFilesKeepTheGivenSpellingAndExistingOnesTheirOwn) {
    TempAppFolder app;
    app.Write("Info/Saved.txt", {"old"});
    ASSERT_TRUE(app.fs->Exists("\\info\\saved.txt"));  // fills the listing cache
    // The write makes the New folder under the existing Info folder and keeps the given spelling
    // only for the parts that are new.
    app.fs->WriteLines("\\INFO\\New\\Fresh.txt", {"x"});
    EXPECT_TRUE(app.Exists("Info/New/Fresh.txt"));
    // the cache saw the new folder
    EXPECT_TRUE(app.fs->Exists("\\info\\new\\fresh.txt"));
    // An existing file is overwritten under its own spelling rather than getting a second file
    // beside it that differs only in case.
    app.fs->WriteLines("\\info\\SAVED.TXT", {"new"});
    EXPECT_EQ(app.Read("Info/Saved.txt"), "new\r\n");
    EXPECT_FALSE(app.Exists("Info/SAVED.TXT"));
}

TEST(FileSystem, ReadsCrLfLfAndALastLineWithoutEnding) {
    TempAppFolder app;
    struct Case { const char* bytes; std::vector<std::string> lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"x\ry\r\n", {"x\ry"}},  // a lone CR stays in the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Every case rewrites the same file, and reading it as F.TXT still finds f.txt.
        app.WriteRaw("f.txt", c.bytes);
        auto lines = app.fs->ReadLines("\\F.TXT");
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST(FileSystem, WritingEndsEveryLineWithCrLfAndAppendKeepsTheOldText) {
    TempAppFolder app;
    app.fs->WriteLines("\\out.txt", {"a", "b"});
    EXPECT_EQ(app.Read("out.txt"), "a\r\nb\r\n");
    app.WriteRaw("out.txt", "x");  // no ending on the last line
    // Appending to text whose last line has no ending first ends that line, so y starts on a line
    // of its own.
    app.fs->WriteLines("\\out.txt", {"y"}, true);
    EXPECT_EQ(app.Read("out.txt"), "x\r\ny\r\n");
}

TEST(FileSystem, AWriteThatCannotFinishLeavesTheOldFile) {
    TempAppFolder app;
    app.Write("userdata.txt", {"precious"});
    // A folder where the temporary file would go cannot be created: the write fails, the old text stays.
    std::filesystem::create_directories(app.Root() / ("userdata.txt.tmp" + std::to_string(::getpid())));
    // The write fails because the temporary file beside the target cannot be created where a
    // folder already has its name.
    EXPECT_FALSE(app.fs->WriteLines("\\userdata.txt", {"half"}));
    EXPECT_EQ(app.Read("userdata.txt"), "precious\r\n");
}

TEST(FileSystem, DeleteIfExistsRemovesReadOnlyFilesAndIgnoresMissingOnes) {
    TempAppFolder app;
    app.Write("Ro.txt", {"x"});
    // The file is made read-only for its owner, yet the delete below still removes it.
    std::filesystem::permissions(app.Root() / "Ro.txt", std::filesystem::perms::owner_read);
    app.fs->DeleteIfExists("\\ro.txt");
    EXPECT_FALSE(app.Exists("Ro.txt"));
    // A missing file is no error for DeleteIfExists.
    app.fs->DeleteIfExists("\\missing.txt");
    EXPECT_FALSE(app.fs->Exists("\\ro.txt"));
}

TEST(FileSystem, AFolderIsNoFileToRead) {
    TempAppFolder app;
    app.Write("Info/Lab/beaker.txt", {"one"});
    // A folder gives no content, whether it is named with or without a trailing backslash.
    EXPECT_FALSE(app.fs->ReadBytes("\\Info\\Lab"));
    EXPECT_FALSE(app.fs->ReadLines("\\Info\\Lab\\"));
}
