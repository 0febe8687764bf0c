// Bad puzzle files: each problem is reported with the file and line, the bad piece is left out
// and the rest of the board loads and plays.
#include <gtest/gtest.h>

#include <functional>

#include "puzzle/PuzzleContent.h"

namespace {

struct BadCase {
    const char* name;
    // Edits the lines of a good file: a mover (block at line 7) and a goal (block at line 30).
    std::function<void(std::vector<std::string>&)> spoil;
    size_t pieces;
    int line;                // where the first complaint points
    const char* complaint;   // a part of it
};

std::vector<std::string> GoodFile() {
    return PuzzleFileLines({{"matter", 1, 1, 10, 0, false, "solid", {"blue"}}, {"goal", 4, 1, 0, 0, false, "", {"blue"}}});
}

TEST(PuzzleBadContent, EachProblemIsReportedAndTheRestOfTheBoardLoads) {
    // Block lines: 7 first, 9 kind, 10 velocity x, 15 movable, 18 column, 19 row, 21 state,
    // 22 visible, 28 first layer, 29 "endlayers", 30 the block's last line.
    const std::vector<BadCase> cases = {
        {"cut short inside the second block", [](auto& f) { f.resize(40); }, 1, 41, "ends before"},
        {"cut short inside the layers", [](auto& f) { f.resize(52); }, 1, 53, "ends before"},
        {"no endobjectdefinitions", [](auto& f) { f.resize(f.size() - 2); }, 2, int(GoodFile().size()) - 1,
         "endobjectdefinitions"},
        {"header only", [](auto& f) { f.resize(3); }, 0, 4, "ends before"},
        {"unknown kind", [](auto& f) { f[8] = "teleporter"; }, 1, 9, "unknown piece kind \"teleporter\""},
        {"velocity not a number", [](auto& f) { f[9] = "fast"; }, 2, 10, "expected a number"},
        {"boolean neither True nor False", [](auto& f) { f[14] = "perhaps"; }, 2, 15, "True or False"},
        {"column outside the grid", [](auto& f) { f[17] = "12"; }, 1, 18, "outside the 12 x 8 grid"},
        {"row outside the grid", [](auto& f) { f[18] = "-1"; }, 1, 18, "outside the 12 x 8 grid"},
        {"a layer listed twice", [](auto& f) { f.insert(f.begin() + 28, "blue"); }, 2, 29, "listed twice"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so the problem list holds only this case's complaints.
        TempAppFolder app;
        RecordingParent parent{"lab"};
        std::vector<std::string> file = GoodFile();
        c.spoil(file);
        auto board = LoadPuzzleBoard(app, &parent, file);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->Pieces().size(), c.pieces);
        ASSERT_GE(app.diag.Count(), 1u);
        // Only the first problem is checked; later ones may follow from the same damage.
        const ContentProblem& p = app.diag.Problems()[0];
        EXPECT_NE(p.file.find("puzzle.txt"), std::string::npos) << p.file;
        EXPECT_EQ(p.line, c.line) << p.message;
        EXPECT_NE(p.message.find(c.complaint), std::string::npos) << p.message;
        // The rest still plays.
        board->TurnOn();
        // Start, a second of timer ticks, reset and turn-off run on whatever pieces survived.
        board->SendMessage("startpuzzle");
        app.timers.AdvanceBy(1000);
        board->SendMessage("resetpuzzle");
        board->TurnOff();
    }
}

TEST(PuzzleBadContent, AMissingPuzzleFileLeavesAnEmptyBoardThatStillRuns) {
    TempAppFolder app;
    RecordingParent parent{"lab"};
    std::string header = WritePuzzleBoard(app, GoodFile());
    // data.txt is written again after WritePuzzleBoard, so its sixth line names a puzzle file that
    // does not exist.
    app.Write("Info/lab/board/data.txt", {"nothing", "nothing", "nothing", "nothing", "nothing",
                                          "<CurrentDirectory>\\gone.txt"});
    // The board is created from the header directly, because LoadPuzzleBoard would write data.txt
    // again.
    auto board = std::dynamic_pointer_cast<PuzzleObject>(CreateGameObject(app.runtime, header, &parent));
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Pieces().empty());
    ASSERT_GE(app.diag.Count(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 6);
    EXPECT_NE(app.diag.Problems()[0].message.find("gone.txt"), std::string::npos);
    board->TurnOn();
    board->SendMessage("startpuzzle");
    app.timers.AdvanceBy(300);
    board->TurnOff();
}

TEST(PuzzleBadContent, NothingOrUnusedNamesNoPuzzleFileAndIsNoProblem) {
    for (const char* word : {"nothing", "unused"}) {
        TempAppFolder app;
        RecordingParent parent{"lab"};
        std::string header = WritePuzzleBoard(app, GoodFile());
        // "nothing" and "unused" both stand for no puzzle file: the board is empty, and no problem
        // is recorded.
        app.Write("Info/lab/board/data.txt", {"nothing", "nothing", "nothing", "nothing", "nothing", word});
        auto board = std::dynamic_pointer_cast<PuzzleObject>(CreateGameObject(app.runtime, header, &parent));
        ASSERT_TRUE(board);
        EXPECT_TRUE(board->Pieces().empty());
        EXPECT_EQ(app.diag.Count(), 0u) << word;
    }
}

}  // namespace

namespace {

TEST(PuzzleBadContent, AMissingPieceDataFileIsReportedOnceAndTheBoardStaysEmpty) {
    TempAppFolder app;
    RecordingParent parent{"lab"};
    std::string header = WritePuzzleBoard(app, GoodFile());
    std::filesystem::remove(app.Root() / "Info/GlobalReferences/puzzlepieces/piecedata.txt");
    // The cache is dropped, so the removed file is looked up again.
    app.fs->InvalidateCache();
    auto board = std::dynamic_pointer_cast<PuzzleObject>(CreateGameObject(app.runtime, header, &parent));
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Pieces().empty());
    // Exactly one problem: the missing piece data is not reported again for each piece.
    ASSERT_EQ(app.diag.Count(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("piecedata.txt"), std::string::npos);
    // A tool dropped on the board makes no piece either, and nothing more is said.
    board->TurnOn();
    board->UpdateGameObject(300, 300, "lpipemouseover");
    board->UpdateGameObject(300, 300, "lpipemouseclick");
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_EQ(app.diag.Count(), 1u);
}

}  // namespace
