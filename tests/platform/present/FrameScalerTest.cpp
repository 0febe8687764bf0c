/*
 * Checks FrameScaler, which is configured with a source and a destination size and then fills any
 * destination rectangle from a source picture. Equal sizes copy pixels exactly, whole multiples
 * repeat pixels as blocks, and other ratios blend neighbours. DestinationOf must give an area
 * whose rescaling alone matches a full rescale.
 */
#include "platform/present/FrameScaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<std::uint32_t> Picture(int w, int h, std::uint32_t seed) {
    std::vector<std::uint32_t> p(size_t(w) * h);
    // Only the low 24 bits vary; the top byte stays at 0xFF.
    for (size_t i = 0; i < p.size(); ++i) p[i] = (std::uint32_t(i * 2654435761u + seed) & 0xFFFFFFu) | 0xFF000000u;
    return p;
}
std::vector<std::uint32_t> ScaleAll(const FrameScaler& s, const std::vector<std::uint32_t>& from, int fromW) {
    std::vector<std::uint32_t> to(size_t(s.DestinationW()) * s.DestinationH());
    // The last argument is the destination rectangle to fill, here all of it.
    s.Scale(from.data(), fromW, to.data(), s.DestinationW(), {0, 0, s.DestinationW(), s.DestinationH()});
    return to;
}
}  // namespace

TEST(FrameScaler, TheSameSizeCopiesEveryPixelExactly) {
    auto from = Picture(800, 600, 1);
    FrameScaler s;
    s.Configure(800, 600, 800, 600);
    EXPECT_EQ(ScaleAll(s, from, 800), from);
}

TEST(FrameScaler, AWholeMultipleCopiesEachPixelIntoASharpBlock) {
    std::vector<std::uint32_t> from = {0xFF000000u, 0xFFFFFFFFu};
    FrameScaler s;
    // Scaling 2 by 1 to 4 by 2 means each source pixel fills a 2 by 2 block.
    s.Configure(2, 1, 4, 2);
    auto to = ScaleAll(s, from, 2);
    const std::uint32_t b = 0xFF000000u, w = 0xFFFFFFFFu;
    EXPECT_EQ(to, (std::vector<std::uint32_t>{b, b, w, w, b, b, w, w}));
}

TEST(FrameScaler, OtherSizesMixNeighbours) {
    // Two pixels black and white scaled to three: the middle one lies halfway between them.
    std::vector<std::uint32_t> from = {0xFF000000u, 0xFFFFFFFFu};
    FrameScaler s;
    s.Configure(2, 1, 3, 1);
    auto to = ScaleAll(s, from, 2);
    EXPECT_EQ(to[0], 0xFF000000u);
    EXPECT_EQ(to[2], 0xFFFFFFFFu);
    // These are bits 8 to 15 of the middle pixel; the range 0x7E to 0x81 allows for rounding
    // either way.
    const std::uint32_t green = (to[1] >> 8) & 0xFF;
    EXPECT_GE(green, 0x7Eu);
    EXPECT_LE(green, 0x81u);
}

TEST(FrameScaler, ScalingWhatChangedGivesWhatScalingEverythingGives) {
    struct Size {
        int w, h;
    };
    // The sizes cover non-whole ratios, whole multiples 2 and 4, and a halving; the changes
    // include both corners and the short last band.
    const Size sizes[] = {{1066, 800}, {1600, 1200}, {1000, 750}, {400, 300}, {3200, 2400}};
    const FrameRect changes[] = {{0, 0, 1, 1}, {799, 599, 1, 1}, {123, 45, 67, 16}, {400, 592, 200, 8}};
    for (Size size : sizes) {
        FrameScaler s;
        s.Configure(800, 600, size.w, size.h);
        auto before = Picture(800, 600, 7);
        auto shown = ScaleAll(s, before, 800);
        for (FrameRect r : changes) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " change at " + std::to_string(r.x) + "," +
                         std::to_string(r.y));
            // Each change starts from the untouched picture, so shown stays the full scale of
            // before.
            auto after = before;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) after[size_t(y) * 800 + x] ^= 0x00FFFFFFu;
            auto partly = shown;
            // The area must reach every destination pixel that mixes in a changed source pixel, or
            // partly keeps stale colours and differs from the full rescale.
            FrameRect d = s.DestinationOf(r);
            s.Scale(after.data(), 800, partly.data(), size.w, d);
            EXPECT_EQ(partly, ScaleAll(s, after, 800));
        }
    }
}
