/*
 * Loads a screenshot with a headless surface renderer, draws its top-left 800 by 600 area into the
 * back surface, and answers pixel queries from that surface.
 */
#pragma once
// Reads pixels of a screenshot file by drawing it into a headless back surface.
#include <memory>
#include <string>

#include "render/SurfaceRenderer.h"

class ScreenshotReader {
public:
    explicit ScreenshotReader(const std::string& path) {
        m_renderer.OpenDisplay(nullptr, false, 32);
        std::string error;
        auto picture = m_renderer.LoadPicture(path, &error);
        if (!picture) {
            m_error = error;
            return;
        }
        // Ok is true only for an exact 800 by 600 picture, but a picture of another size is still
        // drawn.
        m_ok = picture->Width() == 800 && picture->Height() == 600;
        m_renderer.DrawPictureRect(*picture, {0, 0, 800, 600}, 0, 0);
        m_renderer.PresentFrame();
    }
    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }
    RGB Pixel(int x, int y) const { return m_renderer.BackPixel(x, y); }

private:
    SurfaceRenderer m_renderer;
    bool m_ok = false;
    std::string m_error;
};
