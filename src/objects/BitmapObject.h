#pragma once
// A copy of one frame of an object's picture: the picture and the frame's rectangle in it.
#include <memory>

#include "render/Renderer.h"

class BitmapObject {
public:
    BitmapObject(std::shared_ptr<Picture> picture, Renderer* renderer, Rect source)
        : m_picture(std::move(picture)), m_renderer(renderer), m_source(source) {}

    int width() const { return m_source.w; }
    int height() const { return m_source.h; }
    // The colour at (x, y) of the frame; the key colour outside the frame or without a picture.
    RGB GetPixelRGB(int x, int y) const {
        if (!m_picture || !m_renderer || x < 0 || y < 0 || x >= m_source.w || y >= m_source.h) return kKeyColour;
        auto c = m_renderer->PicturePixel(*m_picture, m_source.x + x, m_source.y + y);
        return c ? *c : RGB{0, 0, 0};
    }
    int GetRed(int, int) const { return 0; }
    int GetGreen(int, int) const { return 0; }
    int GetBlue(int, int) const { return 0; }
    Picture* GetHandle() const { return m_picture.get(); }
    Rect Source() const { return m_source; }

private:
    std::shared_ptr<Picture> m_picture;
    Renderer* m_renderer;
    Rect m_source;
};
