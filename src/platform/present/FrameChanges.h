#pragma once
// Keeps a copy of the frame the window shows (32-bit XRGB) and finds what a new frame changes:
// a still screen then costs one comparison a tick and nothing is uploaded or presented, and an
// animation sends only the bands of rows it touched.
#include <cstdint>
#include <vector>

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FrameRect&) const = default;
};

class FrameChanges {
public:
    static constexpr int kBandRows = 16;  // rows gathered into one changed rectangle

    FrameChanges(int width, int height);

    // Compares the frame with the shown copy and takes its changes into the copy. pixels are
    // rows of pitch bytes, at bytesPerPixel 4 (XRGB 8888) or 2 (RGB 565). Returns the changed
    // rectangles, one at most per band, top to bottom; the whole frame after MarkAllChanged.
    const std::vector<FrameRect>& Update(const void* pixels, int pitch, int bytesPerPixel);
    // The next Update reports the whole frame (the window lost what it showed).
    void MarkAllChanged() { m_all = true; }
    bool WholeFrame() const { return m_wholeLast; }

    const std::uint32_t* Shown() const { return m_shown.data(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width, m_height;
    std::vector<std::uint32_t> m_shown;
    std::vector<std::uint32_t> m_row;       // a 16-bit row widened to 32 bits
    std::vector<std::uint16_t> m_previous;  // the last 16-bit frame as it came: compared before widening
    std::vector<FrameRect> m_changed;
    bool m_all = true;
    bool m_wholeLast = false;
};

// RGB 565 widened to XRGB 8888 the way SDL does it (the top bits repeated into the low ones).
std::uint32_t WidenRgb565(std::uint16_t value);
