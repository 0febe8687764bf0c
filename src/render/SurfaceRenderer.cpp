/*
 * Draws into one 800 x 600 back surface of 32 or 16 bits, whose format each picture loaded after
 * the display opens takes. Unscaled copies of pictures held by shared pointers are only gathered,
 * and Flush draws them. Stretching, presenting, and each call that reads or changes pixels flush
 * first, so every copy shows what it would have shown had it been made when asked. ClearBack
 * instead drops what is gathered, since its fill covers it.
 */
#include "render/SurfaceRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/SurfaceFile.h"
#include "platform/Window.h"
#include "render/BitmapFile.h"
#include "render/FrameClip.h"
#include "render/OpaqueRuns.h"
#include "render/PixelFormatFactors.h"
#include "render/SurfacePicture.h"
#include "render/SurfacePixels.h"

SurfaceRenderer::~SurfaceRenderer() {
    if (m_back) SDL_FreeSurface(m_back);
}

// A failed creation returns before anything is touched, leaving the current back surface, gathered
// copies and m_keyPixel as they were.
bool SurfaceRenderer::CreateBackSurface(int bitsPerPixel) {
    Uint32 format = bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_XRGB8888;
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, bitsPerPixel, format);
    if (!back) return false;
    m_pending.clear();  // meant for the surface being replaced
    if (m_back) SDL_FreeSurface(m_back);
    m_back = back;
    const SDL_PixelFormat* f = m_back->format;
    // m_keyPixel follows the new format, so BackPixel still recognises the key after a depth
    // change.
    m_keyPixel = PixelFormatFactors::FromMasks({f->Rmask, f->Gmask, f->Bmask}).KeyPixelValue();
    return true;
}

bool SurfaceRenderer::OpenDisplay(Window* window, bool fullScreen, int colourDepth) {
    // Any depth but 16 asks for 32: 24 gives 32 bits, and a failed 16 is not tried again.
    int bits = colourDepth == 16 ? 16 : 32;
    // A depth the machine cannot give falls back to 16 bits without a word, as display modes do.
    if (!CreateBackSurface(bits) && !(bits > 16 && CreateBackSurface(16))) return false;
    m_window = window;
    // A refused full-screen switch fails the call but keeps the new back surface.
    if (m_window && !m_window->SetFullScreen(fullScreen)) return false;
    return true;
}

int SurfaceRenderer::ColourDepth() const { return m_back ? m_back->format->BitsPerPixel : 0; }

std::uint32_t SurfaceRenderer::PictureFormat() const {
    // Before the display opens, pictures load as XRGB8888; on a 5-6-5 back surface they then take
    // CopyNow's converting path.
    return m_back ? m_back->format->format : Uint32(SDL_PIXELFORMAT_XRGB8888);
}

// Pictures of other back ends give null, and each caller then does nothing.
SurfacePicture* SurfaceRenderer::Own(Picture& picture) const { return dynamic_cast<SurfacePicture*>(&picture); }

std::unique_ptr<SurfacePicture> SurfaceRenderer::ReadPicture(const std::string& realPath, std::string* error) const {
    SDL_Surface* file = ReadBitmapFile(realPath, error);
    if (!file) return nullptr;
    std::string why;
    // Only the key-transparent mode keys pictures; the plain back end loads them without a colour
    // key.
    auto picture = SurfacePicture::FromSurface(file, PictureFormat(), m_mode == CopyMode::KeyTransparent, &why);
    SDL_FreeSurface(file);
    // ReadBitmapFile fills error itself; only the conversion's reason is prefixed with the path
    // here.
    if (!picture && error) *error = realPath + ": " + why;
    return picture;
}

std::shared_ptr<Picture> SurfaceRenderer::LoadPicture(const std::string& realPath, std::string* error) {
    // Held by a shared pointer from the start, so gathered copies can keep it alive.
    std::shared_ptr<SurfacePicture> picture = ReadPicture(realPath, error);
    return picture;
}

