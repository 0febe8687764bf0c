// The question lists: reading them, their bad lines, the checks at start-up, and
// "runsound <puzzlestate>" playing the global sound of the object's puzzle state.
#include <gtest/gtest.h>

#include "objects/ObjectContent.h"
#include "objects/PuzzlePieceMemento.h"
#include "objects/SoundState.h"
#include "shell/Registries.h"
#include "support/TestSounds.h"
#include "widgets/QuestionLists.h"

namespace {

// Each test starts with the global sound states "ding" and "chime" loaded from real half-second
// tones, and a question object "gearquestion" already written.
class QuestionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two real sounds long enough to be still playing when looked at.
        ASSERT_EQ(WriteTone(app.Root() / "Info/sfx/ding.wma", {{0.5, 0.3f}}), "");
        ASSERT_EQ(WriteTone(app.Root() / "Info/sfx/chime.wma", {{0.5, 0.3f}}), "");
        // WriteTone writes straight to disk, past the helpers that clear the file-system cache, so
        // the cache is cleared here; otherwise the new sounds might not be seen.
        app.fs->InvalidateCache();
        app.Write("Info/globalsoundstates.txt", {"ding", "\\Info\\sfx\\ding.wav", "nonloop", "x",
                                                 "chime", "\\Info\\sfx\\chime.wav", "nonloop", "x"});
        LoadGlobalSoundStates(app.runtime);
        ASSERT_TRUE(FindGlobalSoundState(app.runtime, "ding"));
        ObjectContent q = SimpleObject("gearquestion", 10, 10);
        q.type = "questionobject";
        q.Write(app);
    }
    // This dereferences the lookup without a check, so it is used only with the two names loaded
    // in SetUp.
    bool Playing(const std::string& name) { return FindGlobalSoundState(app.runtime, name)->IsPlaying(); }

    // A puzzle piece in the given state whose script runs "runsound <puzzlestate>" on a click.
    GameObjectPtr Piece(const std::string& state) {
        ObjectContent c = SimpleObject("piece", 10, 10, "click");
        c.type = "questionobject";
        c.scripts = {"click", "<CurrentDirectory>\\click.txt", "nothing"};
        app.Write(c.Folder() + "click.txt", {"if action = handmouseclick then", "runsound <puzzlestate>", "endif"});
        auto obj = c.Create(app);
        // An empty state gives the piece no puzzle piece info at all, which is the case that must
        // be reported as a problem with the piece.
        if (!state.empty()) {
            PuzzlePieceMemento info;
            info.m_strState = state;
            obj->SetPuzzlePieceInfo(info);
        }
        return obj;
    }
    TempAppFolder app;
};

}  // namespace

// Extra words after the third piece are dropped. A line of two pieces and an empty line are each
// reported. The spaces around and between pieces are trimmed.
TEST_F(QuestionListTest, ListsAreReadOneEntryPerLineAndBadLinesAreLeftOut) {
    app.Write("Info/questionlist.txt", {"gears puzzle \\Info\\T\\gearquestion\\header.txt extra words",
                                        "fins  puzzle", "", "  stars   planetmenu   \\Info\\T\\x.txt  "});
    LoadQuestionList(app.runtime, "Info\\questionlist.txt");
    const QuestionList& list = QuestionListsOf(app.runtime).questions;
    EXPECT_TRUE(list.loaded);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].strPuzzleName, "gears");
    EXPECT_EQ(list.entries[0].strMenuType, "puzzle");
    EXPECT_EQ(list.entries[0].strQuestionFileName, "\\Info\\T\\gearquestion\\header.txt");
    EXPECT_EQ(list.entries[1].strPuzzleName, "stars");
    EXPECT_EQ(list.entries[1].strQuestionFileName, "\\Info\\T\\x.txt");
    // Line numbers count from 1 and include the blank line, so the fourth written line is 4.
    EXPECT_EQ(list.entries[1].line, 4);
    ASSERT_EQ(app.diag.Count(), 2u);
    EXPECT_EQ(app.diag.Problems()[0].file, app.App() + "\\Info\\questionlist.txt");
    EXPECT_EQ(app.diag.Problems()[0].line, 2);
    EXPECT_EQ(app.diag.Problems()[1].line, 3);

    // Loading again keeps only the second file's entries.
    app.Write("Info/other.txt", {"comets matter \\Info\\T\\c.txt"});
    // A second load replaces the entries rather than adding to them; list is a reference, so it
    // shows the new contents.
    LoadQuestionList(app.runtime, "Info\\other.txt");
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].strPuzzleName, "comets");
}

TEST_F(QuestionListTest, TheSoundListNeedsFourPiecesAndAMissingFileIsSaid) {
    app.Write("Info/questionsoundlist.txt", {"gears puzzle \\Info\\T\\q.txt ding", "fins puzzle \\Info\\T\\q.txt"});
    LoadQuestionSoundList(app.runtime, "Info\\questionsoundlist.txt");
    const QuestionList& list = QuestionListsOf(app.runtime).questionSounds;
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].strSoundName, "ding");
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 2);

    // Loading a missing file unsets loaded, clears the old entries, names the missing path in a
    // problem, and shows one message box.
    LoadQuestionSoundList(app.runtime, "Info\\nolist.txt");
    EXPECT_FALSE(list.loaded);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(app.diag.Problems().back().file, app.App() + "\\Info\\nolist.txt");
    EXPECT_EQ(app.boxes.Shown().size(), 1u);  // "File ... not found"
}

