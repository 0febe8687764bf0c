#pragma once
// The pixels of a painting picture opened for direct work (the canvas's flood fill): 32 bits
// per pixel, stored as blue, green, red and a spare byte, read here as 0x00RRGGBB. The key
// colour is kPaintKeyPixel; the spare byte is always 0, so pixels compare whole.
#include <cstdint>

struct PaintPixels {
    std::uint32_t* pixels = nullptr;  // none when the picture is no painting picture
    int width = 0, height = 0;
    int pitch = 0;  // pixels from one row to the next

    explicit operator bool() const { return pixels != nullptr; }
    std::uint32_t& At(int x, int y) const { return pixels[static_cast<long>(y) * pitch + x]; }
};

inline constexpr std::uint32_t kPaintKeyPixel = 0x00C8C8C8u;

inline constexpr std::uint32_t PackPaintPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}
