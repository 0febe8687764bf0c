#include "render/FrameClip.h"

#include <algorithm>

namespace {

// Cuts [start, start + length) on one axis so that it begins at or after low and ends at or
// before high, moving the paired coordinate by the same amount.
bool CutAxis(int& start, int& length, int& paired, int low, int high) {
    if (start < low) {
        int cut = low - start;
        start = low;
        paired += cut;
        length -= cut;
    }
    if (start + length > high) length = high - start;
    return length > 0;
}

}  // namespace

std::optional<ClippedCopy> ClipFrameCopy(Rect source, int x, int y, int pictureWidth, int pictureHeight,
                                         int screenWidth, int screenHeight) {
    // Against the screen first, then against the picture; each cut moves the other side along.
    if (!CutAxis(x, source.w, source.x, 0, screenWidth)) return std::nullopt;
    if (!CutAxis(y, source.h, source.y, 0, screenHeight)) return std::nullopt;
    if (!CutAxis(source.x, source.w, x, 0, pictureWidth)) return std::nullopt;
    if (!CutAxis(source.y, source.h, y, 0, pictureHeight)) return std::nullopt;
    return ClippedCopy{source, x, y};
}

std::optional<ClippedStretch> ClipFrameStretch(Rect source, Rect destination, int pictureWidth, int pictureHeight,
                                               int screenWidth, int screenHeight) {
    if (source.w <= 0 || source.h <= 0 || destination.w <= 0 || destination.h <= 0) return std::nullopt;
    if (source.x < 0 || source.y < 0 || source.x + source.w > pictureWidth || source.y + source.h > pictureHeight)
        return std::nullopt;
    Rect visible;
    visible.x = std::max(destination.x, 0);
    visible.y = std::max(destination.y, 0);
    int right = std::min(destination.x + destination.w, screenWidth);
    int bottom = std::min(destination.y + destination.h, screenHeight);
    visible.w = right - visible.x;
    visible.h = bottom - visible.y;
    if (visible.w <= 0 || visible.h <= 0) return std::nullopt;
    return ClippedStretch{source, destination, visible};
}
