/*
 * Builds pictures by letting SDL convert a source surface, copying the result into a buffer the
 * picture owns and wrapping that buffer in a fresh surface. It then clears spare bits, restores
 * the key and finds the opaque runs. FillRaw and Tint go through ChangePixels, which only marks
 * the runs stale; Runs rebuilds them on its next call, and PixelsChanged does the same after
 * direct work through OpenPixels. TakePixelsOf swaps every member, so the runs stay with the
 * pixels they were found from.
 */
#include "render/SurfacePicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "render/PixelFormatFactors.h"
#include "render/SurfacePixels.h"

namespace {

PixelFormatFactors FactorsOf(const SDL_PixelFormat* f) {
    return PixelFormatFactors::FromMasks({f->Rmask, f->Gmask, f->Bmask});
}

// Only a palette-free format of 2 or more bytes has masks that describe its values, so only such a
// 16-bit source gets the key rewrite below.
bool IsDirectColour(const SDL_PixelFormat* f) { return !f->palette && f->BytesPerPixel >= 2; }

}  // namespace

std::unique_ptr<SurfacePicture> SurfacePicture::FromSurface(SDL_Surface* source, std::uint32_t pixelFormat, bool keyed,
                                                            std::string* error) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, pixelFormat, 0);
    if (!converted) {
        if (error) *error = std::string("the picture cannot be converted for the screen: ") + SDL_GetError();
        return nullptr;
    }
    if (converted->w > 0xFFFF) {  // runs are counted in 16 bits
        SDL_FreeSurface(converted);
        if (error) *error = "the picture is too wide";
        return nullptr;
    }
    // Plain new, as make_unique cannot reach the private constructor.
    std::unique_ptr<SurfacePicture> picture(new SurfacePicture());
    // The surface made next points into m_pixels without owning it; the destructor frees that
    // surface before the m_pixels member is released.
    size_t bytes = size_t(converted->pitch) * converted->h;
    picture->m_pixels.reset(new std::uint8_t[bytes]);
    std::memcpy(picture->m_pixels.get(), converted->pixels, bytes);
    picture->m_surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->m_pixels.get(), converted->w, converted->h,
                                                            converted->format->BitsPerPixel, converted->pitch,
                                                            pixelFormat);
    SDL_FreeSurface(converted);
    // On this failure picture is destroyed with m_surface still null, so only the buffer is freed.
    if (!picture->m_surface) {
        if (error) *error = std::string("no surface for the picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* s = picture->m_surface;
    const SDL_PixelFormat* f = s->format;
    picture->m_keyPixel = FactorsOf(f).KeyPixelValue();
    picture->m_keyed = keyed;

    // Bits outside the colour channels (the X of XRGB) are cleared: pixels are compared whole.
    std::uint32_t colourBits = f->Rmask | f->Gmask | f->Bmask;
    // For XRGB8888 the top byte lies outside the masks; clearing it lets a pixel equal m_keyPixel,
    // whose spare bits are zero.
    bool spareBits = f->BytesPerPixel == 4 && colourBits != 0xFFFFFFFFu;
    // A 16-bit file cannot hold 200,200,200 itself; its nearest value is its key colour and must
    // stay the key after the widening conversion.
    bool sourceKey16 = IsDirectColour(source->format) && source->format->BytesPerPixel == 2 &&
                       (source->format->format != pixelFormat);
    std::uint32_t sourceKey = sourceKey16 ? FactorsOf(source->format).KeyPixelValue() : 0;
    if (sourceKey16) SDL_LockSurface(source);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (spareBits) WritePixelValue(s, x, y, ReadPixelValue(s, x, y) & colourBits);
            if (sourceKey16 && ReadPixelValue(source, x, y) == sourceKey) WritePixelValue(s, x, y, picture->m_keyPixel);
        }
    }
    if (sourceKey16) SDL_UnlockSurface(source);
    picture->m_runs.Build(s, picture->m_keyPixel);

    // No blending, so SDL blits copy pixels as they are; the colour key serves the renderer's
    // converting SDL_LowerBlit path.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (keyed) SDL_SetColorKey(s, SDL_TRUE, picture->m_keyPixel);
    return picture;
}

