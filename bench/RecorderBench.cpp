#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// For comparison in the same run: adding one record the way the recorder once did it, by writing
// the whole file anew (a temporary copy renamed over the old one) for every action.
static void BM_RewriteWholeFileForOneActionAfter(benchmark::State& state) {
    TempAppFolder app;
    const std::string path = app.App() + "\\session.txt";
    UserActionObj record;
    record.m_strType = record.m_strAction = "mousemove";
    record.m_nX = 400;
    record.m_nY = 300;
    std::vector<std::string> lines;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto r = record.Lines();
        lines.insert(lines.end(), r.begin(), r.end());
    }
    app.fs->WriteLines(path, lines);
    for (auto _ : state) app.fs->WriteLines(path, record.Lines(), true);
}
BENCHMARK(BM_RewriteWholeFileForOneActionAfter)->Arg(0)->Arg(1000)->Arg(4000)->Iterations(200)->Unit(benchmark::kMicrosecond);
