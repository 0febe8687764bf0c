#include "render/PlainRenderer.h"

#include "platform/Window.h"
#include "render/SurfacePicture.h"

bool PlainRenderer::OpenDisplay(Window* window, bool, int) {
    if (!CreateBackSurface(32) && !CreateBackSurface(16)) return false;
    m_window = window;
    // A window that cannot leave full screen still shows the frame, scaled.
    if (m_window) m_window->SetFullScreen(false);
    return true;
}

std::optional<RGB> PlainRenderer::PicturePixel(Picture& picture, int x, int y) {
    SurfacePicture* own = Own(picture);
    return own ? own->Colour(x, y) : std::nullopt;
}
