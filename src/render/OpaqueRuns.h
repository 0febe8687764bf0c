#pragma once
// The opaque runs of a picture: for every row, where the pixels that are not the key colour
// start and how many follow. Copying a frame with the key colour transparent then copies
// just those runs, straight from the picture's pixels, and finds the runs of one frame of a
// picture holding many frames without walking through the others.
#include <cstdint>
#include <vector>

#include "render/Renderer.h"

struct SDL_Surface;

class OpaqueRuns {
public:
    // Reads every pixel of the surface (whose pixels must be addressable).
    void Build(SDL_Surface* picture, std::uint32_t keyPixel);
    // True when some pixel has the key colour.
    bool HasGaps() const { return m_hasGaps; }

    // Copies the opaque pixels of the source rectangle to (x, y) of a surface of the same
    // pixel format. The rectangles must already lie inside both surfaces.
    void Copy(SDL_Surface* picture, Rect source, SDL_Surface* target, int x, int y) const;

private:
    struct Run {
        std::uint16_t start, length;
    };
    std::vector<Run> m_runs;                 // row after row
    std::vector<std::uint32_t> m_rowStarts;  // index of each row's first run; one more at the end
    bool m_hasGaps = false;
};

// An opaque copy of the source rectangle, row by row (same format, rectangles already inside).
// Unlike SDL's own copy, which streams past the cache with non-temporal stores, this leaves
// the target in the cache for the frames drawn over it next.
void CopyRows(SDL_Surface* picture, Rect source, SDL_Surface* target, int x, int y);
