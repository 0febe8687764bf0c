#include "platform/present/FrameScaler.h"

#include <algorithm>

namespace {
// Mixes two XRGB pixels, part/256 of b: red and blue in one multiply, green in another.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t part) {
    std::uint32_t keep = 256 - part;
    std::uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * part) >> 8) & 0xFF00FFu;
    std::uint32_t g = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * part) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}
}  // namespace

std::vector<FrameScaler::Tap> FrameScaler::Taps(int source, int destination) {
    std::vector<Tap> taps(size_t(std::max(0, destination)));
    if (source > 0 && destination % source == 0) {
        // A whole multiple: every source pixel becomes a block of copies, perfectly sharp.
        const int k = destination / source;
        for (int d = 0; d < destination; ++d) taps[size_t(d)] = {d / k, d / k, 0};
        return taps;
    }
    for (int d = 0; d < destination; ++d) {
        // The centre of destination pixel d, in source pixels, in 1/256ths: (d + 0.5) * s / D - 0.5.
        std::int64_t at = ((2 * std::int64_t(d) + 1) * source * 256) / (2 * std::int64_t(destination)) - 128;
        at = std::clamp<std::int64_t>(at, 0, std::int64_t(source - 1) * 256);
        int first = int(at >> 8);
        taps[size_t(d)] = {first, std::min(first + 1, source - 1), std::uint32_t(at & 255)};
    }
    return taps;
}

void FrameScaler::Configure(int sourceW, int sourceH, int destinationW, int destinationH) {
    if (sourceW == m_srcW && sourceH == m_srcH && destinationW == m_dstW && destinationH == m_dstH) return;
    m_srcW = sourceW, m_srcH = sourceH, m_dstW = destinationW, m_dstH = destinationH;
    m_columns = Taps(sourceW, destinationW);
    m_rows = Taps(sourceH, destinationH);
}

FrameRect FrameScaler::DestinationOf(FrameRect s) const {
    if (m_srcW <= 0 || m_srcH <= 0) return {};
    // A destination pixel reads the source pixels within one of its centre: widen by one source
    // pixel's worth of destination pixels, and two more for rounding.
    auto low = [](int from, int src, int dst) { return std::max(0, int(std::int64_t(from) * dst / src) - 2 - dst / src); };
    auto high = [](int to, int src, int dst) {
        return std::min(dst, int((std::int64_t(to) * dst + src - 1) / src) + 2 + dst / src);
    };
    int x0 = low(s.x, m_srcW, m_dstW), x1 = high(s.x + s.w, m_srcW, m_dstW);
    int y0 = low(s.y, m_srcH, m_dstH), y1 = high(s.y + s.h, m_srcH, m_dstH);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void FrameScaler::Scale(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch, FrameRect r) const {
    int x0 = std::max(0, r.x), x1 = std::min(m_dstW, r.x + r.w);
    int y0 = std::max(0, r.y), y1 = std::min(m_dstH, r.y + r.h);
    for (int y = y0; y < y1; ++y) {
        const Tap& row = m_rows[size_t(y)];
        const std::uint32_t* upper = from + size_t(row.first) * fromPitch;
        const std::uint32_t* lower = from + size_t(row.second) * fromPitch;
        std::uint32_t* out = to + size_t(y) * toPitch;
        if (row.part == 0) {
            for (int x = x0; x < x1; ++x) {
                const Tap& c = m_columns[size_t(x)];
                out[x] = Mix(upper[c.first], upper[c.second], c.part);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const Tap& c = m_columns[size_t(x)];
            out[x] = Mix(Mix(upper[c.first], upper[c.second], c.part), Mix(lower[c.first], lower[c.second], c.part), row.part);
        }
    }
}