// The puzzle name is matched whole and without regard to case: "GEARS" finds the first line, which
// has sound "ding", while "gear" matches nothing.
TEST_F(QuestionListTest, FindTakesTheFirstEntryWithoutRegardToCase) {
    app.Write("Info/questionsoundlist.txt", {"Gears puzzle \\Info\\T\\q.txt ding", "gears puzzle \\Info\\T\\q.txt chime"});
    LoadQuestionSoundList(app.runtime, "Info\\questionsoundlist.txt");
    const QuestionEntry* e = FindQuestionEntry(app.runtime, "GEARS");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->strSoundName, "ding");
    EXPECT_FALSE(FindQuestionEntry(app.runtime, "gear"));
}

TEST_F(QuestionListTest, RunsoundPuzzlestatePlaysTheGlobalSoundOfTheFirstEntry) {
    app.Write("Info/questionsoundlist.txt", {"cooling puzzle \\Info\\T\\q.txt chime",
                                             "heating puzzle \\Info\\T\\q.txt ding",
                                             "Cooling puzzle \\Info\\T\\q.txt ding"});
    LoadQuestionSoundList(app.runtime, "Info\\questionsoundlist.txt");
    // "COOLING" matches the first entry, "cooling", without regard to case; that entry's sound is
    // "chime", so the third line's "ding" must stay silent.
    auto piece = Piece("COOLING");
    piece->TurnOn();
    // A hand click at 5,5 lands inside the 10 by 10 piece, so its click script runs "runsound
    // <puzzlestate>".
    piece->UpdateGameObject(5, 5, "handmouseclick");
    EXPECT_TRUE(Playing("chime"));
    EXPECT_FALSE(Playing("ding")) << "later entries for the same state are not looked at";
    EXPECT_EQ(app.diag.Count(), 0u);
}

TEST_F(QuestionListTest, AnUnknownStateSaysSoAndPlaysNothing) {
    app.Write("Info/questionsoundlist.txt", {"cooling puzzle \\Info\\T\\q.txt chime",
                                             "melting puzzle \\Info\\T\\q.txt nosuchsound"});
    LoadQuestionSoundList(app.runtime, "Info\\questionsoundlist.txt");
    struct Case {
        std::string state;
        std::string said;  // a word the message must contain
        int line;
    };
    for (const Case& c : {Case{"boiling", "boiling", 0}, Case{"", "piece", 0}, Case{"melting", "nosuchsound", 2}}) {
        SCOPED_TRACE(c.state);
        // The problems are cleared in each round because each case expects exactly one problem.
        app.diag.Clear();
        auto piece = Piece(c.state);
        piece->TurnOn();
        piece->UpdateGameObject(5, 5, "handmouseclick");
        EXPECT_FALSE(Playing("chime"));
        EXPECT_FALSE(Playing("ding"));
        ASSERT_EQ(app.diag.Count(), 1u);
        EXPECT_EQ(app.diag.Problems()[0].file, app.App() + "\\Info\\questionsoundlist.txt");
        EXPECT_EQ(app.diag.Problems()[0].line, c.line);
        EXPECT_NE(app.diag.Problems()[0].message.find(c.said), std::string::npos) << app.diag.Problems()[0].message;
    }
}

TEST_F(QuestionListTest, WithoutTheSoundListThePuzzleSoundIsMissingAndTheCheckSaysSo) {
    auto piece = Piece("cooling");
    bool valid = true;
    // With checking on, the call only sets valid; the run with checking off is the one that
    // reports the missing sound list.
    piece->Interpret("runsound <puzzlestate>", true, valid);
    EXPECT_FALSE(valid);
    piece->Interpret("runsound <puzzlestate>", false, valid);
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("questionsoundlist.txt"), std::string::npos);

    app.Write("Info/questionsoundlist.txt", {"cooling puzzle \\Info\\T\\q.txt chime"});
    LoadQuestionSoundList(app.runtime, "Info\\questionsoundlist.txt");
    // valid starts false so the test shows that Interpret sets it true once the list holds
    // "cooling".
    valid = false;
    piece->Interpret("runsound <puzzlestate>", true, valid);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(Playing("chime"));  // judged, not played
}

TEST_F(QuestionListTest, AtStartTheListsAreLoadedWhenPresentAndTheirEntriesChecked) {
    // With neither list on disk, the start-up load stays silent and leaves questions unloaded.
    LoadQuestionListsAtStart(app.runtime);
    EXPECT_FALSE(QuestionListsOf(app.runtime).questions.loaded);
    EXPECT_EQ(app.diag.Count(), 0u);  // a game without questions has no lists, and that is fine
    EXPECT_EQ(app.boxes.Shown().size(), 0u);

    app.Write("Info/questionlist.txt", {"gears puzzle \\Info\\T\\gearquestion\\header.txt",
                                        "fins wheel \\Info\\T\\gearquestion\\header.txt",
                                        "stars matter <GlobalDirectory>\\nothere.txt",
                                        "moons matter <CurrentDirectory>\\relative.txt"});
    app.Write("Info/questionsoundlist.txt", {"gears puzzle \\Info\\T\\gearquestion\\header.txt ding",
                                             "fins puzzle \\Info\\T\\gearquestion\\header.txt hum"});
    LoadQuestionListsAtStart(app.runtime);
    // Entries that fail the start-up checks are still kept; they are only reported.
    EXPECT_EQ(QuestionListsOf(app.runtime).questions.entries.size(), 4u);
    EXPECT_EQ(QuestionListsOf(app.runtime).questionSounds.entries.size(), 2u);
    std::vector<std::pair<std::string, int>> where;
    // The app root is cut from each path, so the expected files can be written relative to the
    // app.
    for (const auto& p : app.diag.Problems()) where.push_back({p.file.substr(app.App().size()), p.line});
    EXPECT_EQ(where, (std::vector<std::pair<std::string, int>>{{"\\Info\\questionlist.txt", 2},
                                                               {"\\Info\\questionlist.txt", 3},
                                                               {"\\Info\\questionsoundlist.txt", 2}}));
}
