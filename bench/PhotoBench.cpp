// The photo wizard's image work: reading a 24-megapixel camera JPEG (decoded, then scaled down
// for the windows) beside one already at the wizard's limit, and cutting the face out along a
// long outline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "render/PhotoFile.h"
#include "wizard/FaceCutter.h"
#include "wizard/WizardLogic.h"

namespace {

// A smooth picture (camera photos compress about this well), written once per size.
std::string PhotoOfSize(int w, int h) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("buildaroo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(w) + ".jpg"))
                           .string();
    if (std::filesystem::exists(path)) return path;
    RgbPixels p;
    p.width = w;
    p.height = h;
    p.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                (static_cast<std::uint32_t>(x * 255 / w) << 16) | (static_cast<std::uint32_t>(y * 255 / h) << 8) | 0x60;
    std::string error;
    WriteJpegFile(path, p, 90, &error);
    return path;
}

void ReadPhoto(benchmark::State& state, int w, int h) {
    std::string path = PhotoOfSize(w, h);
    for (auto _ : state) {
        RgbPixels photo;
        std::string error;
        if (!ReadPhotoFile(path, WizardLogic::kMaxPhotoSide, &photo, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(photo.pixels.data());
    }
    std::filesystem::remove(path);
}

void BM_ReadPhoto24Megapixels(benchmark::State& state) { ReadPhoto(state, 6000, 4000); }
void BM_ReadPhotoAtTheLimit(benchmark::State& state) { ReadPhoto(state, 1600, 1067); }

void BM_MakeFaceFrom99Points(benchmark::State& state) {
    PixelImage photo(1600, 1067, 0xC08060);
    std::vector<PhotoPoint> outline;
    for (int i = 0; i < 99; ++i) {
        double a = i * 2 * 3.14159265 / 99;
        outline.push_back({800 + static_cast<int>(300 * std::cos(a)), 500 + static_cast<int>(400 * std::sin(a))});
    }
    for (auto _ : state) benchmark::DoNotOptimize(MakeFace(photo, outline).pixels.data());
}

}  // namespace

BENCHMARK(BM_ReadPhoto24Megapixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPhotoAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeFaceFrom99Points)->Unit(benchmark::kMillisecond);
