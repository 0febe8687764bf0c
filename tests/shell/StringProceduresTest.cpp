/*
 * Tests the SF_ string helpers and the content-path helpers with direct calls and literal results.
 * The search helpers ignore case and give 1-based positions, with 0 for no match; the path helpers
 * resolve directory tokens and reshape the backslash paths used in content files.
 */
#include <gtest/gtest.h>

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

TEST(StringProcedures, InstrRevFindsTheLastOccurrence) {
    // The literal is a\b\c: its last backslash is at 1-based position 4.
    EXPECT_EQ(SF_InstrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(SF_InstrRev("x", "x"), 1);
    EXPECT_EQ(SF_InstrRev("X", "x"), 1);
    EXPECT_EQ(SF_InstrRev("abc", ""), 0);
    EXPECT_EQ(SF_InstrRev("abc", "z"), 0);
    // The match "BC" at position 5 wins over "bc" at 2 because case is ignored and the last one
    // counts.
    EXPECT_EQ(SF_InstrRev("abcABC", "bc"), 5);
}

TEST(StringProcedures, SplitRemoveAndReplaceActOnTheFirstOccurrenceIgnoringCase) {
    struct Case { const char* text; const char* find; const char* left; const char* right; const char* removed; };
    // An empty or absent find leaves text whole on both sides and unchanged after removal.
    const Case cases[] = {
        {"wrenchTOOLcursor", "tool", "wrench", "cursor", "wrenchcursor"},
        {"a_b_c", "_", "a", "b_c", "ab_c"},
        {"abc", "", "abc", "abc", "abc"},
        {"abc", "z", "abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SF_splitLeft(c.text, c.find), c.left);
        EXPECT_EQ(SF_splitRight(c.text, c.find), c.right);
        EXPECT_EQ(SF_remove(c.text, c.find), c.removed);
    }
    EXPECT_EQ(SF_replace("Tool", "tool", "Tool"), "Tool");
    // Only the first ".WAV", matched ignoring case, is replaced; the later ".wav" stays.
    EXPECT_EQ(SF_replace("a.WAV.wav", ".wav", ".wma"), "a.wma.wav");
    EXPECT_EQ(SF_replace("abc", "", "x"), "abc");
    EXPECT_TRUE(SF_isNothing(""));
    EXPECT_FALSE(SF_isNothing(" "));
}

TEST(StringProcedures, SplitNonEmptyDropsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitNonEmpty("cs_floor1hall1", "_"), (V{"cs", "floor1hall1"}));
    EXPECT_EQ(SplitNonEmpty("a__b_", "_"), (V{"a", "b"}));
    EXPECT_EQ(SplitNonEmpty("_toobj__hatch___changestate_open", "_"), (V{"toobj", "hatch", "changestate", "open"}));
    EXPECT_TRUE(SplitNonEmpty("", "_").empty());
    EXPECT_TRUE(SplitNonEmpty("___", "_").empty());
    // The third argument caps the piece count at 2, so the last piece keeps the rest, double space
    // included.
    EXPECT_EQ(SplitNonEmpty("a b  c d", " ", 2), (V{"a", "b  c d"}));
}

TEST(ContentPaths, DirectoryTokensResolveInTheirOrder) {
    struct Case { const char* dir; const char* path; const char* expected; };
    const Case cases[] = {
        {"\\Info\\screens\\floor1\\", "<PreviousDirectory>\\art\\door.bmp", "\\Info\\screens\\art\\door.bmp"},
        {"\\anything\\", "<GlobalDirectory>\\sounds\\click.wav", "\\Info\\GlobalReferences\\sounds\\click.wav"},
        {"\\Info\\a\\", "<currentdirectory>\\x.txt", "\\Info\\a\\x.txt"},
        // a token that is not at the start is removed where it stands, the directory still goes first
        {"\\Info\\a\\", "pre<CurrentDirectory>\\x.txt", "\\Info\\a\\prex.txt"},
        // only the first kind found is resolved
        {"\\Info\\a\\", "<CurrentDirectory>\\<GlobalDirectory>\\x", "\\Info\\a\\<GlobalDirectory>\\x"},
        {"\\Info\\a\\", "plain/not content", "plain/not content"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResolveDirectoryTokens(c.dir, c.path), c.expected);
    }
}

TEST(ContentPaths, DirectoryOfDropsTheAppFolderAndKeepsTheLastBackslash) {
    // A path without a backslash has no directory and gives an empty string.
    EXPECT_EQ(DirectoryOf("/opt/game\\Info\\screens\\hall.txt", "/opt/game"), "\\Info\\screens\\");
    EXPECT_EQ(DirectoryOf("\\Info\\screens\\hall.txt", "/opt/game"), "\\Info\\screens\\");
    EXPECT_EQ(DirectoryOf("hall.txt", "/opt/game"), "");
}

TEST(ContentPaths, ToolFreeAndSoundFileNames) {
    // The first "tool" and the first "cursor" are removed ignoring case: tooltoolcursor loses one
    // tool and its cursor, leaving tool.
    EXPECT_EQ(ToolFreeName("wrenchtool"), "wrench");
    EXPECT_EQ(ToolFreeName("WrenchCursor"), "Wrench");
    EXPECT_EQ(ToolFreeName("tooltoolcursor"), "tool");
    EXPECT_EQ(SoundFileName("a.wav.wav"), "a.wma.wav");
    EXPECT_EQ(SoundFileName("\\Info\\hi.WAV"), "\\Info\\hi.wma");
}
