/*
 * Tests the readers of an object's text files: placement words, states, regions, frames and
 * animation records. Each fixture test writes lines to f.txt in a temporary app folder, opens it
 * through the folder's content-file access and hands the stream to one reader. Malformed input is
 * expected to show up as problems in app.diag, with a line number wherever a test checks one.
 */
#include <gtest/gtest.h>

#include "objects/ObjectFiles.h"
#include "support/TempAppFolder.h"

namespace {

// One expected result of ParsePlacement: the word, the axis it is read for, and the screen
// position, frame-set size and stablePlusZero flag it must give.
struct PlacementCase {
    const char* line;
    bool horizontal;
    int screen;
    int setSize;
    bool stablePlusZero;
};

TEST(ParsePlacement, EveryFormInItsOrder) {
    // A slash or backslash, with or without spaces, adds a frame-set size after the position on
    // either axis. "stable" gives -1 and "stable+N" gives -N, while "N+M" adds, so "10+5" gives
    // 15. Only the horizontal "stable+0" sets the flag, and it keeps -1.
    const PlacementCase cases[] = {
        {"stable/640", true, -1, 640, false},
        {"100/0", true, 100, 0, false},
        {"stable\\480", false, -1, 480, false},
        {"20 \\ 30", true, 20, 30, false},
        {"stable+5", true, -5, 0, false},
        {"stable + 7", true, -7, 0, false},
        {"stable+1", true, -1, 0, false},  // places exactly like "stable"
        {"10+5", true, 15, 0, false},
        {"stable+0", false, 0, 0, false},  // vertically an absolute 0
        {"stable+0", true, -1, 0, true},
        {"STABLE", true, -1, 0, false},
        {"250", true, 250, 0, false},
        {"-3", true, -3, 0, false},  // a negative number is read as it stands
        {"40000", true, 40000, 0, false},  // an absolute position is a 32-bit number
        {"99999999", false, 99999999, 0, false},
        {"-40000", true, -40000, 0, false},
        {"5000000000", true, kFrameNumberLimit, 0, false},  // kept where sums cannot overflow
    };
    for (const auto& c : cases) {
        Placement p = ParsePlacement(c.line, c.horizontal);
        EXPECT_EQ(p.screen, c.screen) << c.line;
        EXPECT_EQ(p.frameSetSize, c.setSize) << c.line;
        EXPECT_EQ(p.stablePlusZero, c.stablePlusZero) << c.line;
        EXPECT_FALSE(p.badNumber) << c.line;
    }
    // A word that is neither "stable" nor a number sets badNumber and leaves the position at 0.
    EXPECT_TRUE(ParsePlacement("left", true).badNumber);
    EXPECT_EQ(ParsePlacement("left", true).screen, 0);
}

class ObjectFilesTest : public ::testing::Test {
protected:
    // The path is built from App() with a backslash, in the same form as other content paths in
    // these tests.
    std::unique_ptr<TextStream> Open(const std::vector<std::string>& lines) {
        app.Write("f.txt", lines);
        return app.files->OpenContentFile(app.App() + "\\f.txt", FileMode::Read, false);
    }
    TempAppFolder app;
};

TEST_F(ObjectFilesTest, StatesFileRecordsAndTheLastLoneName) {
    // A state record is six lines: name, sound, animation, script and two more. The trailing
    // "dangling" starts a record with no further lines and is dropped without a problem.
    auto in = Open({"default", "snd", "anim", "script", "x", "x", "open", "nothing", "unchanged", "nothing", "x", "x",
                    "dangling"});
    auto states = ReadStatesFile(*in);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].Name(), "default");
    EXPECT_EQ(states[0].SoundState(), "snd");
    EXPECT_EQ(states[0].AnimationState(), "anim");
    EXPECT_EQ(states[0].ScriptState(), "script");
    EXPECT_EQ(states[1].Name(), "open");
    // sourceLine is 1-based and points at the record's name line; "open" is the seventh line.
    EXPECT_EQ(states[1].sourceLine, 7);
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(ObjectFilesTest, StatesFileNothingAndCutShortRecord) {
    // A first line of "Nothing", in any case, means no states even when records follow.
    EXPECT_TRUE(ReadStatesFile(*Open({"Nothing", "a", "b", "c", "d", "e"})).empty());
    auto states = ReadStatesFile(*Open({"default", "snd"}));
    EXPECT_TRUE(states.empty());
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 3);
}