bool SurfaceRenderer::RestorePicture(Picture& picture, const std::string& realPath) {
    SurfacePicture* own = Own(picture);
    if (!own) return false;
    auto fresh = ReadPicture(realPath, nullptr);
    if (!fresh) return false;
    // Gathered copies point at this object, so they must be drawn before its pixels are replaced.
    Flush();
    own->TakePixelsOf(*fresh);
    return true;
}

void SurfaceRenderer::DrawPictureRect(Picture& picture, Rect source, int x, int y) {
    SurfacePicture* own = Own(picture);
    if (!own || !m_back) return;
    auto clip = ClipFrameCopy(source, x, y, own->Width(), own->Height());
    if (!clip) return;
    // The shared pointer in the gathered copy keeps the picture alive until Flush, even if its
    // owner lets go.
    if (auto shared = own->weak_from_this().lock()) {
        // Drawing that is never shown must not gather without end.
        constexpr size_t kMostPending = 8192;
        if (m_pending.size() >= kMostPending) Flush();
        m_pending.push_back({std::move(shared), clip->source, clip->x, clip->y});
        return;
    }
    // A picture not held by a shared pointer cannot be kept for later: copied now, in order.
    Flush();
    CopyNow(*own, clip->source, clip->x, clip->y);
}

void SurfaceRenderer::CopyNow(SurfacePicture& picture, Rect source, int x, int y) const {
    SDL_Surface* from = picture.Surface();
    if (from->format->format == m_back->format->format) {
        // Opaque mode, or a picture with no key pixels, copies whole rows; otherwise the runs copy
        // only the opaque spans.
        if (m_mode == CopyMode::Opaque || !picture.HasKeyPixels()) CopyRows(from, source, m_back, x, y);
        else picture.Runs().Copy(from, source, m_back, x, y);
        return;
    }
    // A picture loaded before the display was opened at another depth: SDL converts (with the
    // picture's colour key when keyed). Already clipped: the lower blit skips a second pass.
    SDL_Rect s{source.x, source.y, source.w, source.h};
    SDL_Rect d{x, y, source.w, source.h};
    SDL_LowerBlit(from, &s, m_back, &d);
}

void SurfaceRenderer::Flush() const {
    if (m_pending.empty()) return;
    // 32 rows of 800 pixels (100 KB at 32 bits) stay in the second-level cache with room for
    // the pictures being read.
    constexpr int kBand = 32;
    // Each band takes every gathered copy's rows inside it, in gather order, so overlaps keep
    // their order. Example: a copy at y = 20 that is 50 rows high draws rows 20 to 31 (source rows
    // 0 to 11) in band 0, rows 32 to 63 in band 32 and rows 64 to 69 in band 64.
    for (int band = 0; band < kScreenHeight; band += kBand) {
        for (const PendingCopy& c : m_pending) {
            int top = std::max(c.y, band), bottom = std::min(c.y + c.source.h, band + kBand);
            if (top >= bottom) continue;
            CopyNow(*c.picture, {c.source.x, c.source.y + top - c.y, c.source.w, bottom - top}, c.x, top);
        }
    }
    m_pending.clear();
}

// Copies left from the last frame are drawn before the new one starts.
void SurfaceRenderer::BeginFrame() { Flush(); }

