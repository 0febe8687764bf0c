// The Bobbler's cost per update tick at its largest: 42 cells, each checked and moved. The
// timer gives a tick 75 ms; the figure shows how little of it the game takes.
#include <benchmark/benchmark.h>

#include "arcade/BobblerContent.h"

namespace {

// A started Bobbler grown to 42 cells by four wrong clicks, its cells drifting.
struct FullBobbler {
    TempAppFolder app;
    RecordingParent parent;
    std::shared_ptr<PlayAreaObject_Bob> area;

    FullBobbler() {
        app.runtime.random.Seed(42);
        area = BobblerContent{}.Create(app, &parent);
        area->TurnOn();
        area->SendMessage("startgame");
        for (int miss = 0; miss < 4; ++miss) {
            LayOut(*area);
            area->UpdateGameObject(45, 45, "handmouseclick");  // the good cell1
        }
        int k = 0;
        for (const auto& cell : area->Cells()) {
            cell->SetHDisposition(k % 9 - 4);
            cell->SetVDisposition(k % 11 - 5);
            ++k;
        }
    }
};

}  // namespace

static void BM_BobblerTick42Cells(benchmark::State& state) {
    FullBobbler game;
    if (game.area->Cells().size() != 42) {
        state.SkipWithError("the board did not grow to 42 cells");
        return;
    }
    for (auto _ : state) game.area->UpdateGameData();
    if (game.area->Stopped()) state.SkipWithError("the game ended during the run");
    state.counters["cells"] = static_cast<double>(game.area->Cells().size());
}
BENCHMARK(BM_BobblerTick42Cells);