TEST_F(ObjectFilesTest, RegionFileKeepsFileOrder) {
    // A region record is a name followed by X1, Y1, X2 and Y2, so "hat 5 0 8 3" gives X2 = 8.
    auto regions = ReadRegionFile(*Open({"head", "0", "0", "10", "10", "hat", "5", "0", "8", "3"}));
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[1].Name, "hat");
    EXPECT_EQ(regions[1].X2, 8);
    EXPECT_TRUE(ReadRegionFile(*Open({"nothing"})).empty());
}

TEST_F(ObjectFilesTest, FramesFileReadsRegionVirtualAndPlacement) {
    // A frame record is nine lines: name, region, horizontal and vertical placement, texture x and
    // y, width, height, and a last line not checked here.
    auto frames = ReadFramesFile(*Open({" f1 ", "virtual", "stable/640", "12", "1", "2", "3", "4", "-", "f2",
                                        "<CurrentDirectory>\\f2regions.txt", "stable+0", "0", "0", "0", "5", "5", "-"}));
    ASSERT_EQ(frames.size(), 2u);
    // The name is trimmed of surrounding spaces.
    EXPECT_EQ(frames[0].frame.Name, "f1");
    EXPECT_TRUE(frames[0].frame.IsVirt);
    // "virtual" on the region line marks the frame virtual and leaves the region name "nothing".
    EXPECT_EQ(frames[0].frame.RegionName, "nothing");
    EXPECT_EQ(frames[0].frame.ScreenX, -1);
    EXPECT_EQ(frames[0].frame.FrameSetWidth, 640);
    EXPECT_EQ(frames[0].frame.ScreenY, 12);
    EXPECT_EQ(frames[0].frame.textureX, 1);
    EXPECT_EQ(frames[0].frame.height, 4);
    // A region file path gives the frame its own name as region name, and the path is kept
    // unresolved in regionFile.
    EXPECT_EQ(frames[1].frame.RegionName, "f2");
    EXPECT_EQ(frames[1].regionFile, "<CurrentDirectory>\\f2regions.txt");
    EXPECT_TRUE(frames[1].stablePlusZero);
    EXPECT_EQ(frames[1].line, 10);
}

// Texture positions and frame sizes are 32-bit: the rows of a tall sprite sheet lie far below
// 32767, and each row must show its own picture.
TEST_F(ObjectFilesTest, FrameNumbersAre32Bit) {
    // Fractions round to nearest with ties to even, so -2.5 gives -2 and 3.5 gives 4. -1e12 is
    // clamped to -kFrameNumberLimit, and none of this is reported as a problem.
    auto frames = ReadFramesFile(*Open({"row90", "nothing", "stable", "stable", "0", "45000", "40000", "500", "-",
                                        "far", "nothing", "70000", "stable", "-70000", "-2.5", "3.5", "-1e12", "-"}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].frame.textureX, 0);
    EXPECT_EQ(frames[0].frame.textureY, 45000);
    EXPECT_EQ(frames[0].frame.width, 40000);
    EXPECT_EQ(frames[0].frame.height, 500);
    EXPECT_EQ(frames[1].frame.ScreenX, 70000);
    EXPECT_EQ(frames[1].frame.textureX, -70000);
    EXPECT_EQ(frames[1].frame.textureY, -2);  // halves to even
    EXPECT_EQ(frames[1].frame.width, 4);
    EXPECT_EQ(frames[1].frame.height, -kFrameNumberLimit);
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(ObjectFilesTest, AnimationRecordsDropEmptySetsAndReportAMissingEnd) {
    // An animation record is a name, an interval, a loop word and one more line, then frame-set
    // lines up to "statedone". Each set line is split on runs of spaces, so "a b  c" gives three
    // names.
    auto in = Open({"walk", "100", "loop", "nothing", "a b  c", "", "d", "statedone", "idle", "50", "nonloop",
                    "nothing", "a"});
    auto animations = ReadAnimationRecords(*in, false);
    ASSERT_EQ(animations.size(), 2u);
    EXPECT_EQ(animations[0]->Name(), "walk");
    EXPECT_EQ(animations[0]->Interval(), 100);
    EXPECT_TRUE(animations[0]->GetLoopState());
    ASSERT_EQ(animations[0]->FrameSets().size(), 2u);
    EXPECT_EQ(animations[0]->FrameSets()[0].names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(animations[1]->FrameSets().size(), 1u);
    // The empty sixth line is dropped and reported. "idle" keeps its one set even though the file
    // ends before its "statedone".
    ASSERT_EQ(app.diag.Problems().size(), 2u);  // the empty set, the missing "statedone"
    EXPECT_EQ(app.diag.Problems()[0].line, 6);
}

}  // namespace
