/*
 * Fills, in place, the region of pixels joined through left, right, up and down neighbours whose
 * red, green and blue each stay within kTolerance of the start pixel's. Fill pops a seed from the
 * work list, widens it left and right, paints and marks that span, then queues one seed per open
 * run in the rows above and below. m_marks is reset at each fill and keeps a pixel from being
 * taken twice.
 */
#include "canvas/FloodFill.h"

#include <algorithm>
#include <cstring>

namespace {

// The box a pixel's colour must fall in, clamped to 0..255: a start red of 240 gives loR 215 and
// hiR 255. Bits above the low 24 take no part.
struct Target {
    int loR, hiR, loG, hiG, loB, hiB;
    explicit Target(std::uint32_t pixel) {
        int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        auto lo = [](int v) { return std::max(0, v - FloodFiller::kTolerance); };
        auto hi = [](int v) { return std::min(255, v + FloodFiller::kTolerance); };
        loR = lo(r), hiR = hi(r), loG = lo(g), hiG = hi(g), loB = lo(b), hiB = hi(b);
    }
    bool Matches(std::uint32_t pixel) const {
        int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        return r >= loR && r <= hiR && g >= loG && g <= hiG && b >= loB && b <= hiB;
    }
};

}  // namespace

void FloodFiller::Fill(const PaintPixels& p, int x, int y, std::uint32_t colour) {
    if (!p || x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    const int w = p.width, h = p.height;
    // Marks, not colours, stop a span being filled again, so a fill colour that itself matches the
    // target cannot loop forever.
    m_marks.assign(static_cast<size_t>(w) * h, 0);
    m_work.clear();
    const Target target(p.At(x, y));
    auto open = [&](int px, int py) {  // not painted by this fill yet, and of the target's colour
        return !m_marks[static_cast<size_t>(py) * w + px] && target.Matches(p.At(px, py));
    };
    // Queues one seed for every run of open pixels of row ny within columns left..right.
    auto queueRuns = [&](int ny, int left, int right) {
        bool inRun = false;
        for (int i = left; i <= right; ++i) {
            bool o = open(i, ny);
            // Only a run's first pixel is queued; that seed widens again to the whole run.
            if (o && !inRun) m_work.push_back({i, ny});
            inRun = o;
        }
    };

    m_work.push_back({x, y});
    while (!m_work.empty()) {
        Seed s = m_work.back();
        m_work.pop_back();
        if (!open(s.x, s.y)) continue;  // filled through another seed meanwhile
        std::uint8_t* marks = &m_marks[static_cast<size_t>(s.y) * w];
        std::uint32_t* row = &p.At(0, s.y);
        int left = s.x, right = s.x;
        while (left > 0 && !marks[left - 1] && target.Matches(row[left - 1])) --left;
        while (right < w - 1 && !marks[right + 1] && target.Matches(row[right + 1])) ++right;
        std::fill(row + left, row + right + 1, colour);
        std::memset(marks + left, 1, static_cast<size_t>(right - left + 1));
        if (s.y > 0) queueRuns(s.y - 1, left, right);
        if (s.y < h - 1) queueRuns(s.y + 1, left, right);
    }
}
