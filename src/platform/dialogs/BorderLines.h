#pragma once
// The bevelled frame the launcher windows, the dialogs and the loading window draw inside their edge:
// four pixels, light at the top and left, dark at the bottom and right, the innermost line a
// shade softer.
#include <cstdint>
#include <vector>

// A line from (x1, y1) up to, not including, (x2, y2), as the window system draws lines; all
// frame lines are horizontal or vertical.
struct BorderLine {
    int x1, y1, x2, y2;
    std::uint32_t colour;  // 0xRRGGBB
};

// The sixteen lines for a window of width x height pixels in drawing order (later lines lie on
// top): the four top lines outermost first, then the bottom, right and left ones.
std::vector<BorderLine> LoadBorders(int width, int height);
