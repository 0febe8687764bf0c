/*
 * Keeps the frame the window shows as 32-bit pixels. Each Update compares a new frame with that
 * copy row by row and copies each changed row's differing span into it. It reports one rectangle
 * per band of kBandRows rows, covering the spans found in that band. A 16-bit frame is first
 * compared with the last 16-bit frame as it came, so an unchanged row costs one comparison and is
 * never widened. A change of depth, or MarkAllChanged, makes the next Update report every band in
 * full.
 */
#include "platform/present/FrameChanges.h"

#include <algorithm>
#include <cstring>

// Each channel's top bits are repeated into the low bits so that full intensity stays full: red 31
// becomes 248 | 7 = 255 and green 63 becomes 252 | 3 = 255, and alpha is set opaque.
std::uint32_t WidenRgb565(std::uint16_t v) {
    std::uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    r = (r << 3) | (r >> 2);
    g = (g << 2) | (g >> 4);
    b = (b << 3) | (b >> 2);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

FrameChanges::FrameChanges(int width, int height)
    : m_width(width), m_height(height), m_shown(size_t(width) * size_t(height), 0), m_row(size_t(width)) {}

const std::vector<FrameRect>& FrameChanges::Update(const void* pixels, int pitch, int bytesPerPixel) {
    m_changed.clear();
    // A frame of the other depth than the last one is all new.
    if (bytesPerPixel == 2 && m_previous.empty()) {
        m_previous.assign(size_t(m_width) * size_t(m_height), 0);
        m_all = true;
    } else if (bytesPerPixel != 2 && !m_previous.empty()) {
        m_previous.clear();
        m_all = true;
    }
    // The flag is read once and cleared, so one MarkAllChanged covers exactly one Update. m_shown
    // starts zeroed and m_all starts true, so the first frame is reported whole.
    bool all = m_all;
    m_all = false;
    m_wholeLast = all;
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    // 600 rows in bands of 16 give 38 bands, and the last one covers only rows 592 to 599.
    for (int band = 0; band < m_height; band += kBandRows) {
        int left = m_width, right = -1;
        int bottom = std::min(m_height, band + kBandRows);
        for (int y = band; y < bottom; ++y) {
            const std::uint32_t* row;
            if (bytesPerPixel == 2) {
                // Rows that did not change are not widened at all.
                const auto* from = reinterpret_cast<const std::uint16_t*>(bytes + size_t(y) * pitch);
                std::uint16_t* previous = m_previous.data() + size_t(y) * m_width;
                // The 16-bit copy is updated before widening, so the next frame is compared with
                // this one even if the widened row turns out equal to the shown one.
                if (!all && std::memcmp(from, previous, size_t(m_width) * 2) == 0) continue;
                std::memcpy(previous, from, size_t(m_width) * 2);
                for (int x = 0; x < m_width; ++x) m_row[x] = WidenRgb565(from[x]);
                row = m_row.data();
            } else {
                row = reinterpret_cast<const std::uint32_t*>(bytes + size_t(y) * pitch);
            }
            std::uint32_t* shown = m_shown.data() + size_t(y) * m_width;
            if (!all && std::memcmp(row, shown, size_t(m_width) * 4) == 0) continue;
            // memcmp found a difference, so both scans stop inside the row; copying only
            // first..last still leaves the shown row equal to the new one.
            int first = 0, last = m_width - 1;
            if (!all) {
                while (row[first] == shown[first]) ++first;
                while (row[last] == shown[last]) --last;
            }
            std::memcpy(shown + first, row + first, size_t(last - first + 1) * 4);
            left = std::min(left, first);
            right = std::max(right, last);
        }
        // A band with no changed row keeps right at -1 and adds no rectangle.
        if (right >= left) m_changed.push_back({left, band, right - left + 1, bottom - band});
    }
    return m_changed;
}
