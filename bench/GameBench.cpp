#include <benchmark/benchmark.h>

#include "render/SurfaceRenderer.h"
#include "support/GameHarness.h"

// One draw tick of the running game: the current screen, the tools bar and the cursors screen
// drawn into the back surface (nothing shown: headless).
static void BM_GameDrawTick(benchmark::State& state) {
    SurfaceRenderer renderer;
    renderer.OpenDisplay(nullptr, false, 32);
    GameHarness game([&](TempAppFolder& app) {
        app.runtime.renderer = &renderer;
        MiniGame(app).WriteAll();
    });
    game.Send("cs_hall1");
    game.Click(550, 150);
    game.Send("cs_room1");
    for (auto _ : state) game.logic->draw();
}
BENCHMARK(BM_GameDrawTick)->Unit(benchmark::kMicrosecond);

// Start-up to the first drawn frame on the small content: registries, logic layer, the intro,
// tools and cursors screens built from their files (the files are written once, outside).
static void BM_GameStartUpToFirstFrame(benchmark::State& state) {
    SurfaceRenderer renderer;
    renderer.OpenDisplay(nullptr, false, 32);
    GameHarness game([&](TempAppFolder& app) {
        app.runtime.renderer = &renderer;
        MiniGame(app).WriteAll();
    });
    for (auto _ : state) {
        state.PauseTiming();
        game.Stop();
        state.ResumeTiming();
        game.Start();
        game.logic->draw();
    }
}
BENCHMARK(BM_GameStartUpToFirstFrame)->Unit(benchmark::kMillisecond);
