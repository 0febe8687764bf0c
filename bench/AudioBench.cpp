// The audio layer's costs: the mixing callback against its real-time budget, the time from Play
// to the first samples, and opening files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"
#include "platform/TimerService.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/DShowObj.h"
#include "support/TestSounds.h"

namespace {

// Sounds made once for the whole run.
struct BenchSounds {
    std::filesystem::path root;
    std::string effect, effectWma, longEffectWma, music;
    BenchSounds() {
        char tmpl[] = "/tmp/buildaroo-bench-XXXXXX";
        root = ::mkdtemp(tmpl);
        effect = (root / "effect.wav").string();
        effectWma = (root / "effect.wma").string();
        longEffectWma = (root / "long-effect.wma").string();
        music = (root / "music.wma").string();
        WriteTone(effect, {{9.0, 0.1f}});
        WriteTone(effectWma, {{1.5, 0.1f}});
        WriteTone(longEffectWma, {{9.0, 0.1f}});
        WriteTone(music, {{60.0, 0.1f}});
    }
    ~BenchSounds() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};
const BenchSounds& Sounds() {
    static BenchSounds sounds;
    return sounds;
}

// The share of the real-time budget spent, in percent: the budget of one callback is the time
// its `frames` frames last at the output rate.
void ReportBudget(benchmark::State& state, int frames) {
    double budgetSeconds = static_cast<double>(frames) / kOutputRate;
    state.counters["budget_pct"] = benchmark::Counter(static_cast<double>(state.iterations()) * budgetSeconds / 100.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// One callback of N frames mixing 8 voices of short effects (decoded whole); the second argument
// 1 puts half the voices at rates other than 1, which interpolate.
static void BM_MixEightEffects(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    TimerService timers(TimerService::Kind::Virtual);
    MessageBoxes boxes(false);
    auto output = AudioOutput::SilentSink(timers);
    std::vector<std::unique_ptr<DShowObj>> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(std::make_unique<DShowObj>(output.get(), &boxes));
        players.back()->Initialize(Sounds().effect);
        if (state.range(1) && i % 2) players.back()->SetRate(0.75 + 0.1 * i);
        players.back()->SetVolume(-300 * i);
        players.back()->SetBalance(1000 * (i - 4));
    }
    std::vector<float> buffer(static_cast<std::size_t>(frames) * kOutputChannels);
    const int callbacksPerPass = static_cast<int>(8.0 * kOutputRate / frames / 2);  // well before the end
    int callbacks = 0;
    for (auto _ : state) {
        if (callbacks-- == 0) {
            for (auto& p : players) p->Play();  // a few locked field changes, negligible
            callbacks = callbacksPerPass;
        }
        output->Render(buffer.data(), frames);
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportBudget(state, frames);
}
BENCHMARK(BM_MixEightEffects)->ArgsProduct({{256, 512, 1024, 2048}, {0, 1}});

// The same with 8 long files decoded as they play: the callback reads their rings; refilling
// them (the feeder's work) is left out of the timing.
static void BM_MixEightStreams(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    TimerService timers(TimerService::Kind::Virtual);
    MessageBoxes boxes(false);
    auto output = AudioOutput::SilentSink(timers);
    std::vector<std::unique_ptr<DShowObj>> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(std::make_unique<DShowObj>(output.get(), &boxes));
        players.back()->Initialize(Sounds().music);
        players.back()->Play();
    }
    std::vector<float> buffer(static_cast<std::size_t>(frames) * kOutputChannels);
    const int callbacksPerFill = 32768 / frames;
    int callbacks = 0;
    for (auto _ : state) {
        if (callbacks-- == 0) {
            state.PauseTiming();
            for (auto& p : players)
                if (p->GetPosition() > 50) p->Play();
            output->FeedStreams();
            callbacks = callbacksPerFill;
            state.ResumeTiming();
        }
        output->Render(buffer.data(), frames);
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportBudget(state, frames);
}
BENCHMARK(BM_MixEightStreams)->Arg(512)->Arg(1024);

// From Play to the first sound in the mix. For a short effect Play only sets the voice; for the
// music, Play from elsewhere in the file moves the decoder and decodes ahead before it returns.
static void BM_PlayToFirstSamples(benchmark::State& state) {
    const bool music = state.range(0) == 1;
    TimerService timers(TimerService::Kind::Virtual);
    MessageBoxes boxes(false);
    auto output = AudioOutput::SilentSink(timers);
    DShowObj player(output.get(), &boxes);
    player.Initialize(music ? Sounds().music : Sounds().effectWma);
    std::vector<float> buffer(64 * kOutputChannels);
    for (auto _ : state) {
        state.PauseTiming();
        player.SetPosition(music ? 30.0 : 1.0);  // wherever the last play left it
        output->ResetPeaks();
        state.ResumeTiming();
        player.Play();
        do output->Render(buffer.data(), 64);
        while (output->PeakLeft() == 0.0f);
    }
    state.SetLabel(music ? "music (60 s WMA, decoded as it plays)" : "effect (1.5 s WMA, decoded whole)");
}
BENCHMARK(BM_PlayToFirstSamples)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening a file the first time (decoding a short one whole) and again (from the clip cache).
static void BM_Open(benchmark::State& state) {
    const char* labels[] = {"1.5 s WMA effect, first time", "9 s WMA effect, first time",
                            "9 s WMA effect, cached", "60 s WMA music"};
    const std::string* files[] = {&Sounds().effectWma, &Sounds().longEffectWma, &Sounds().longEffectWma,
                                  &Sounds().music};
    const int which = static_cast<int>(state.range(0));
    TimerService timers(TimerService::Kind::Virtual);
    MessageBoxes boxes(false);
    auto shared = AudioOutput::SilentSink(timers);
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = AudioOutput::SilentSink(timers);
        AudioOutput* output = which == 2 ? shared.get() : fresh.get();
        state.ResumeTiming();
        DShowObj player(output, &boxes);
        player.Initialize(*files[which]);
        benchmark::DoNotOptimize(player.GetDuration());
    }
    state.SetLabel(labels[which]);
}
BENCHMARK(BM_Open)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