std::unique_ptr<SurfacePicture> SurfacePicture::Blank(int width, int height, std::string* error) {
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!blank) {
        if (error) *error = std::string("no surface for the painting: ") + SDL_GetError();
        return nullptr;
    }
    // The 32-bit source takes FromSurface's plain path with no 16-bit key rewrite, and the fill is
    // copied before blank is freed.
    SDL_FillRect(blank, nullptr, kPaintKeyPixel);
    auto picture = FromSurface(blank, SDL_PIXELFORMAT_XRGB8888, true, error);
    SDL_FreeSurface(blank);
    return picture;
}

SurfacePicture::~SurfacePicture() {
    if (m_surface) SDL_FreeSurface(m_surface);
}

int SurfacePicture::Width() const { return m_surface->w; }
int SurfacePicture::Height() const { return m_surface->h; }

std::uint32_t SurfacePicture::PixelValue(int x, int y) const { return ReadPixelValue(m_surface, x, y); }

std::optional<RGB> SurfacePicture::Colour(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return std::nullopt;
    std::uint32_t value = PixelValue(x, y);
    // On a 16-bit surface the key reads back as 206,206,206 through SDL's widening; it is the
    // key colour all the same.
    if (value == m_keyPixel) return kKeyColour;
    RGB c;
    SDL_GetRGB(value, m_surface->format, &c.r, &c.g, &c.b);
    return c;
}

const OpaqueRuns& SurfacePicture::Runs() const {
    if (m_runsStale) {
        m_runs.Build(m_surface, m_keyPixel);
        m_runsStale = false;
    }
    return m_runs;
}

// Judged by format alone: on a 32-bit display every loaded picture is XRGB8888 too and counts as a
// painting picture.
bool SurfacePicture::IsPaintPicture() const { return m_surface->format->format == SDL_PIXELFORMAT_XRGB8888; }

PaintPixels SurfacePicture::OpenPixels() {
    if (!IsPaintPicture()) return {};
    return PaintPixels{static_cast<std::uint32_t*>(m_surface->pixels), m_surface->w, m_surface->h, m_surface->pitch / 4};
}

void SurfacePicture::TakePixelsOf(SurfacePicture& other) {
    // Swapping hands the old pixels to other, which frees them when it is destroyed; the runs and
    // their stale flag travel with the pixels they describe.
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_surface, other.m_surface);
    std::swap(m_keyPixel, other.m_keyPixel);
    std::swap(m_keyed, other.m_keyed);
    std::swap(m_runs, other.m_runs);
    std::swap(m_runsStale, other.m_runsStale);
}

template <typename Change>
void SurfacePicture::ChangePixels(Change change) {
    SDL_LockSurface(m_surface);
    change();
    SDL_UnlockSurface(m_surface);
    m_runsStale = true;
}

void SurfacePicture::FillRaw(int width, int height, std::uint32_t pixel) {
    // Negative sizes clamp to 0 and sizes past the picture to its edge; an empty rectangle returns
    // before locking.
    SDL_Rect r{0, 0, std::clamp(width, 0, m_surface->w), std::clamp(height, 0, m_surface->h)};
    if (r.w == 0 || r.h == 0) return;
    ChangePixels([&] { SDL_FillRect(m_surface, &r, pixel); });
}

void SurfacePicture::Tint(int width, int height, RGB colour) {
    int w = std::clamp(width, 0, m_surface->w), h = std::clamp(height, 0, m_surface->h);
    if (w == 0 || h == 0) return;
    // Packed with whole-number division: on 5-6-5, 255,0,0 becomes 31 * 2048 = 0xF800.
    std::uint32_t value = FactorsOf(m_surface->format).Pack(colour);
    ChangePixels([&] {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ReadPixelValue(m_surface, x, y) != m_keyPixel) WritePixelValue(m_surface, x, y, value);
    });
}
