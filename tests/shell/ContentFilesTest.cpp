/*
 * Tests OpenContentFile. A missing file gives a null stream and a "not found" box that shows the
 * path as it is spelled on disk. Read errors go to the diagnostics with their line numbers instead
 * of to boxes. Write and Append end each line with CR LF. A record needs at least two lines.
 */
#include <gtest/gtest.h>

#include "support/TempAppFolder.h"

// The name uses backslashes and "Info", while the folder on disk is "INFO"; exactly one box is
// shown, under a fixed caption.
TEST(OpenContentFile, AMissingFileShowsTheNotFoundMessageWithItsRealPathAndGivesNoStream) {
    TempAppFolder app;
    app.Write("INFO/readme.txt", {"x"});
    std::string name = app.App() + "\\Info\\nothere.txt";
    EXPECT_EQ(app.files->OpenContentFile(name, FileMode::Read, false), nullptr);
    ASSERT_EQ(app.boxes.Shown().size(), 1u);
    // The path as it is on this system: slashes, and the folder's own spelling on disk.
    EXPECT_EQ(app.boxes.Shown()[0].text, "File " + app.App() + "/INFO/nothere.txt not found");
    EXPECT_EQ(app.boxes.Shown()[0].caption, "Mediko");
}

TEST(OpenContentFile, ReadsNumberedLinesAndReportsReadingPastTheEnd) {
    TempAppFolder app;
    app.Write("Info/data.txt", {"first", "12", "twelve"});
    // Lookup ignores case: "info\\DATA.txt" opens the file written as "Info/data.txt".
    auto in = app.files->OpenContentFile(app.App() + "\\info\\DATA.txt", FileMode::Read, false);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadLine(), "first");
    EXPECT_EQ(in->ReadNumber(), 12.0);
    EXPECT_EQ(in->ReadNumber(), std::nullopt);
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 3);
    EXPECT_TRUE(in->AtEndOfStream());
    EXPECT_EQ(in->ReadLine(), "");
    EXPECT_EQ(in->ReadLine(), "");
    ASSERT_EQ(app.diag.Count(), 2u);  // past the end is reported once
    EXPECT_EQ(app.diag.Problems()[1].line, 4);
    EXPECT_TRUE(app.boxes.Shown().empty());
}

TEST(OpenContentFile, WriteModeEmptiesCreatesAndEndsLinesWithCrLf) {
    TempAppFolder app;
    app.Write("GameRunning.txt", {"On", "extra"});
    {
        // Each scope closes its stream at its end, before the file is read. Write mode drops the
        // old "extra" line, and Append mode adds after the existing text.
        auto out = app.files->OpenContentFile(app.App() + "\\GameRunning.txt", FileMode::Write, true);
        ASSERT_NE(out, nullptr);
        out->WriteLine("Off");
    }
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    {
        auto out = app.files->OpenContentFile(app.App() + "\\GameRunning.txt", FileMode::Append, false);
        out->WriteLine("more");
    }
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\nmore\r\n");
    // Write mode creates a file that does not exist, and ContentFileExists finds it regardless of
    // case.
    auto created = app.files->OpenContentFile(app.App() + "\\New.txt", FileMode::Write, true);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Close());
    EXPECT_TRUE(app.files->ContentFileExists(app.App() + "\\new.txt"));
}

TEST(OpenContentFile, ARecordWhoseFirstLineIsTheLastLineIsReportedAndLeftOut) {
    TempAppFolder app;
    app.Write("Info/list.txt", {"a", "a2", "b"});
    auto in = app.files->OpenContentFile(app.App() + "\\Info\\list.txt", FileMode::Read, false);
    std::string first;
    ASSERT_TRUE(in->BeginRecord(first));
    EXPECT_EQ(first, "a");
    EXPECT_EQ(in->ReadLine(), "a2");
    EXPECT_FALSE(in->BeginRecord(first));  // "b" alone is no record
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 4);
    EXPECT_FALSE(in->BeginRecord(first));
    EXPECT_EQ(app.diag.Count(), 1u);
}
