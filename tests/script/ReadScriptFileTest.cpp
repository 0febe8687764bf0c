/*
 * Checks how ReadScriptFile and ReadScriptLines assemble a script from files under a temporary app
 * folder, replacing each line that contains "subscript" with the lines of the file it names. Each
 * test writes files through TempAppFolder and reads the door's script through the resolver in
 * DoorFolder. It then compares the lines returned with the message boxes and diagnostics the app
 * recorded. A missing file shows a message box, while a subscript line with no file goes to
 * diagnostics with a file and line. The last test parses the result and checks that each problem
 * names the file its line came from.
 */
#include <gtest/gtest.h>

#include "script/ScriptTestSupport.h"
#include "support/TempAppFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Resolves "<CurrentDirectory>\" to the door's folder, the way an object loader would.
struct DoorFolder {
    TempAppFolder app;
    // Called with the path that follows "subscript". ResolveDirectoryTokens is given the door
    // folder for the token, and the result is made a full name under the app folder, so
    // "<CurrentDirectory>\\common.txt" lands in Info/Door.
    std::function<std::string(const std::string&)> resolve = [this](const std::string& path) {
        return app.files->FullName(ResolveDirectoryTokens("\\Info\\Door\\", path));
    };
    std::string Full(const std::string& contentPath) const { return app.files->FullName(contentPath); }
};

}  // namespace

TEST(ReadScriptFile, ASubscriptLineIsReplacedByTheLinesOfItsFile) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt", {"begin", "subscript <CurrentDirectory>\\common.txt", "change open", "end"});
    // The subscript names common.txt while this file is written as Common.txt; the expected lines
    // show the lookup still finds it.
    f.app.Write("Info/Door/Common.txt", {"if action = *head", "runsound ouch", "endif"});
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve),
              (Lines{"begin", "if action = *head", "runsound ouch", "endif", "change open", "end"}));
    EXPECT_TRUE(f.app.boxes.Shown().empty());
}

TEST(ReadScriptFile, SubscriptIsFoundAnywhereInTheLineInAnyCase) {
    DoorFolder f;
    // The word is found inside "runSUBSCRIPTnow" and the path is taken from the word after it; the
    // leading spaces and the trailing "extra" do not stop the expansion.
    f.app.Write("Info/Door/script.txt", {"begin", "  runSUBSCRIPTnow   <CurrentDirectory>\\a.txt extra", "end"});
    f.app.Write("Info/Door/a.txt", {"change a"});
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve),
              (Lines{"begin", "change a", "end"}));
}

TEST(ReadScriptFile, IncludedLinesAreNotExpandedAgain) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt", {"begin", "subscript <CurrentDirectory>\\a.txt", "end"});
    f.app.Write("Info/Door/a.txt", {"change a", "subscript <CurrentDirectory>\\b.txt"});
    f.app.Write("Info/Door/b.txt", {"change b"});
    // b.txt's line never appears, so the subscript line read from a.txt is kept as plain text.
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve),
              (Lines{"begin", "change a", "subscript <CurrentDirectory>\\b.txt", "end"}));
}

TEST(ReadScriptFile, AFileThatIncludesItselfIsIncludedOnlyOnce) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt", {"begin", "subscript <CurrentDirectory>\\script.txt", "end"});
    // Because included lines are not expanded again, the self-inclusion stops after one copy,
    // nested between the outer "begin" and "end".
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve),
              (Lines{"begin", "begin", "subscript <CurrentDirectory>\\script.txt", "end", "end"}));
}

TEST(ReadScriptFile, AMissingSubscriptFileShowsTheMessageAndAddsNothing) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt", {"begin", "subscript <CurrentDirectory>\\gone.txt", "change open", "end"});
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve),
              (Lines{"begin", "change open", "end"}));
    // The failed subscript goes to a message box rather than to diagnostics, and its path is shown
    // with forward slashes under the app folder.
    ASSERT_EQ(f.app.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.app.boxes.Shown()[0].text, "File " + f.app.App() + "/Info/Door/gone.txt not found");
}

TEST(ReadScriptFile, AMissingScriptFileShowsTheMessageAndGivesNoLines) {
    DoorFolder f;
    EXPECT_TRUE(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve).empty());
    ASSERT_EQ(f.app.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.app.boxes.Shown()[0].text, "File " + f.app.App() + "/Info/Door/script.txt not found");
}

TEST(ReadScriptFile, ASubscriptLineWithoutAFileIsLeftOutAndReported) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt", {"begin", "subscript", "end"});
    EXPECT_EQ(ReadScriptFile(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve), (Lines{"begin", "end"}));
    EXPECT_TRUE(f.app.boxes.Shown().empty());
    ASSERT_EQ(f.app.diag.Count(), 1u);
    EXPECT_EQ(f.app.diag.Problems()[0].file, f.Full("\\Info\\Door\\script.txt"));
    EXPECT_EQ(f.app.diag.Problems()[0].line, 2);
}

TEST(ReadScriptLines, ComplaintsNameTheFileAndLineALineCameFrom) {
    DoorFolder f;
    f.app.Write("Info/Door/script.txt",
                {"begin", "change a", "subscript <CurrentDirectory>\\common.txt", "change b", "end", "change late"});
    f.app.Write("Info/Door/common.txt", {"change c", "if action = a", "change d"});
    ScriptLines source = ReadScriptLines(*f.app.files, f.Full("\\Info\\Door\\script.txt"), f.resolve);
    // One origin is kept per line, so a complaint about an included line can name the file and
    // line it was read from.
    ASSERT_EQ(source.lines.size(), source.origins.size());

    ScriptState script("door");
    script.Parse(source, &f.app.diag);
    // The "if" in common.txt runs to the end of the script: it swallows the rest, so the block
    // has no "end" either.
    ASSERT_EQ(f.app.diag.Count(), 2u);
    EXPECT_EQ(f.app.diag.Problems()[0].file, f.Full("\\Info\\Door\\common.txt"));
    EXPECT_EQ(f.app.diag.Problems()[0].line, 2);
    EXPECT_EQ(f.app.diag.Problems()[0].message, "if without endif");
    EXPECT_EQ(f.app.diag.Problems()[1].file, f.Full("\\Info\\Door\\script.txt"));
    EXPECT_EQ(f.app.diag.Problems()[1].line, 1);
    EXPECT_EQ(f.app.diag.Problems()[1].message, "begin without end");

    // A missing variable at run time is placed the same way.
    ScriptState other("other");
    f.app.Write("Info/Door/other.txt", {"begin", "subscript <CurrentDirectory>\\cond.txt", "end"});
    f.app.Write("Info/Door/cond.txt", {"", "if tool = x", "endif"});
    other.Parse(ReadScriptLines(*f.app.files, f.Full("\\Info\\Door\\other.txt"), f.resolve), &f.app.diag);
    RecordingTarget target;
    // The script is not given "tool", so evaluating the condition adds the third problem.
    other.Execute(ActionIs("x"), target);
    ASSERT_EQ(f.app.diag.Count(), 3u);
    EXPECT_EQ(f.app.diag.Problems()[2].file, f.Full("\\Info\\Door\\cond.txt"));
    EXPECT_EQ(f.app.diag.Problems()[2].line, 2);
}
