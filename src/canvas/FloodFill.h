#pragma once
// The canvas's flood fill, done in place on a painting's pixels: every pixel reachable from the
// start through left, right, up and down neighbours whose red, green and blue each lie within
// 25 of the start pixel's takes the colour. Whole horizontal spans are filled at a time, and
// the spans still to do wait on a work list instead of the call stack, so filling a whole
// 512 x 512 painting needs no deep recursion. The fill stops at the painting's edges.
#include <cstdint>
#include <vector>

#include "render/PaintPixels.h"

class FloodFiller {
public:
    static constexpr int kTolerance = 25;

    // colour: a painting pixel value (PackPaintPixel). A start outside the pixels does nothing.
    void Fill(const PaintPixels& pixels, int x, int y, std::uint32_t colour);

private:
    struct Seed {
        int x, y;
    };
    // Kept between fills so a fill allocates nothing once the first has run.
    std::vector<std::uint8_t> m_marks;  // 1 for a pixel painted by the current fill
    std::vector<Seed> m_work;
};
