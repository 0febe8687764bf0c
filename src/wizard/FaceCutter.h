#pragma once
// Cutting the face out of the photo (the end of stage 2): the part of the photo inside the
// outline, in the smallest rectangle around the outline, with the key colour outside it, scaled
// to 32 x 32 by bilinear interpolation.
#include <cstdint>
#include <vector>

#include "launcher/PixelImage.h"
#include "wizard/PhotoOutline.h"

inline constexpr int kFaceSize = 32;

// Whether the pixel (x, y) lies inside the polygon by the winding rule (any part the outline
// goes round, also where it crosses itself); a pixel counts by its centre.
bool InsideByWinding(const std::vector<PhotoPoint>& polygon, int x, int y);

// The photo inside the outline within the outline's bounding box, the key colour elsewhere (also
// where the box reaches past the photo). Fewer than three points enclose nothing. A photo pixel
// that happens to be exactly the key colour is moved one step in blue, so the face has no holes.
PixelImage CutOutline(const PixelImage& photo, const std::vector<PhotoPoint>& points);

// Scales a picture to width x height: each target pixel (i, j) reads the source at
// (w / width * i, h / height * j) and mixes its four neighbours by the fractions.
PixelImage ResizePicture(const PixelImage& from, int width, int height);

// Both steps: the 32 x 32 face.
PixelImage MakeFace(const PixelImage& photo, const std::vector<PhotoPoint>& points);
