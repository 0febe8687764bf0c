#pragma once
// The fallback back end ("normal window mode"), taken when the surface back end cannot be set
// up: the same 800 x 600 back surface, but frames are copied opaquely (the key colour shows)
// and picture pixels can be read, so hit tests are exact to the pixel. Always windowed; 32
// bits per pixel, or 16 where 32 cannot be had.
#include "render/SurfaceRenderer.h"

class PlainRenderer final : public SurfaceRenderer {
public:
    PlainRenderer() : SurfaceRenderer(CopyMode::Opaque) {}

    // The depth setting and the full-screen flag do not apply to this back end.
    bool OpenDisplay(Window* window, bool fullScreen, int colourDepth) override;
    // The picture's colour at (x, y); nullopt (counts as opaque) outside the picture.
    std::optional<RGB> PicturePixel(Picture& picture, int x, int y) override;
};
