// The canvas's flood fill at its worst: every pixel of the 512 x 512 painting filled in one
// click. Goal: under 5 ms. Shown beside the plainest way to colour every pixel (std::fill of
// the same memory), which no fill can beat, and a fill that has to test every neighbour's
// colour against the tolerance because the painting is a noise of near colours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "canvas/FloodFill.h"

namespace {

struct Painting {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(512 * 512, kPaintKeyPixel);
    PaintPixels View() { return PaintPixels{pixels.data(), 512, 512, 512}; }
};

}  // namespace

static void BM_CanvasFillEveryPixelWithStdFill(benchmark::State& state) {
    Painting p;
    std::uint32_t colour = 0;
    for (auto _ : state) {
        std::fill(p.pixels.begin(), p.pixels.end(), ++colour & 0xFFFFFF);
        benchmark::DoNotOptimize(p.pixels.data());
    }
}
BENCHMARK(BM_CanvasFillEveryPixelWithStdFill)->Unit(benchmark::kMicrosecond);

// Alternating two far-apart colours, so every fill covers the whole painting again.
static void BM_CanvasFloodFillWholePainting(benchmark::State& state) {
    Painting p;
    FloodFiller filler;
    bool red = false;
    for (auto _ : state) {
        red = !red;
        filler.Fill(p.View(), 256, 256, red ? PackPaintPixel(255, 0, 0) : PackPaintPixel(0, 0, 255));
        benchmark::DoNotOptimize(p.pixels.data());
    }
    if (p.pixels[0] != p.pixels[512 * 512 - 1]) state.SkipWithError("the fill did not cover the painting");
}
BENCHMARK(BM_CanvasFloodFillWholePainting)->Unit(benchmark::kMicrosecond);

// A painting of near colours (each within 25 of the start): every pixel's colour is tested
// against the tolerance. The painting is laid down again between fills.
static void BM_CanvasFloodFillWholeNoisyPainting(benchmark::State& state) {
    Painting noisy;
    for (size_t i = 0; i < noisy.pixels.size(); ++i) {
        std::uint8_t v = std::uint8_t(100 + ((i * 7919) % 24));
        noisy.pixels[i] = PackPaintPixel(v, v, v);
    }
    noisy.pixels[256 * 512 + 256] = PackPaintPixel(112, 112, 112);
    Painting p;
    FloodFiller filler;
    for (auto _ : state) {
        state.PauseTiming();
        p.pixels = noisy.pixels;
        state.ResumeTiming();
        filler.Fill(p.View(), 256, 256, PackPaintPixel(255, 0, 0));
        benchmark::DoNotOptimize(p.pixels.data());
    }
    if (std::count(p.pixels.begin(), p.pixels.end(), PackPaintPixel(255, 0, 0)) != 512 * 512)
        state.SkipWithError("the fill did not cover the painting");
}
BENCHMARK(BM_CanvasFloodFillWholeNoisyPainting)->Unit(benchmark::kMicrosecond);
