// The cost of one draw tick of a busy screen against the cost of copying one frame's memory.
//
// BM_DrawTick: an 800 x 600 background picture, then N colour-keyed 64 x 64 frames (a ring:
// about a third of each frame is key colour, in runs), cut from 40 pictures of 3 frames each;
// every fourth object shows all three of its frames side by side, as the object walk would
// draw them; some frames hang over the screen's edges. Its counter vs_memcpy is the tick's
// CPU time divided by that of a frame memcpy, measured in the same run.
// BM_FrameMemcpy: one memcpy of 800 x 600 x 4 bytes.
// BM_PresentFrame: handing the back surface to the game window (needs a display; run under
// xvfb-run), apart from drawing; the frame does not change, so this is the cost of finding that.
// BM_PresentPath: presenting one frame on each way of presenting (window surface, renderer
// texture), in an 800 x 600 window or full screen (scaled to the display; run under
// xvfb-run -s "-screen 0 1280x800x24"), when nothing, a 64 x 64 sprite or every pixel changed.
// Its counter vs_memcpy is the present's wall-clock time (the display server's work counts)
// divided by that of a frame memcpy, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/Window.h"
#include "render/BitmapBytes.h"
#include "render/SurfaceRenderer.h"
#include "support/TempAppFolder.h"

namespace {

constexpr int kSide = 64;
constexpr int kFramesPerSheet = 3;
constexpr int kSheets = 40;
constexpr size_t kFrameBytes = size_t(kScreenWidth) * kScreenHeight * 4;

TestImage Background() {
    TestImage image(kScreenWidth, kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            image.At(x, y) = RGB{std::uint8_t(x / 4), std::uint8_t(y / 3), std::uint8_t((x + y) / 8)};
    return image;
}

// Three ring-shaped frames side by side: outer radius 32, inner radius 12.5, so about a third
// of every frame is key colour.
TestImage Sheet(int index) {
    TestImage image(kSide * kFramesPerSheet, kSide, kKeyColour);
    for (int f = 0; f < kFramesPerSheet; ++f)
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                double dx = x - 31.5, dy = y - 31.5, r = std::sqrt(dx * dx + dy * dy);
                if (r <= 32.0 && r >= 12.5)
                    image.At(f * kSide + x, y) = RGB{std::uint8_t(index * 6), std::uint8_t(f * 80 + x), std::uint8_t(y * 3)};
            }
    return image;
}

struct Draw {
    Picture* picture;
    Rect source;
    int x, y;
};

struct BusyScreen {
    TempAppFolder folder;
    std::shared_ptr<Picture> background;
    std::vector<std::shared_ptr<Picture>> sheets;
    std::vector<Draw> draws;  // the frame copies of one tick, in drawing order

    BusyScreen(SurfaceRenderer& renderer, int frames) {
        folder.WriteRaw("back.bmp", EncodeBitmap(Background(), 24));
        background = renderer.LoadPicture((folder.Root() / "back.bmp").string(), nullptr);
        for (int i = 0; i < kSheets; ++i) {
            std::string name = "sheet" + std::to_string(i) + ".bmp";
            folder.WriteRaw(name, EncodeBitmap(Sheet(i), 24));
            sheets.push_back(renderer.LoadPicture((folder.Root() / name).string(), nullptr));
        }
        std::uint32_t seed = 12345;
        auto next = [&](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % std::uint32_t(range));
        };
        for (int object = 0; int(draws.size()) < frames; ++object) {
            Picture* sheet = sheets[object % kSheets].get();
            int count = std::min(object % 4 == 0 ? kFramesPerSheet : 1, frames - int(draws.size()));
            int x = next(kScreenWidth + kSide) - kSide / 2, y = next(kScreenHeight + kSide) - kSide / 2;
            for (int f = 0; f < count; ++f) {
                int frame = count == 1 ? object / kSheets % kFramesPerSheet : f;
                draws.push_back({sheet, {frame * kSide, 0, kSide, kSide}, x + f * kSide, y});
            }
        }
    }

    void DrawTick(Renderer& renderer) const {
        renderer.BeginFrame();
        renderer.DrawPictureRect(*background, {0, 0, kScreenWidth, kScreenHeight}, 0, 0);
        for (const Draw& d : draws) renderer.DrawPictureRect(*d.picture, d.source, d.x, d.y);
        renderer.PresentFrame();
    }
};

// CPU time of this thread: on a shared machine the wall clock also counts other processes.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds per memcpy of one frame: the best of a few rounds.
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

