/*
 * Builds the figure in two passes. The suit is copied on opaque, key colour included, and then the
 * face, clipped or padded to 32 x 32, is laid over it with its key-colour pixels skipped.
 */
#include "wizard/FigureComposer.h"

#include <algorithm>

#include "wizard/FaceCutter.h"

void TransparentCopy(PixelImage& to, int x, int y, const PixelImage& from) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i) {
            std::uint32_t c = from.At(i, j) & 0xFFFFFF;
            if (c != kKeyColourRGB) to.Set(x + i, y + j, c);
        }
}

PixelImage ComposeFigure(const PixelImage& suit, const PixelImage& face, int dx, int dy) {
    PixelImage figure(kFigureWidth, kFigureHeight, kKeyColourRGB);
    // Only the suit's top-left 64 x 96 is used, filling rows 32 to 127 of the figure.
    const int w = std::min(suit.width, kSuitWidth), h = std::min(suit.height, kSuitHeight);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) figure.Set(i, 32 + j, suit.At(i, j) & 0xFFFFFF);
    // A face smaller than 32 x 32 is padded with the key colour, which the transparent copy then
    // skips.
    PixelImage face32(kFaceSize, kFaceSize, kKeyColourRGB);
    for (int j = 0; j < std::min(face.height, kFaceSize); ++j)
        for (int i = 0; i < std::min(face.width, kFaceSize); ++i) face32.Set(i, j, face.At(i, j));
    TransparentCopy(figure, 16 + dx, dy, face32);
    return figure;
}
