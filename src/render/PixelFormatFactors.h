#pragma once
// Packing an 8-bit-per-channel colour into a surface's pixel value from its channel masks:
// per channel a divisor 2^(8 - bits in the mask) and a multiplier 2^(zero bits below the mask).
// This is how the key pixel value of the back surface is found (0xC8C8C8 on a 32-bit
// XRGB surface, 0xCE59 on a 16-bit 5-6-5 one).
#include <cstdint>

#include "render/Renderer.h"

struct ChannelFactors {
    std::uint32_t divisor = 1;
    std::uint32_t multiplier = 0;  // 0 for a missing channel: it contributes nothing
};

struct PixelMasks {
    std::uint32_t red = 0, green = 0, blue = 0;
};

struct PixelFormatFactors {
    ChannelFactors red, green, blue;

    static PixelFormatFactors FromMasks(PixelMasks masks);
    // The pixel value of a colour, with whole-number division per channel.
    std::uint32_t Pack(RGB colour) const;
    std::uint32_t KeyPixelValue() const { return Pack(kKeyColour); }
};