void SurfaceRenderer::DrawPictureStretched(Picture& picture, Rect source, Rect destination) {
    SurfacePicture* own = Own(picture);
    if (!own || !m_back) return;
    Flush();  // drawn in order with the copies before it
    auto clip = ClipFrameStretch(source, destination, own->Width(), own->Height());
    if (!clip) return;
    SDL_Surface* from = own->Surface();
    bool keyed = m_mode == CopyMode::KeyTransparent;
    bool sameFormat = from->format->format == m_back->format->format;
    // Pixel values move across formats through their RGB colour; with equal formats they pass
    // unchanged.
    auto toBack = [&](std::uint32_t value) {
        if (sameFormat) return value;
        Uint8 r, g, b;
        SDL_GetRGB(value, from->format, &r, &g, &b);
        return std::uint32_t(SDL_MapRGB(m_back->format, r, g, b));
    };
    const Rect& v = clip->visible;
    const Rect& src = clip->source;
    const Rect& dst = clip->destination;
    if (src.w == 1 && src.h == 1) {  // a virtual frame: one pixel over the whole rectangle
        std::uint32_t value = own->PixelValue(src.x, src.y);
        // A key-coloured virtual frame draws nothing in the key-transparent mode.
        if (keyed && value == own->KeyPixel()) return;
        SDL_Rect r{v.x, v.y, v.w, v.h};
        SDL_FillRect(m_back, &r, toBack(value));
        return;
    }
    for (int y = v.y; y < v.y + v.h; ++y) {
        // Nearest source pixel, measured from the unclipped destination: 10 source columns over 40
        // map column 39 to 39 * 10 / 40 = 9; 64-bit products keep large sizes from overflowing.
        int sy = src.y + int((std::int64_t(y - dst.y) * src.h) / dst.h);
        for (int x = v.x; x < v.x + v.w; ++x) {
            int sx = src.x + int((std::int64_t(x - dst.x) * src.w) / dst.w);
            std::uint32_t value = own->PixelValue(sx, sy);
            if (keyed && value == own->KeyPixel()) continue;
            WritePixelValue(m_back, x, y, toBack(value));
        }
    }
}

void SurfaceRenderer::PresentFrame() {
    Flush();
    // Without a window the frame stays in the back surface only.
    if (m_window && m_back) m_window->Present(m_back);
}

// Copies gathered before a change of a picture show it as it was when they were asked for.
void SurfaceRenderer::FillPicture(Picture& picture, int width, int height, std::uint32_t colour) {
    Flush();
    if (SurfacePicture* own = Own(picture)) own->FillRaw(width, height, colour);
}

void SurfaceRenderer::TintPicture(Picture& picture, int width, int height, RGB colour) {
    Flush();
    if (SurfacePicture* own = Own(picture)) own->Tint(width, height, colour);
}

std::shared_ptr<Picture> SurfaceRenderer::CreatePaintPicture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<SurfacePicture> picture = SurfacePicture::Blank(width, height, nullptr);
    return picture;
}

std::shared_ptr<Picture> SurfaceRenderer::ReadPaintPicture(const std::string& bytes, const std::string& name,
                                                           std::string* error) {
    SDL_Surface* file = ReadBitmapBytes(bytes, name, error);
    if (!file) return nullptr;
    std::string why;
    // Paintings are XRGB8888 and keyed whatever the display depth, so PaintPixels can address them
    // as 32-bit words.
    std::shared_ptr<SurfacePicture> picture = SurfacePicture::FromSurface(file, SDL_PIXELFORMAT_XRGB8888, true, &why);
    SDL_FreeSurface(file);
    if (!picture && error) *error = name + ": " + why;
    return picture;
}

std::string SurfaceRenderer::PaintPictureBytes(Picture& picture) {
    SurfacePicture* own = Own(picture);
    if (!own || !own->IsPaintPicture()) return {};
    return EncodeBitmap24(own->Surface());
}

