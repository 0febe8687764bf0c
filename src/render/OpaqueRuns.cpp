/*
 * Records, once per picture, each row's runs of pixels that differ from the key value, then copies
 * only those runs of a frame straight from the picture's bytes. Build must have been run on the
 * same picture before Copy, because Copy indexes the row table by the picture's rows and copies at
 * the stored columns. CopyRows is the opaque counterpart that copies every pixel of the rectangle.
 */
#include "render/OpaqueRuns.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "render/SurfacePixels.h"

void OpaqueRuns::Build(SDL_Surface* picture, std::uint32_t keyPixel) {
    m_runs.clear();
    // The leading 0 plus one entry pushed per row makes row r's runs the range [m_rowStarts[r],
    // m_rowStarts[r + 1]); a picture of h rows has h + 1 entries.
    m_rowStarts.assign(1, 0);
    m_hasGaps = false;
    for (int y = 0; y < picture->h; ++y) {
        int x = 0;
        while (x < picture->w) {
            while (x < picture->w && ReadPixelValue(picture, x, y) == keyPixel) {
                m_hasGaps = true;
                ++x;
            }
            int start = x;
            while (x < picture->w && ReadPixelValue(picture, x, y) != keyPixel) ++x;
            // Only non-empty runs are stored, so a row entirely of the key value adds no runs and
            // its two row-table entries are equal.
            if (x > start) m_runs.push_back({std::uint16_t(start), std::uint16_t(x - start)});
        }
        m_rowStarts.push_back(std::uint32_t(m_runs.size()));
    }
}

void OpaqueRuns::Copy(SDL_Surface* picture, Rect source, SDL_Surface* target, int x, int y) const {
    const int bpp = target->format->BytesPerPixel;
    const int right = source.x + source.w;
    const auto* inRow = static_cast<const std::uint8_t*>(picture->pixels) + size_t(source.y) * picture->pitch;
    // The target pointer is shifted left by source.x pixels so one column index addresses both
    // rows: picture column from lands at target column x + (from - source.x).
    auto* outRow = static_cast<std::uint8_t*>(target->pixels) + size_t(y) * target->pitch + size_t(x - source.x) * bpp;
    for (int row = source.y; row < source.y + source.h; ++row, inRow += picture->pitch, outRow += target->pitch) {
        const Run* run = m_runs.data() + m_rowStarts[row];
        const Run* end = m_runs.data() + m_rowStarts[row + 1];
        // Skip the runs that end left of the frame (the other frames of a many-frame picture).
        run = std::partition_point(run, end, [&](const Run& r) { return r.start + r.length <= source.x; });
        for (; run != end && run->start < right; ++run) {
            // A run crossing the frame's left or right edge is trimmed to the columns inside
            // [source.x, right).
            int from = std::max<int>(run->start, source.x);
            int to = std::min<int>(run->start + run->length, right);
            std::memcpy(outRow + size_t(from) * bpp, inRow + size_t(from) * bpp, size_t(to - from) * bpp);
        }
    }
}

void CopyRows(SDL_Surface* picture, Rect source, SDL_Surface* target, int x, int y) {
    const int bpp = target->format->BytesPerPixel;
    const size_t rowBytes = size_t(source.w) * bpp;
    const auto* in = static_cast<const std::uint8_t*>(picture->pixels) + size_t(source.y) * picture->pitch +
                     size_t(source.x) * bpp;
    auto* out = static_cast<std::uint8_t*>(target->pixels) + size_t(y) * target->pitch + size_t(x) * bpp;
    for (int row = 0; row < source.h; ++row, in += picture->pitch, out += target->pitch) std::memcpy(out, in, rowBytes);
}
