/*
 * Computes where the scaled frame sits in an output, and maps output pixels back to frame pixels.
 * OutputToFrame must get the placement that PlaceFrame returned for the same output and frame
 * sizes.
 */
#include "platform/PresentScale.h"

#include <algorithm>
#include <cmath>

PresentPlacement PlaceFrame(int outputWidth, int outputHeight, int frameWidth, int frameHeight) {
    PresentPlacement p;
    // Any size that is not positive gives an all-zero placement, and OutputToFrame maps every
    // point of that to frame pixel 0,0.
    if (outputWidth <= 0 || outputHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return p;
    // 1920 x 1080 gives fit 1.8 and whole 1; since 1 < 1.44 the picture is scaled smoothly. 2560 x
    // 1440 gives fit 2.4 and whole 2 >= 1.92, so the picture is 1600 x 1200 at x 480, y 120.
    const double fit = std::min(double(outputWidth) / frameWidth, double(outputHeight) / frameHeight);
    // The small epsilon keeps an exact fit computed as 2.9999... from dropping to 2.
    const int whole = static_cast<int>(std::floor(fit + 1e-9));
    if (whole >= 1 && whole >= 0.8 * fit) {
        p.wholeMultiple = true;
        p.multiple = whole;
        p.width = frameWidth * whole;
        p.height = frameHeight * whole;
    } else {
        // Smooth: the side that limits takes the whole output; the other keeps the aspect.
        if (double(outputWidth) / frameWidth <= double(outputHeight) / frameHeight) {
            p.width = outputWidth;
            p.height = std::max(1, static_cast<int>(std::lround(double(frameHeight) * outputWidth / frameWidth)));
        } else {
            p.height = outputHeight;
            p.width = std::max(1, static_cast<int>(std::lround(double(frameWidth) * outputHeight / frameHeight)));
        }
    }
    p.x = (outputWidth - p.width) / 2;
    p.y = (outputHeight - p.height) / 2;
    return p;
}

void OutputToFrame(const PresentPlacement& p, int ox, int oy, int* fx, int* fy, int frameWidth, int frameHeight) {
    if (p.width <= 0 || p.height <= 0) {
        *fx = *fy = 0;
        return;
    }
    // Whole pixels: floor((o - origin) * frame / size), in integers so 2x maps 0,1 -> 0 and 2,3 -> 1.
    auto map = [](int o, int origin, int size, int frame) {
        long long d = static_cast<long long>(o - origin) * frame;
        // Divides rounding down for negative offsets too, and the clamp then pins border points to
        // the nearest edge pixel of the frame.
        long long v = d >= 0 ? d / size : -((-d + size - 1) / size);
        return static_cast<int>(std::clamp<long long>(v, 0, frame - 1));
    };
    *fx = map(ox, p.x, p.width, frameWidth);
    *fy = map(oy, p.y, p.height, frameHeight);
}
