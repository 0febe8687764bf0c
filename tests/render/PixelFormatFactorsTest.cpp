/*
 * Checks that PixelFormatFactors, built from three channel masks, packs an RGB colour by dividing
 * each channel by a whole-number divisor and multiplying by a per-channel multiplier, then adding
 * the results. The table covers both 32-bit channel orders, the 5-6-5 and 5-5-5 layouts, the key
 * colour and dropped low bits. The last test pins the 5-6-5 factors behind the key value.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "render/PixelFormatFactors.h"

struct PackCase {
    const char* format;
    PixelMasks masks;
    RGB colour;
    std::uint32_t pixel;
};
// Names each parameterised case by its format label in test output.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.format; }


class PixelFormatFactorsPack : public ::testing::TestWithParam<PackCase> {};

TEST_P(PixelFormatFactorsPack, PacksWithWholeNumberDivision) {
    const PackCase& c = GetParam();
    EXPECT_EQ(PixelFormatFactors::FromMasks(c.masks).Pack(c.colour), c.pixel) << c.format;
}

// In 5-5-5, 200/8 = 25 per channel gives 25*1024 + 25*32 + 25 = 0x6739. In 5-6-5, 7/8, 3/4 and 7/8
// all truncate to zero. A zero mask adds nothing.
INSTANTIATE_TEST_SUITE_P(Formats, PixelFormatFactorsPack, ::testing::Values(
    PackCase{"XRGB8888 key", {0xFF0000, 0x00FF00, 0x0000FF}, kKeyColour, 0xC8C8C8},
    PackCase{"RGB565 key", {0xF800, 0x07E0, 0x001F}, kKeyColour, 0xCE59},
    PackCase{"RGB555 key", {0x7C00, 0x03E0, 0x001F}, kKeyColour, 0x6739},
    PackCase{"XBGR8888 key", {0x0000FF, 0x00FF00, 0xFF0000}, kKeyColour, 0xC8C8C8},
    PackCase{"XRGB8888 colour", {0xFF0000, 0x00FF00, 0x0000FF}, {1, 2, 3}, 0x010203},
    PackCase{"XBGR8888 colour", {0x0000FF, 0x00FF00, 0xFF0000}, {1, 2, 3}, 0x030201},
    PackCase{"RGB565 red", {0xF800, 0x07E0, 0x001F}, {255, 0, 0}, 0xF800},
    PackCase{"RGB565 low bits dropped", {0xF800, 0x07E0, 0x001F}, {7, 3, 7}, 0x0000},
    PackCase{"RGB565 201 is still the key", {0xF800, 0x07E0, 0x001F}, {200, 200, 201}, 0xCE59},
    PackCase{"missing channel adds nothing", {0xFF0000, 0x00FF00, 0}, {1, 2, 3}, 0x010200}));

TEST(PixelFormatFactors, DivisorAndMultiplierPerChannel) {
    auto f = PixelFormatFactors::FromMasks({0xF800, 0x07E0, 0x001F});
    EXPECT_EQ(f.red.divisor, 8u);
    EXPECT_EQ(f.red.multiplier, 2048u);
    EXPECT_EQ(f.green.divisor, 4u);
    EXPECT_EQ(f.green.multiplier, 32u);
    EXPECT_EQ(f.blue.divisor, 8u);
    EXPECT_EQ(f.blue.multiplier, 1u);
    // With each key channel at 200, this is 200/8*2048 + 200/4*32 + 200/8 = 0xC800 + 0x640 + 0x19
    // = 0xCE59.
    EXPECT_EQ(f.KeyPixelValue(), 0xCE59u);
}
