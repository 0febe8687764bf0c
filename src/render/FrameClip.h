#pragma once
// Clipping of one unscaled frame copy: the destination is cut to the screen and the source is
// cut by the same amounts, so the visible part of the frame lands where it would have been.
// The source is also kept inside the picture (a frame defined past the picture's edge draws
// the part that exists).
#include <optional>

#include "render/Renderer.h"

struct ClippedCopy {
    Rect source;      // inside the picture, never empty
    int x = 0, y = 0;  // destination top left, inside the screen
};

// nullopt when nothing of the frame is visible.
std::optional<ClippedCopy> ClipFrameCopy(Rect source, int x, int y, int pictureWidth, int pictureHeight,
                                         int screenWidth = kScreenWidth, int screenHeight = kScreenHeight);

struct ClippedStretch {
    Rect source;       // the whole source rectangle, inside the picture
    Rect destination;  // the whole destination rectangle: with source, it fixes the scale
    Rect visible;      // the part of the destination inside the screen, never empty
};

// Stretching the source over the destination: only the destination is cut to the screen, so the
// scale stays that of the whole rectangles. A source reaching past the picture draws nothing.
std::optional<ClippedStretch> ClipFrameStretch(Rect source, Rect destination, int pictureWidth, int pictureHeight,
                                               int screenWidth = kScreenWidth, int screenHeight = kScreenHeight);
