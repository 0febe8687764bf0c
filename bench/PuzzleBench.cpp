// One puzzle board tick with every one of the 96 cells taken: 76 of the player's pieces and 20
// cells where a mover is held by a blocker (so every tick moves all 20, tests each fixed piece
// against every other and applies 20 blocker rules without ending the tick). A tick has 100 ms;
// the goal is under 20 microseconds.
#include <benchmark/benchmark.h>

#include "puzzle/PuzzleContent.h"

namespace {

struct FullBoard {
    TempAppFolder app;
    RecordingParent parent{"lab"};
    std::shared_ptr<PuzzleObject> board;

    FullBoard() {
        std::vector<TestPiece> pieces;
        const char* playerKinds[] = {"lpipe", "spipe", "reverselpipe", "bluefilter", "redfactory"};
        for (int cell = 0; cell < 96; ++cell) {
            int column = cell % 12, row = cell / 12;
            if (cell % 5 == 0) {  // cells 0, 5, ..., 95: twenty of them
                pieces.push_back({"matter", column, row, 0, 0, false, "solid", {"blue"}});
                pieces.push_back({"AllBlocker", column, row, 0, 0, false, ""});
            } else {
                pieces.push_back({playerKinds[cell % 5], column, row, 0, 0, true, ""});
            }
        }
        board = LoadPuzzleBoard(app, &parent, PuzzleFileLines(pieces));
        board->TurnOn();
    }
};

}  // namespace

static void BM_PuzzleTickFullBoard20Movers(benchmark::State& state) {
    FullBoard full;
    auto& board = *full.board;
    size_t movers = 0;
    for (const auto& p : board.Pieces()) movers += p->Kind() == "matter";
    if (board.Pieces().size() != 116 || movers != 20) {
        state.SkipWithError("the board was not filled");
        return;
    }
    for (auto _ : state) board.UpdateGameData();
    if (board.BeepCount() == 0) state.SkipWithError("the blockers never held a mover");
    state.counters["pieces"] = double(board.Pieces().size());
}
BENCHMARK(BM_PuzzleTickFullBoard20Movers)->Unit(benchmark::kMicrosecond);
