/*
 * Finds a pixel at row pitch plus x times the bytes per pixel, then moves 2- and 4-byte values
 * through memcpy so unaligned addresses are allowed; nothing checks x and y, so callers clip
 * first.
 */
#pragma once
// Reading and writing single pixel values of SDL surfaces of 1 to 4 bytes per pixel. The
// surface's pixels must be addressable.
#include <SDL.h>

#include <cstdint>
#include <cstring>

inline std::uint8_t* PixelAddress(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

inline std::uint32_t ReadPixelValue(SDL_Surface* s, int x, int y) {
    const std::uint8_t* p = PixelAddress(s, x, y);
    switch (s->format->BytesPerPixel) {
        case 1: return *p;
        case 2: { std::uint16_t v; std::memcpy(&v, p, 2); return v; }
        // Three bytes join lowest first: bytes 0x10, 0x20, 0x30 read as 0x302010, and
        // WritePixelValue splits a value the same way.
        case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
        default: { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

inline void WritePixelValue(SDL_Surface* s, int x, int y, std::uint32_t value) {
    std::uint8_t* p = PixelAddress(s, x, y);
    switch (s->format->BytesPerPixel) {
        case 1: *p = std::uint8_t(value); break;
        case 2: { std::uint16_t v = std::uint16_t(value); std::memcpy(p, &v, 2); break; }
        case 3: p[0] = std::uint8_t(value); p[1] = std::uint8_t(value >> 8); p[2] = std::uint8_t(value >> 16); break;
        default: std::memcpy(p, &value, 4); break;
    }
}
