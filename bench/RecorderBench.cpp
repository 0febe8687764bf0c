#include <benchmark/benchmark.h>

#include <string>

#include "diagnostics/UserActionRecorder.h"
#include "support/TempAppFolder.h"

// One recorded action when the recording already holds state.range(0) actions. Each action is
// appended where the file ends, so the cost stays flat as the recording grows: compare the
// figures for 0 and 4000 actions side by side.
static void BM_RecordOneActionAfter(benchmark::State& state) {
    TempAppFolder app;
    ZoduzarOzuzirObj recorder(app.runtime);
    recorder.Initialize(100, nullptr, 0);
    recorder.Record("session.txt");
    for (int64_t i = 0; i < state.range(0); ++i) recorder.RecordUserAction("mousemove_" + std::to_string(i % 800) + "_300");
    int x = 0;
    // The timed actions add 200 records at most: the file stays about as long as asked.
    for (auto _ : state) recorder.RecordUserAction("mouseclick_" + std::to_string(++x % 800) + "_300");
    recorder.StopTesting();
}
BENCHMARK(BM_RecordOneActionAfter)->Arg(0)->Arg(1000)->Arg(4000)->Iterations(200)->Unit(benchmark::kMicrosecond);
