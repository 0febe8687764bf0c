/*
 * Per channel, the mask gives a divisor and a multiplier once; Pack then divides each 8-bit value,
 * multiplies it into place and adds the three channels.
 */
#include "render/PixelFormatFactors.h"

#include <bit>

namespace {

ChannelFactors FactorsOf(std::uint32_t mask) {
    ChannelFactors f;
    if (mask == 0) return f;
    int bits = std::popcount(mask);
    // Channels wider than 8 bits cannot be filled from 8-bit colours any better than 8 bits.
    f.divisor = bits >= 8 ? 1u : (1u << (8 - bits));
    f.multiplier = 1u << std::countr_zero(mask);
    return f;
}

std::uint32_t PackChannel(ChannelFactors f, std::uint8_t value) { return (value / f.divisor) * f.multiplier; }

}  // namespace

PixelFormatFactors PixelFormatFactors::FromMasks(PixelMasks masks) {
    return {FactorsOf(masks.red), FactorsOf(masks.green), FactorsOf(masks.blue)};
}

std::uint32_t PixelFormatFactors::Pack(RGB colour) const {
    return PackChannel(red, colour.r) + PackChannel(green, colour.g) + PackChannel(blue, colour.b);
}
