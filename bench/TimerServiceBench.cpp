#include <benchmark/benchmark.h>

#include "platform/TimerService.h"

// One draw-tick's worth of timer work: a draw timer and 50 animation timers on the virtual clock.
static void BM_TimerServiceTick(benchmark::State& state) {
    TimerService timers(TimerService::Kind::Virtual);
    int fired = 0;
    timers.SetTimer(50, [&] { ++fired; });
    for (int i = 0; i < 50; ++i) timers.SetTimer(50 + (i % 5) * 10, [&] { ++fired; });
    for (auto _ : state) timers.AdvanceBy(50);
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerServiceTick);
