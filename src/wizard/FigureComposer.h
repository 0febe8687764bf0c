#pragma once
// Stage 3: the face on the suit. The figure is 64 x 128: the key colour, the suit from its top
// left at (0, 32), and the face laid on at (16 + dx, dy) with its key-colour pixels left out, so
// the suit or the background shows there. Whatever falls outside the figure is cut off.
#include "launcher/PixelImage.h"

inline constexpr int kFigureWidth = 64;
inline constexpr int kFigureHeight = 128;
inline constexpr int kSuitWidth = 64;
inline constexpr int kSuitHeight = 96;

// Copies from's width x height from its top left onto to at (x, y); pixels of exactly the key
// colour leave to unchanged.
void TransparentCopy(PixelImage& to, int x, int y, const PixelImage& from);

PixelImage ComposeFigure(const PixelImage& suit, const PixelImage& face, int dx, int dy);