void RunDrawTick(benchmark::State& state, int colourDepth) {
    SurfaceRenderer renderer;
    if (!renderer.OpenDisplay(nullptr, false, colourDepth)) {
        state.SkipWithError("no back surface");
        return;
    }
    BusyScreen screen(renderer, int(state.range(0)));
    screen.DrawTick(renderer);  // the first copies encode the keyed pictures for the back surface
    double start = ThreadSeconds();
    for (auto _ : state) {
        screen.DrawTick(renderer);
        benchmark::ClobberMemory();
    }
    double tick = (ThreadSeconds() - start) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames"] = double(screen.draws.size());
    state.counters["vs_memcpy"] = tick / MemcpySeconds();
}

void BM_DrawTick(benchmark::State& state) { RunDrawTick(state, 32); }
void BM_DrawTick16(benchmark::State& state) { RunDrawTick(state, 16); }

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<std::uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

void BM_PresentFrame(benchmark::State& state) {
    auto window = Window::Open("present", false);
    if (!window) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    window->Show(state.range(0) != 0);
    SurfaceRenderer renderer;
    renderer.OpenDisplay(window.get(), false, int(state.range(1)));
    BusyScreen screen(renderer, 0);
    screen.DrawTick(renderer);
    for (auto _ : state) renderer.PresentFrame();
}

// Wall-clock seconds per memcpy of one frame: the best of a few rounds.
double MemcpyWallSeconds() {
    std::vector<std::uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 0);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i) {
            std::memcpy(to.data(), from.data(), kFrameBytes);
            benchmark::ClobberMemory();
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 50);
    }
    benchmark::DoNotOptimize(to.data());
    return best;
}

// Args: path (0 window surface, 1 texture), full screen (0/1), change (0 nothing, 1 a 64 x 64
// sprite moved, 2 every pixel).
void BM_PresentPath(benchmark::State& state) {
    const char* path = state.range(0) == 0 ? "surface" : "texture";
    setenv("BUILDAROO_PRESENT", path, 1);
    auto window = Window::Open("present", state.range(1) != 0);
    unsetenv("BUILDAROO_PRESENT");
    if (!window) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    window->Show(true);
    SurfaceRenderer renderer;
    renderer.OpenDisplay(window.get(), state.range(1) != 0, 32);
    BusyScreen screen(renderer, 1);
    TestImage inverse = Background();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            RGB& c = inverse.At(x, y);
            c = RGB{std::uint8_t(255 - c.r), std::uint8_t(255 - c.g), std::uint8_t(255 - c.b)};
        }
    screen.folder.WriteRaw("inverse.bmp", EncodeBitmap(inverse, 24));
    auto other = renderer.LoadPicture((screen.folder.Root() / "inverse.bmp").string(), nullptr);
    const Draw& sprite = screen.draws[0];
    long tick = 0;
    auto drawTick = [&] {
        ++tick;
        Picture& back = state.range(2) == 2 && tick % 2 ? *other : *screen.background;
        renderer.BeginFrame();
        renderer.DrawPictureRect(back, {0, 0, kScreenWidth, kScreenHeight}, 0, 0);
        int shift = state.range(2) == 1 ? int(tick % 2) * 8 : 0;
        renderer.DrawPictureRect(*sprite.picture, sprite.source, 300 + shift, 200);
        renderer.BackPixel(0, 0);  // the copies are done now, not in the timed present
    };
    for (int i = 0; i < 3; ++i) {
        drawTick();
        renderer.PresentFrame();
    }
    double total = 0;
    for (auto _ : state) {
        drawTick();
        auto start = std::chrono::steady_clock::now();
        renderer.PresentFrame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    double each = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["vs_memcpy"] = each / MemcpyWallSeconds();
    state.counters["window_w"] = window->Placement().windowW;
    state.SetLabel(std::string(path) + (window->Placement().Unscaled() ? " unscaled" : " scaled"));
}

}  // namespace

BENCHMARK(BM_DrawTick)->Arg(10)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTick16)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);
// Args: window shown (0 hidden, 1 shown), colour depth.
// Wall-clock time: much of presenting happens in the display server.
BENCHMARK(BM_PresentFrame)->Args({0, 32})->Args({1, 32})->Args({1, 16})->UseRealTime()->Unit(benchmark::kMicrosecond);
// Args: path (0 window surface, 1 texture), full screen, change (0 nothing, 1 a sprite, 2 all).
BENCHMARK(BM_PresentPath)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
