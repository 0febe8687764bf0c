/*
 * Checks how FrameChanges compares each new frame with the last one it showed. It reports the
 * changed parts as rectangles, one per band of kBandRows rows, each narrowed to the span of its
 * changed columns. A first frame, a change of pixel depth or MarkAllChanged makes the whole frame
 * count as changed. Shown() keeps the last frame as 32-bit pixels, with 16-bit input widened by
 * WidenRgb565.
 */
#include "platform/present/FrameChanges.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int kW = 800, kH = 600;
std::vector<std::uint32_t> Frame(std::uint32_t seed) {
    std::vector<std::uint32_t> f(size_t(kW) * kH);
    // The seed shifts every pixel's value, so frames with different seeds differ; the top byte is
    // always forced to 0xFF.
    for (size_t i = 0; i < f.size(); ++i) f[i] = std::uint32_t(i * 2654435761u + seed) | 0xFF000000u;
    return f;
}
bool SameAsShown(const FrameChanges& c, const std::vector<std::uint32_t>& f) {
    return std::equal(f.begin(), f.end(), c.Shown());
}
}  // namespace

TEST(FrameChanges, TheFirstFrameIsWholeAndAnEqualFrameChangesNothing) {
    FrameChanges changes(kW, kH);
    auto frame = Frame(1);
    // The arguments after the pixels are the row length in bytes, then the bytes per pixel.
    auto first = changes.Update(frame.data(), kW * 4, 4);
    EXPECT_TRUE(changes.WholeFrame());
    // There is one rectangle per band: with bands of 16 rows, (600 + 15) / 16 = 38.
    ASSERT_EQ(first.size(), size_t((kH + FrameChanges::kBandRows - 1) / FrameChanges::kBandRows));
    EXPECT_EQ(first[0], (FrameRect{0, 0, kW, FrameChanges::kBandRows}));
    EXPECT_TRUE(SameAsShown(changes, frame));

    EXPECT_TRUE(changes.Update(frame.data(), kW * 4, 4).empty());
    EXPECT_FALSE(changes.WholeFrame());

    changes.MarkAllChanged();  // the window lost its content
    // The pixels are equal, yet the mark forces the whole frame out again.
    EXPECT_FALSE(changes.Update(frame.data(), kW * 4, 4).empty());
    EXPECT_TRUE(changes.WholeFrame());
}

TEST(FrameChanges, OnlyTheChangedPixelsBandsAreReportedNarrowedToTheirColumns) {
    struct Case {
        std::vector<std::pair<int, int>> pixels;  // x, y changed
        std::vector<FrameRect> want;
    };
    // Rectangles are x, y, width, height. In the third case rows 20 and 31 both fall in band 1
    // (rows 16 to 31), so columns 100 to 300 give x 100 and width 201.
    const Case cases[] = {
        {{{5, 7}}, {{5, 0, 1, 16}}},
        {{{0, 0}, {799, 15}}, {{0, 0, 800, 16}}},                   // both ends of one band
        {{{100, 20}, {300, 31}, {200, 599}}, {{100, 16, 201, 16}, {200, 592, 1, 8}}},  // the last band is short
        {{{10, 15}, {10, 16}}, {{10, 0, 1, 16}, {10, 16, 1, 16}}},
    };
    for (const Case& c : cases) {
        FrameChanges changes(kW, kH);
        auto frame = Frame(3);
        changes.Update(frame.data(), kW * 4, 4);
        // The XOR touches only the low three bytes and always alters the pixel.
        for (auto [x, y] : c.pixels) frame[size_t(y) * kW + x] ^= 0x00010203u;
        EXPECT_EQ(changes.Update(frame.data(), kW * 4, 4), c.want);
        EXPECT_TRUE(SameAsShown(changes, frame));
    }
}

TEST(FrameChanges, SixteenBitFramesAreWidenedAsSdlWidensThem) {
    EXPECT_EQ(WidenRgb565(0xFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(WidenRgb565(0x0000), 0xFF000000u);
    EXPECT_EQ(WidenRgb565(0xF800), 0xFFFF0000u);
    EXPECT_EQ(WidenRgb565(0x07E0), 0xFF00FF00u);
    // Red 10000 becomes 10000100 (0x84), and green 100000 becomes 10000010 (0x82).
    EXPECT_EQ(WidenRgb565(0x8410), 0xFF848284u);  // 16, 32, 16: the top bits repeated

    FrameChanges changes(kW, kH);
    std::vector<std::uint16_t> frame(size_t(kW) * kH, 0x8410);
    changes.Update(frame.data(), kW * 2, 2);
    frame[size_t(300) * kW + 400] = 0xF800;
    // Row 300 lies in band 18, which starts at row 288.
    EXPECT_EQ(changes.Update(frame.data(), kW * 2, 2), (std::vector<FrameRect>{{400, 288, 1, 16}}));
    EXPECT_EQ(changes.Shown()[size_t(300) * kW + 400], 0xFFFF0000u);
    EXPECT_EQ(changes.Shown()[0], 0xFF848284u);
    EXPECT_TRUE(changes.Update(frame.data(), kW * 2, 2).empty());

    // Another depth (the display reopened at 32 bits): all of it is new, and back again.
    auto wide = Frame(5);
    // A depth change counts as a whole new frame, whatever the pixels hold.
    changes.Update(wide.data(), kW * 4, 4);
    EXPECT_TRUE(changes.WholeFrame());
    EXPECT_TRUE(SameAsShown(changes, wide));
    changes.Update(frame.data(), kW * 2, 2);
    EXPECT_TRUE(changes.WholeFrame());
    EXPECT_EQ(changes.Shown()[0], 0xFF848284u);
}
