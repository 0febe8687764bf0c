// The accelerated back end drawing through SDL's software renderer (as headless and on machines
// without a GPU), against the surface back end and a frame memcpy measured in the same run.
//
// BM_AcceleratedBusyTick/N: an 800 x 600 background and N colour-keyed 64 x 64 frames (rings,
// about a third key colour), some over the screen's edges, drawn by the accelerated back end.
// Counters: vs_memcpy (the tick's CPU time / one 800 x 600 x 4 memcpy) and vs_surface (the
// tick / the same scene's tick through the surface back end, measured alongside).
// BM_ParticlesTick/N: the background and N particles (wormhole effects of 100 particles each,
// updated and drawn twice per tick as objects do), counter vs_memcpy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "effects/EffectList.h"
#include "effects/SwirlEffects.h"
#include "platform/TimerService.h"
#include "render/AcceleratedRenderer.h"
#include "render/BitmapBytes.h"
#include "render/SurfaceRenderer.h"
#include "support/TempAppFolder.h"

namespace {

constexpr int kSide = 64;
constexpr size_t kFrameBytes = size_t(kScreenWidth) * kScreenHeight * 4;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double MemcpySeconds() {
    std::vector<std::uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 0);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        double start = ThreadSeconds();
        for (int i = 0; i < 50; ++i) {
            std::memcpy(to.data(), from.data(), kFrameBytes);
            benchmark::ClobberMemory();
        }
        best = std::min(best, (ThreadSeconds() - start) / 50);
    }
    benchmark::DoNotOptimize(to.data());
    return best;
}

TestImage Background() {
    TestImage image(kScreenWidth, kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            image.At(x, y) = RGB{std::uint8_t(x / 4), std::uint8_t(y / 3), std::uint8_t((x + y) / 8)};
    return image;
}

TestImage Ring(int index) {
    TestImage image(kSide, kSide, kKeyColour);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            double dx = x - 31.5, dy = y - 31.5, r = std::sqrt(dx * dx + dy * dy);
            if (r <= 32.0 && r >= 12.5) image.At(x, y) = RGB{std::uint8_t(index * 6), std::uint8_t(x * 3), std::uint8_t(y * 3)};
        }
    return image;
}

// The busy screen's files, written once and loaded by each back end.
struct SceneFiles {
    TempAppFolder folder;
    static constexpr int kPictures = 40;
    SceneFiles() {
        folder.WriteRaw("back.bmp", EncodeBitmap(Background(), 24));
        folder.WriteRaw("dot.bmp", EncodeBitmap(TestImage(32, 32, RGB{200, 200, 255}), 24));
        for (int i = 0; i < kPictures; ++i) folder.WriteRaw("ring" + std::to_string(i) + ".bmp", EncodeBitmap(Ring(i), 24));
    }
    std::string Path(const std::string& name) const { return (folder.Root() / name).string(); }
};

struct BusyScreen {
    std::shared_ptr<Picture> background;
    std::vector<std::shared_ptr<Picture>> rings;
    struct Draw {
        Picture* picture;
        int x, y;
    };
    std::vector<Draw> draws;

    BusyScreen(Renderer& renderer, const SceneFiles& files, int frames) {
        background = renderer.LoadPicture(files.Path("back.bmp"), nullptr);
        for (int i = 0; i < SceneFiles::kPictures; ++i)
            rings.push_back(renderer.LoadPicture(files.Path("ring" + std::to_string(i) + ".bmp"), nullptr));
        std::uint32_t seed = 12345;
        auto next = [&](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % std::uint32_t(range));
        };
        for (int i = 0; i < frames; ++i)
            draws.push_back({rings[size_t(i % SceneFiles::kPictures)].get(), next(kScreenWidth + kSide) - kSide / 2,
                             next(kScreenHeight + kSide) - kSide / 2});
    }
    bool Ok() const {
        if (!background) return false;
        for (const auto& r : rings)
            if (!r) return false;
        return true;
    }
    void DrawTick(Renderer& renderer) const {
        renderer.BeginFrame();
        renderer.DrawPictureRect(*background, {0, 0, kScreenWidth, kScreenHeight}, 0, 0);
        for (const Draw& d : draws) renderer.DrawPictureRect(*d.picture, {0, 0, kSide, kSide}, d.x, d.y);
        renderer.PresentFrame();
    }
};

// CPU seconds per tick of the scene, over a fixed number of ticks (the best of three rounds).
double TickSeconds(Renderer& renderer, const BusyScreen& screen, int ticks) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        double start = ThreadSeconds();
        for (int i = 0; i < ticks; ++i) screen.DrawTick(renderer);
        best = std::min(best, (ThreadSeconds() - start) / ticks);
    }
    return best;
}

void BM_AcceleratedBusyTick(benchmark::State& state) {
    SceneFiles files;
    AcceleratedRenderer accelerated;
    SurfaceRenderer surface;
    if (!accelerated.OpenDisplay(nullptr, false, 32) || !surface.OpenDisplay(nullptr, false, 32)) {
        state.SkipWithError("no renderer");
        return;
    }
    BusyScreen onAccelerated(accelerated, files, int(state.range(0)));
    BusyScreen onSurface(surface, files, int(state.range(0)));
    if (!onAccelerated.Ok() || !onSurface.Ok()) {
        state.SkipWithError("the pictures could not be loaded");
        return;
    }
    onAccelerated.DrawTick(accelerated);
    onSurface.DrawTick(surface);
    double start = ThreadSeconds();
    for (auto _ : state) {
        onAccelerated.DrawTick(accelerated);
        benchmark::ClobberMemory();
    }
    double tick = (ThreadSeconds() - start) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    double surfaceTick = TickSeconds(surface, onSurface, 20);
    state.counters["vs_memcpy"] = tick / MemcpySeconds();
    state.counters["vs_surface"] = tick / surfaceTick;
}

void BM_ParticlesTick(benchmark::State& state) {
    SceneFiles files;
    AcceleratedRenderer renderer;
    if (!renderer.OpenDisplay(nullptr, false, 32)) {
        state.SkipWithError("no renderer");
        return;
    }
    BusyScreen screen(renderer, files, 0);
    ParticleTextures textures;
    textures.Set(ParticleTexture::Particle, renderer.LoadTexture(files.Path("dot.bmp"), RGB{0, 0, 0}, nullptr));
    TimerService clock(TimerService::Kind::Virtual);
    Random random(1);
    EffectList effects;
    const int count = int(state.range(0)) / 100;
    for (int i = 0; i < count; ++i) {
        auto wormhole = std::make_unique<colWormhole>(EffectContext{&renderer, &textures, &clock, &random});
        wormhole->ParticleCounts = 100;
        wormhole->ReLocate(float(80 + (i * 137) % 640), float(80 + (i * 89) % 440));
        wormhole->Begin();
        effects.Add(std::move(wormhole));
    }
    double start = ThreadSeconds();
    for (auto _ : state) {
        clock.AdvanceBy(50);
        renderer.BeginFrame();
        renderer.DrawPictureRect(*screen.background, {0, 0, kScreenWidth, kScreenHeight}, 0, 0);
        effects.Pass();
        effects.Pass();
        renderer.PresentFrame();
        benchmark::ClobberMemory();
    }
    double tick = (ThreadSeconds() - start) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["vs_memcpy"] = tick / MemcpySeconds();
}

}  // namespace

BENCHMARK(BM_AcceleratedBusyTick)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesTick)->Arg(2000)->Unit(benchmark::kMicrosecond);
