/*
 * Checks that ComposeFigure lays a 32 x 32 face over a suit to make a 64 x 128 figure. The top 32
 * rows are background in the key colour and the rows below hold the suit. The face's top left
 * lands at x 16 + dx, y dy, and only face pixels exactly equal to the key colour let what lies
 * below show. The parameterised test sweeps nudges, including ones that push the face partly or
 * wholly off the figure. A further test covers a suit of another size and no suit at all.
 */
#include <gtest/gtest.h>

#include "wizard/FigureComposer.h"

namespace {

constexpr std::uint32_t kSuit = 0x2040A0;
constexpr std::uint32_t kFace = 0xE0A080;
constexpr std::uint32_t kNearKey = 0xC8C8C7;

// A face with its top-left corner pixel see-through and the next one only close to the key.
PixelImage TestFace() {
    PixelImage face(32, 32, kFace);
    face.Set(0, 0, kKeyColourRGB);
    face.Set(1, 0, kNearKey);
    return face;
}

struct Nudge {
    const char* name;
    int dx, dy;
};

class Compositing : public ::testing::TestWithParam<Nudge> {};

}  // namespace

TEST_P(Compositing, TheFaceSitsAtSixteenPlusDxAndDyOverTheSuit) {
    const Nudge n = GetParam();
    PixelImage figure = ComposeFigure(PixelImage(64, 96, kSuit), TestFace(), n.dx, n.dy);
    ASSERT_EQ(figure.width, 64);
    ASSERT_EQ(figure.height, 128);
    // For "Right" the face covers columns 17 to 48. For "PastTheLeftEdge" left is -14, so only
    // face columns 14 to 31 land on x 0 to 17 and both marked corner pixels fall off the figure.
    // For "OffTheFigure" fy is always negative, so no face pixel is expected anywhere.
    const int left = 16 + n.dx, top = n.dy;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x) {
            int fx = x - left, fy = y - top;
            // The 96 suit rows sit under 32 rows of background: 32 + 96 = 128.
            std::uint32_t under = y >= 32 ? kSuit : kKeyColourRGB;
            std::uint32_t want = under;
            if (fx >= 0 && fy >= 0 && fx < 32 && fy < 32) {
                if (fx == 0 && fy == 0) want = under;  // exactly the key colour: what lies below shows
                else if (fx == 1 && fy == 0) want = kNearKey;  // merely close to it: drawn
                else want = kFace;
            }
            ASSERT_EQ(figure.At(x, y), want) << n.name << " at (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Nudges, Compositing,
                         ::testing::Values(Nudge{"Start", 0, 0}, Nudge{"Left", -1, 0}, Nudge{"Right", 1, 0},
                                           Nudge{"Up", 0, -1}, Nudge{"Down", 0, 1}, Nudge{"OnTheSuit", 3, 20},
                                           Nudge{"PastTheLeftEdge", -30, 5}, Nudge{"OffTheFigure", 0, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Compositing, ASuitOfAnotherSizeIsCutToItsPlace) {
    PixelImage big(100, 120, kSuit);
    // The face here is all key colour, so nothing of it is drawn and every pixel shows the suit or
    // the background.
    PixelImage figure = ComposeFigure(big, PixelImage(32, 32, kKeyColourRGB), 0, 0);
    // The 100 x 120 suit still ends up filling the figure's last pixel, and row 31 is still
    // background.
    EXPECT_EQ(figure.At(63, 127), kSuit);
    EXPECT_EQ(figure.At(63, 31), kKeyColourRGB);
    PixelImage none = ComposeFigure(PixelImage(), TestFace(), 0, 0);  // no suit: the face alone
    EXPECT_EQ(none.At(20, 10), kFace);
    // Below the face, with no suit, only the background is left.
    EXPECT_EQ(none.At(20, 60), kKeyColourRGB);
}
