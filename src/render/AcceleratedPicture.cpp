#include "render/AcceleratedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

}  // namespace

std::unique_ptr<AcceleratedPicture> AcceleratedPicture::FromSurface(SDL_Renderer* renderer, SDL_Surface* source,
                                                                    RGB key, std::string* error) {
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) {
        if (error) *error = std::string("cannot convert the pixels: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AcceleratedPicture> picture(new AcceleratedPicture());
    picture->m_renderer = renderer;
    picture->m_pixels = pixels;
    // The key colour becomes transparent black (so a filter never bleeds it into its neighbours);
    // every other pixel is opaque, whatever the file's own alpha said.
    const std::uint32_t keyValue = (std::uint32_t(key.r) << 16) | (std::uint32_t(key.g) << 8) | key.b;
    for (int y = 0; y < pixels->h; ++y) {
        std::uint32_t* row = Row(pixels, y);
        for (int x = 0; x < pixels->w; ++x) {
            std::uint32_t rgb = row[x] & 0x00FFFFFF;
            if (rgb == keyValue) {
                row[x] = 0;
                picture->m_transparent = true;
            } else {
                row[x] = 0xFF000000 | rgb;
            }
        }
    }
    if (!picture->Upload()) {
        if (error) *error = std::string("cannot make a texture of it: ") + SDL_GetError();
        return nullptr;
    }
    return picture;
}

AcceleratedPicture::~AcceleratedPicture() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_pixels) SDL_FreeSurface(m_pixels);
}

int AcceleratedPicture::Width() const { return m_pixels ? m_pixels->w : 0; }
int AcceleratedPicture::Height() const { return m_pixels ? m_pixels->h : 0; }

bool AcceleratedPicture::Upload() {
    if (!m_texture) {
        // A picture without transparent pixels goes without alpha: the frame's own format, so
        // the software renderer copies its rows as they are instead of converting each pixel.
        Uint32 format = m_transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
        m_texture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, m_pixels->w, m_pixels->h);
        if (!m_texture) return false;
        // Frames are copied unscaled: every screen pixel takes exactly one picture pixel.
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeNearest);
    }
    return SDL_UpdateTexture(m_texture, nullptr, m_pixels->pixels, m_pixels->pitch) == 0;
}

void AcceleratedPicture::TakePixelsOf(AcceleratedPicture& other) {
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_texture, other.m_texture);
    std::swap(m_transparent, other.m_transparent);
}

void AcceleratedPicture::Fill(int width, int height, std::uint32_t rgb) {
    if (!m_pixels) return;
    int w = std::clamp(width, 0, m_pixels->w), h = std::clamp(height, 0, m_pixels->h);
    const std::uint32_t value = 0xFF000000 | (rgb & 0xFFFFFF);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = Row(m_pixels, y);
        for (int x = 0; x < w; ++x) row[x] = value;
    }
    // Filled whole, the picture may have no transparent pixel left; blending stays on, which
    // draws opaque pixels the same.
    Upload();
}

void AcceleratedPicture::Tint(int width, int height, RGB colour) {
    if (!m_pixels) return;
    int w = std::clamp(width, 0, m_pixels->w), h = std::clamp(height, 0, m_pixels->h);
    const std::uint32_t value = 0xFF000000 | (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = Row(m_pixels, y);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) row[x] = value;
    }
    Upload();
}