// Copies gathered before the change show the painting as it was when they were asked for.
void SurfaceRenderer::CopyToPaintPicture(Picture& from, Rect source, Picture& to, Rect destination, bool skipKey) {
    SurfacePicture* src = Own(from);
    SurfacePicture* dst = Own(to);
    if (!src || !dst || !dst->IsPaintPicture()) return;
    // The source rectangle is cut to the picture; the destination to the painting.
    Rect s = source;
    // Example: x = -5 and w = 20 on a 100-wide picture give w = min(15, 100) - 0 = 15 and x = 0.
    s.w = std::min(s.x + s.w, src->Width()) - std::max(s.x, 0);
    s.h = std::min(s.y + s.h, src->Height()) - std::max(s.y, 0);
    s.x = std::max(s.x, 0);
    s.y = std::max(s.y, 0);
    if (s.w <= 0 || s.h <= 0 || destination.w <= 0 || destination.h <= 0) return;
    // Gathered copies may read this painting, so they are drawn before it changes.
    Flush();
    int left = std::max(destination.x, 0), top = std::max(destination.y, 0);
    int right = std::min(destination.x + destination.w, dst->Width());
    int bottom = std::min(destination.y + destination.h, dst->Height());
    // left, top, right and bottom are the destination cut to the painting; source positions are
    // still measured from the uncut destination's origin.
    if (left >= right || top >= bottom) return;
    SDL_Surface* in = src->Surface();
    PaintPixels out = dst->OpenPixels();
    const bool samePixels = src->IsPaintPicture();
    const std::uint32_t key = src->KeyPixel();
    const bool unscaled = s.w == destination.w && s.h == destination.h;
    for (int y = top; y < bottom; ++y) {
        int sy = s.y + (unscaled ? y - destination.y : int(std::int64_t(y - destination.y) * s.h / destination.h));
        std::uint32_t* row = &out.At(0, y);
        // Same format, unscaled and keeping key pixels: each row is one memcpy with no per-pixel
        // test.
        if (samePixels && unscaled && !skipKey) {
            std::memcpy(row + left, PixelAddress(in, s.x + left - destination.x, sy), size_t(right - left) * 4);
            continue;
        }
        for (int x = left; x < right; ++x) {
            int sx = s.x + (unscaled ? x - destination.x : int(std::int64_t(x - destination.x) * s.w / destination.w));
            std::uint32_t value = ReadPixelValue(in, sx, sy);
            // A key pixel becomes the painting's key unless skipKey is set, which leaves the
            // painting's own pixel there.
            if (value == key) {
                if (!skipKey) row[x] = kPaintKeyPixel;
                continue;
            }
            // Other formats pass through their RGB colour into a paint pixel.
            if (!samePixels) {
                Uint8 r, g, b;
                SDL_GetRGB(value, in->format, &r, &g, &b);
                value = PackPaintPixel(r, g, b);
            }
            row[x] = value;
        }
    }
    // Direct writes bypass ChangePixels, so the runs are marked stale here.
    dst->PixelsChanged();
}

PaintPixels SurfaceRenderer::LockPaintPixels(Picture& picture) {
    SurfacePicture* own = Own(picture);
    if (!own) return {};
    // Flushed before direct work so gathered copies show the old pixels; a picture that is not a
    // painting opens no pixels.
    Flush();
    return own->OpenPixels();
}

void SurfaceRenderer::UnlockPaintPixels(Picture& picture) {
    // Unlocking only marks the runs stale for the next keyed copy.
    if (SurfacePicture* own = Own(picture)) own->PixelsChanged();
}

std::uint32_t SurfaceRenderer::BackPixelValue(int x, int y) const {
    if (!m_back || x < 0 || y < 0 || x >= m_back->w || y >= m_back->h) return 0;
    Flush();
    return ReadPixelValue(m_back, x, y);
}

void SurfaceRenderer::ClearBack(RGB colour) {
    if (!m_back) return;
    m_pending.clear();  // everything gathered so far would be covered
    SDL_FillRect(m_back, nullptr, SDL_MapRGB(m_back->format, colour.r, colour.g, colour.b));
}

RGB SurfaceRenderer::BackPixel(int x, int y) const {
    if (!m_back || x < 0 || y < 0 || x >= m_back->w || y >= m_back->h) return {};
    Flush();
    std::uint32_t value = ReadPixelValue(m_back, x, y);
    // On 5-6-5 the key 0xCE59 would read back as 206,206,206, so it is matched before SDL_GetRGB.
    if (value == m_keyPixel) return kKeyColour;
    RGB c;
    SDL_GetRGB(value, m_back->format, &c.r, &c.g, &c.b);
    return c;
}

bool SurfaceRenderer::SaveScreenshot(const std::string& realPath) const {
    if (!m_back) return false;
    // Gathered copies are drawn first so the file holds the whole frame.
    Flush();
    return SaveSurfaceBmp(m_back, realPath);
}
