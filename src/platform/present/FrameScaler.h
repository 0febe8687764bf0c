#pragma once
// Scales a 32-bit XRGB frame with bilinear filtering into a rectangle of another size, any part
// at a time: every destination pixel is worked out from its own position alone, so scaling
// only the part that changed gives exactly the pixels a whole-frame scale would.
#include <cstdint>
#include <vector>

#include "platform/present/FrameChanges.h"

class FrameScaler {
public:
    void Configure(int sourceW, int sourceH, int destinationW, int destinationH);
    int DestinationW() const { return m_dstW; }
    int DestinationH() const { return m_dstH; }

    // The destination rectangle whose pixels read any pixel of the source rectangle.
    FrameRect DestinationOf(FrameRect source) const;
    // Writes the destination pixels of region (destination coordinates, inside the destination)
    // to to + y * toPitch + x (pitches in pixels).
    void Scale(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch, FrameRect region) const;

private:
    struct Tap {
        int first;           // source index of the first of the two pixels mixed
        int second;          // the second (the same at the edge)
        std::uint32_t part;  // weight of the second, 0..256
    };
    static std::vector<Tap> Taps(int source, int destination);

    int m_srcW = 0, m_srcH = 0, m_dstW = 0, m_dstH = 0;
    std::vector<Tap> m_columns, m_rows;
};
