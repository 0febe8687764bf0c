#pragma once
// A small picture in memory: rows of 0xRRGGBB pixels. The role-model character is drawn into
// one on every tick; the launcher's drawing rules are checked against one in the tests.
#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelImage {
    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t colour = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), colour) {}

    std::uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[Index(x, y)] = colour;
    }
    void Fill(std::uint32_t colour) { pixels.assign(pixels.size(), colour); }
    void FillRect(int x, int y, int w, int h, std::uint32_t colour) {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) Set(px, py, colour);
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x); }
};

inline constexpr std::uint32_t kKeyColourRGB = 0xC8C8C8;  // 200, 200, 200: see-through
