#include "platform/present/FramePlacement.h"

#include <algorithm>
#include <cstdint>

bool FramePlacement::Unscaled() const { return w == 800 && h == 600; }

FramePlacement PlaceFrame(int windowW, int windowH, int frameW, int frameH) {
    FramePlacement p;
    p.windowW = std::max(0, windowW);
    p.windowH = std::max(0, windowH);
    if (p.windowW == 0 || p.windowH == 0) return p;
    // The larger side that fits: width-bound when the window is relatively wider than tall.
    if (std::int64_t(p.windowW) * frameH >= std::int64_t(p.windowH) * frameW) {
        p.h = p.windowH;
        p.w = int(std::int64_t(p.windowH) * frameW / frameH);
    } else {
        p.w = p.windowW;
        p.h = int(std::int64_t(p.windowW) * frameH / frameW);
    }
    p.w = std::max(1, p.w);
    p.h = std::max(1, p.h);
    // Sharp on large screens: the largest whole multiple of the frame, copied pixel for pixel,
    // when it fills at least four fifths of the full fit (2x on a 2560 x 1440 display); smooth
    // scaling to the full fit otherwise, where a whole multiple would leave a wide border.
    const int whole = p.w / frameW;
    if (whole >= 1 && std::int64_t(whole) * frameW * 5 >= std::int64_t(p.w) * 4) {
        p.w = whole * frameW;
        p.h = whole * frameH;
    }
    p.x = (p.windowW - p.w) / 2;
    p.y = (p.windowH - p.h) / 2;
    return p;
}

FramePoint WindowToFrame(const FramePlacement& p, int wx, int wy, int frameW, int frameH) {
    FramePoint f;
    if (p.w <= 0 || p.h <= 0) return f;
    f.inside = wx >= p.x && wy >= p.y && wx < p.x + p.w && wy < p.y + p.h;
    // Floor division, so a position left of or above the picture lands below zero before clamping.
    auto scale = [](int offset, int frame, int shown) {
        std::int64_t n = std::int64_t(offset) * frame;
        std::int64_t q = n / shown;
        if (n % shown != 0 && n < 0) --q;
        return q;
    };
    f.x = int(std::clamp<std::int64_t>(scale(wx - p.x, frameW, p.w), 0, frameW - 1));
    f.y = int(std::clamp<std::int64_t>(scale(wy - p.y, frameH, p.h), 0, frameH - 1));
    return f;
}
