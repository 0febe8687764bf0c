/*
 * Checks LoadBorders, which returns the coloured lines that frame a w by h picture as a four-pixel
 * bevel, light grey on the top and left and darker grey on the bottom and right. Framed paints
 * those lines onto a green image and leaves out each line's end point. The cases then sample
 * chosen pixels, and a last pass checks that every pixel on the four edges was painted.
 */
#include <gtest/gtest.h>

#include "platform/dialogs/BorderLines.h"
#include "launcher/PixelImage.h"

namespace {

// Draws the frame lines the way the window system does: the end point is left out.
PixelImage Framed(int w, int h) {
    // Green marks any pixel that no line reached, so a gap in the frame shows up as green.
    PixelImage image(w, h, 0x00FF00);
    for (const auto& l : LoadBorders(w, h)) {
        // A line whose two y values are equal is horizontal and runs from x1 up to, but not
        // including, x2; any other line runs down column x1 from y1 to y2 - 1.
        if (l.y1 == l.y2)
            for (int x = l.x1; x < l.x2; ++x) image.Set(x, l.y1, l.colour);
        else
            for (int y = l.y1; y < l.y2; ++y) image.Set(l.x1, y, l.colour);
    }
    return image;
}

}  // namespace

TEST(LoadBorders, SixteenStraightLines) {
    auto lines = LoadBorders(300, 200);
    ASSERT_EQ(lines.size(), 16u);
    for (const auto& l : lines) EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2);
}

TEST(LoadBorders, DrawAFourPixelBevelInsideTheEdge) {
    const int w = 300, h = 200;
    PixelImage f = Framed(w, h);
    struct Case {
        int x, y;
        std::uint32_t colour;
        const char* where;
    };
    // The samples cover the outermost and innermost line of each side, the corners, and two pixels
    // just inside the frame that must stay green.
    const Case cases[] = {
        {100, 0, 0xC0C0C0, "top, outermost"},
        {100, 2, 0xC0C0C0, "top, third"},
        {100, 3, 0xE0E0E0, "top, innermost"},
        {100, h - 1, 0x404040, "bottom, outermost"},
        {100, h - 4, 0x808080, "bottom, innermost"},
        {w - 1, 100, 0x404040, "right, outermost"},
        {w - 4, 100, 0x808080, "right, innermost"},
        {0, 100, 0xC0C0C0, "left, outermost"},
        {3, 100, 0xE0E0E0, "left, innermost"},
        {0, 3, 0xC0C0C0, "the outer left line stays whole where the inner top line starts"},
        {w - 1, 3, 0x404040, "the outer right line stays whole too"},
        {0, h - 1, 0x404040, "bottom-left corner: the bottom line"},
        {0, 0, 0xC0C0C0, "top-left corner"},
        {4, 4, 0x00FF00, "inside the frame"},
        {w - 5, h - 5, 0x00FF00, "inside the frame, bottom right"},
    };
    for (const auto& c : cases) EXPECT_EQ(f.At(c.x, c.y), c.colour) << c.where;
    // Every edge pixel is painted.
    for (int x = 0; x < w; ++x) {
        // Because end points are left out, these loops catch a line that stops one pixel short of
        // a corner.
        EXPECT_NE(f.At(x, 0), 0x00FF00u) << x;
        EXPECT_NE(f.At(x, h - 1), 0x00FF00u) << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_NE(f.At(0, y), 0x00FF00u) << y;
        EXPECT_NE(f.At(w - 1, y), 0x00FF00u) << y;
    }
}
