// The Breaker's and the Shooter's cost per update tick with every piece in play: the Breaker's
// 32 cells tested against the ball, and a Shooter with a formation of 24 enemies and all ten shots
// in the air. A tick has 50 ms; the figures show how little of it the games take.
#include <benchmark/benchmark.h>

#include "arcade/ArcadeContent.h"
#include "arcade/CellObject_BBall.h"
#include "arcade/CellObject_Shot.h"

namespace {

// A started Breaker whose ball flies back and forth through the block without ever ending the
// game: the cells it touches are shown again.
struct FullBreaker {
    TempAppFolder app;
    RecordingParent parent{"bkrgame"};
    std::shared_ptr<PlayAreaObject_Bkr> area;

    FullBreaker() {
        app.runtime.random.Seed(42);
        app.runtime.settings.edition = 1;  // the normal rules: a hit cell is hidden
        area = BreakerContent{}.Create(app, &parent);
        area->TurnOn();
        area->SendMessage("startgame");
    }
};

// A started Shooter with 24 enemies and ten shots flying up through them.
struct FullShooter {
    TempAppFolder app;
    RecordingParent parent{"shtgame"};
    std::shared_ptr<PlayAreaObject_Shtr> area;

    FullShooter() {
        app.runtime.random.Seed(42);
        app.runtime.settings.edition = 1;  // the normal rules: a hit enemy is hidden
        ShooterContent content;
        std::string formation;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 8; ++col)
                formation += std::to_string(20 + 75 * col) + " " + std::to_string(40 + 60 * row) + " ";
        content.formations = {formation + "*"};
        area = content.Create(app, &parent);
        area->TurnOn();
        area->SendMessage("startgame");
        area->UpdateGameObject(760, 500, "handmouseover");  // out of the meteors' line of fire
    }
};

}  // namespace

static void BM_BreakerTick32Cells(benchmark::State& state) {
    FullBreaker game;
    auto& area = *game.area;
    if (area.Cells().size() != 32 || !area.Ball()) {
        state.SkipWithError("the block was not built");
        return;
    }
    int ticks = 0;
    for (auto _ : state) {
        area.UpdateGameData();
        if (++ticks % 8) continue;
        state.PauseTiming();
        // Every eight ticks, outside the timing: keep every cell in play and the ball inside the block's rows.
        for (const auto& cell : area.Cells()) cell->SetVisible(true);
        if (area.Ball()->ypos() > 300 || area.Ball()->DidWeHitTheGutter()) {
            area.Ball()->ResetBall();
            area.Ball()->Setypos(120);
        }
        state.ResumeTiming();
    }
    if (area.Stopped()) state.SkipWithError("the game ended during the run");
    state.counters["cells"] = static_cast<double>(area.Cells().size());
}
BENCHMARK(BM_BreakerTick32Cells);

static void BM_ShooterTick24EnemiesTenShots(benchmark::State& state) {
    FullShooter game;
    auto& area = *game.area;
    if (area.Cells().size() != 24 + 11) {
        state.SkipWithError("the formation was not built");
        return;
    }
    int n = 0, ticks = 0;
    for (auto _ : state) {
        area.UpdateGameData();
        // Topped up every eight ticks, outside the timing: few shots go in that time.
        if (++ticks % 8) continue;
        state.PauseTiming();
        // Keep every enemy there and every shot in the air, going up through the formation.
        for (const auto& cell : area.Cells()) {
            cell->SetVisible(true);
            cell->m_nExpiredTicks = 0;
            if (auto* shot = dynamic_cast<CellObject_Shot*>(cell.get()); shot && (shot->Distance() > 500 || shot->GettingDestroyed())) {
                shot->SetGoal(30 + 70 * (n++ % 10), 300);
                shot->Reset();
                shot->SetGoodCell(true);
            }
        }
        state.ResumeTiming();
    }
    if (area.Stopped()) state.SkipWithError("the game ended during the run");
    state.counters["cells"] = static_cast<double>(area.Cells().size());
}
BENCHMARK(BM_ShooterTick24EnemiesTenShots);
