/*
 * Implements the renderer on top of AcceleratedDisplay. Loaded pictures become AcceleratedPicture
 * textures. Painting pictures are SurfacePicture pixels that belong to and are edited by the
 * surface renderer in m_painter, and each one is shown through a cached texture in m_paintings
 * that is marked stale whenever it changes. Every draw call adds quads to m_vertices and m_indices
 * and flushes them with one SDL_RenderGeometry call. OpenDisplay has to succeed first; until then
 * drawing, reading and saving do nothing or fail.
 */
#include "render/AcceleratedRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/SurfaceFile.h"
#include "platform/Window.h"
#include "render/AcceleratedDisplay.h"
#include "render/AcceleratedPicture.h"
#include "render/SurfacePicture.h"
#include "render/SurfaceRenderer.h"
#include "render/BitmapFile.h"
#include "render/FrameQuads.h"

namespace {

// Gives null for pictures of other back ends, including painting pictures.
AcceleratedPicture* Own(Picture& picture) { return dynamic_cast<AcceleratedPicture*>(&picture); }

// Splits packed ARGB into channels: 0x80FF0000 gives r 255, g 0, b 0, a 128.
SDL_Color ToColour(ARGB c) {
    return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), Uint8(c >> 24)};
}

}  // namespace

AcceleratedRenderer::AcceleratedRenderer() : m_painter(std::make_unique<SurfaceRenderer>()) {}

AcceleratedRenderer::~AcceleratedRenderer() = default;

bool AcceleratedRenderer::OpenDisplay(Window* window, bool fullScreen, int) {
    // The window's renderer only where the window presents through one (a GPU); otherwise SDL's
    // software renderer draws off screen and the window presents that frame like any other.
    const bool windowRenderer = window && window->Path() == PresentPath::Texture;
    // On failure, m_openError holds SDL's reason.
    m_display = windowRenderer ? AcceleratedDisplay::OpenWindow(window->Handle(), &m_openError)
                               : AcceleratedDisplay::OpenOffscreen(&m_openError);
    if (!m_display) return false;
    // The window is kept only when frames are drawn off screen, so that PresentFrame can hand each
    // finished surface to it.
    m_window = windowRenderer ? nullptr : window;
    if (window && !window->SetFullScreen(fullScreen)) {
        m_openError = "the display refused the screen mode";
        // The display is dropped so that every later call sees no display and does nothing.
        m_display.reset();
        return false;
    }
    // The first frame is begun here, so drawing that comes before any BeginFrame still lands in a
    // frame cleared to black.
    m_display->BeginFrame();
    return true;
}

std::string AcceleratedRenderer::DriverName() const { return m_display ? m_display->DriverName() : std::string(); }

std::unique_ptr<AcceleratedPicture> AcceleratedRenderer::Read(const std::string& realPath, RGB key,
                                                              std::string* error) const {
    if (!m_display) {
        if (error) *error = "the display is not open";
        return nullptr;
    }
    SDL_Surface* file = ReadBitmapFile(realPath, error);
    if (!file) return nullptr;
    std::string why;
    auto picture = AcceleratedPicture::FromSurface(m_display->Renderer(), file, key, &why);
    // FromSurface converts the file into its own copy, so the file's surface is freed here on
    // success and on failure alike.
    SDL_FreeSurface(file);
    if (!picture && error) *error = realPath + ": " + why;
    return picture;
}

std::shared_ptr<Picture> AcceleratedRenderer::LoadPicture(const std::string& realPath, std::string* error) {
    return Read(realPath, kKeyColour, error);
}

std::shared_ptr<Picture> AcceleratedRenderer::LoadTexture(const std::string& realPath, RGB key, std::string* error) {
    return Read(realPath, key, error);
}

bool AcceleratedRenderer::RestorePicture(Picture& picture, const std::string& realPath) {
    AcceleratedPicture* own = Own(picture);
    if (!own) return false;
    // The fresh read swaps its pixels and texture into the existing picture, so holders of that
    // picture see the new content; the old ones are freed along with fresh.
    auto fresh = Read(realPath, kKeyColour, nullptr);
    if (!fresh) return false;
    own->TakePixelsOf(*fresh);
    return true;
}

void AcceleratedRenderer::BeginFrame() {
    if (m_display) m_display->BeginFrame();
}

void AcceleratedRenderer::PresentFrame() {
    if (!m_display) return;
    m_display->Present();
    // Frame is called after Present; for an off-screen display it flushes and returns the surface
    // that the window then shows.
    if (m_window) m_window->Present(m_display->Frame());
}

void AcceleratedRenderer::AddQuad(const TexturedQuad& quad, const AcceleratedPicture& texture) {
    const float w = float(texture.Width()), h = float(texture.Height());
    const int first = int(m_vertices.size());
    for (const QuadVertex& c : quad.corner)
        m_vertices.push_back(SDL_Vertex{SDL_FPoint{c.x, c.y}, ToColour(c.colour), SDL_FPoint{c.u / w, c.v / h}});
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal; the offset "first" lets many quads share
    // one vertex array.
    for (int i : {0, 1, 2, 0, 2, 3}) m_indices.push_back(first + i);
}

void AcceleratedRenderer::DrawBatch(AcceleratedPicture& texture, int blendMode) {
    if (!m_display || m_indices.empty()) return;
    // The blend mode is set for each batch, because the same texture can be drawn additively in
    // one call and opaque in the next.
    SDL_SetTextureBlendMode(texture.Texture(), SDL_BlendMode(blendMode));
    SDL_RenderGeometry(m_display->Renderer(), texture.Texture(), m_vertices.data(), int(m_vertices.size()),
                       m_indices.data(), int(m_indices.size()));
    // Clearing keeps the capacity, so the next batch reuses the memory.
    m_vertices.clear();
    m_indices.clear();
}

void AcceleratedRenderer::DrawPictureRect(Picture& picture, Rect source, int x, int y) {
    AcceleratedPicture* own = Drawable(picture);
    if (!own || !m_display) return;
    auto quad = FrameCopyQuad(source, x, y, own->Width(), own->Height());
    if (!quad) return;
    AddQuad(*quad, *own);
    // A picture without transparent pixels is copied as it is: no blending to pay for.
    DrawBatch(*own, own->HasTransparentPixels() ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void AcceleratedRenderer::DrawPictureStretched(Picture& picture, Rect source, Rect destination) {
    AcceleratedPicture* own = Drawable(picture);
    if (!own || !m_display) return;
    auto quad = FrameStretchQuad(source, destination, own->Width(), own->Height());
    if (!quad) return;
    AddQuad(*quad, *own);
    DrawBatch(*own, own->HasTransparentPixels() ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void AcceleratedRenderer::DrawQuads(Picture& texture, std::span<const TexturedQuad> quads, QuadBlend blend) {
    // A painting picture serves too (the puzzle board's plain-coloured shapes use a white one).
    AcceleratedPicture* own = Drawable(texture);
    if (!own || !m_display || quads.empty()) return;
    bool translucent = own->HasTransparentPixels();
    for (const TexturedQuad& q : quads) {
        // Any corner whose alpha is below 0xFF (for example 0x80FFFFFF) turns on blending for the
        // whole batch.
        for (const QuadVertex& c : q.corner) translucent = translucent || (c.colour >> 24) != 0xFF;
        AddQuad(q, *own);
    }
    // Additive blending takes precedence; otherwise the batch blends only when something in it is
    // translucent.
    int mode = blend == QuadBlend::Additive ? SDL_BLENDMODE_ADD : translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    DrawBatch(*own, mode);
}

void AcceleratedRenderer::DrawPointSprites(Picture& texture, std::span<const PointSprite> sprites, float size) {
    // Uses Own, not Drawable, so a painting picture draws no sprites.
    AcceleratedPicture* own = Own(texture);
    if (!own || !m_display || sprites.empty()) return;
    for (const PointSprite& s : sprites) AddQuad(SpriteQuad(s, size, own->Width(), own->Height()), *own);
    DrawBatch(*own, SDL_BLENDMODE_ADD);  // one call for the whole list
}

void AcceleratedRenderer::TintPicture(Picture& picture, int width, int height, RGB colour) {
    if (AcceleratedPicture* own = Own(picture)) {
        own->Tint(width, height, colour);
        return;
    }
    // A painting picture (a pen or stamp in the canvas's colour).
    m_painter->TintPicture(picture, width, height, colour);
    // The cached texture of the painting now shows old pixels, so it is marked to be made again.
    PaintingChanged(picture);
}

RGB AcceleratedRenderer::BackPixel(int x, int y) const {
    // Coordinates outside the screen, or no open display, give a default RGB.
    if (!m_display || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return {};
    // With a window, each call reads the whole frame back from the renderer.
    SDL_Surface* frame = m_display->Frame();
    if (!frame) return {};
    // The frame is XRGB8888, so the top byte is ignored.
    Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch)[x];
    return RGB{Uint8(value >> 16), Uint8(value >> 8), Uint8(value)};
}

bool AcceleratedRenderer::SaveScreenshot(const std::string& realPath) const {
    SDL_Surface* frame = m_display ? m_display->Frame() : nullptr;
    if (!frame) return false;
    return SaveSurfaceBmp(frame, realPath);
}

// ---------------------------------------------------------------- painting pictures

AcceleratedPicture* AcceleratedRenderer::Drawable(Picture& picture) {
    // Entries are keyed by address. An expired owner means either a new entry or a dead painting
    // whose address has been reused, and in both cases the entry is rebound and rebuilt.
    if (AcceleratedPicture* own = Own(picture)) return own;
    auto* painting = dynamic_cast<SurfacePicture*>(&picture);
    if (!painting || !m_display) return nullptr;
    PaintingTexture& entry = m_paintings[painting];
    if (entry.owner.expired()) {
        entry.owner = painting->weak_from_this();
        entry.stale = true;
    }
    // If FromSurface fails, the texture stays null, nothing is drawn, and the next call tries
    // again.
    if (entry.stale || !entry.texture) {
        entry.texture = AcceleratedPicture::FromSurface(m_display->Renderer(), painting->Surface(), kKeyColour, nullptr);
        entry.stale = false;
    }
    return entry.texture.get();
}

void AcceleratedRenderer::PaintingChanged(Picture& picture) {
    auto found = m_paintings.find(&picture);
    // Paintings that have not been drawn yet have no entry and get a fresh texture when they are
    // first drawn.
    if (found != m_paintings.end()) found->second.stale = true;
}

std::shared_ptr<Picture> AcceleratedRenderer::CreatePaintPicture(int width, int height) {
    return m_painter->CreatePaintPicture(width, height);
}

std::shared_ptr<Picture> AcceleratedRenderer::ReadPaintPicture(const std::string& bytes, const std::string& name,
                                                               std::string* error) {
    return m_painter->ReadPaintPicture(bytes, name, error);
}

std::string AcceleratedRenderer::PaintPictureBytes(Picture& picture) { return m_painter->PaintPictureBytes(picture); }

void AcceleratedRenderer::CopyToPaintPicture(Picture& from, Rect source, Picture& to, Rect destination, bool skipKey) {
    // Marked stale before any early return, so whichever path does the copy, the painting's
    // texture is made again.
    PaintingChanged(to);
    AcceleratedPicture* texture = Own(from);
    auto* painting = dynamic_cast<SurfacePicture*>(&to);
    if (!texture) {
        m_painter->CopyToPaintPicture(from, source, to, destination, skipKey);
        return;
    }
    // A picture of this back end: its kept pixels, transparent where the key colour was.
    SDL_Surface* in = texture->Pixels();
    // The copy is skipped when the destination is not a painting picture.
    if (!painting || !painting->IsPaintPicture() || !in) return;
    // Clips the source to the picture: x = -10, w = 50 on a 30-wide picture gives w = min(40, 30)
    // - 0 = 30 and x = 0.
    Rect s = source;
    s.w = std::min(s.x + s.w, in->w) - std::max(s.x, 0);
    s.h = std::min(s.y + s.h, in->h) - std::max(s.y, 0);
    s.x = std::max(s.x, 0);
    s.y = std::max(s.y, 0);
    if (s.w <= 0 || s.h <= 0 || destination.w <= 0 || destination.h <= 0) return;
    // Only the destination bounds are clipped to the painting; scaling uses the unclipped
    // rectangle, so clipped edges still map to the right source pixels.
    const int left = std::max(destination.x, 0), top = std::max(destination.y, 0);
    const int right = std::min(destination.x + destination.w, painting->Width());
    const int bottom = std::min(destination.y + destination.h, painting->Height());
    PaintPixels out = painting->OpenPixels();
    if (!out) return;
    // Some surfaces have to be locked before their pixels can be read directly.
    if (SDL_MUSTLOCK(in)) SDL_LockSurface(in);
    for (int y = top; y < bottom; ++y) {
        // Nearest-neighbour sampling, with a 64-bit product so large sizes do not overflow: dest.h
        // 200, s.h 100 and y - dest.y = 150 give row 75.
        const int sy = s.y + int(std::int64_t(y - destination.y) * s.h / destination.h);
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(in->pixels) +
                                                                 std::int64_t(sy) * in->pitch);
        for (int x = left; x < right; ++x) {
            const int sx = s.x + int(std::int64_t(x - destination.x) * s.w / destination.w);
            const std::uint32_t argb = row[sx];
            // A transparent source pixel writes the key pixel, which marks a hole, unless skipKey
            // is set, in which case the destination pixel is kept.
            if ((argb >> 24) == 0) {
                if (!skipKey) out.At(x, y) = kPaintKeyPixel;
                continue;
            }
            std::uint32_t rgb = argb & 0xFFFFFFu;
            // A real pixel that happens to have the key colour must not become a hole.
            out.At(x, y) = rgb == kPaintKeyPixel ? rgb + 1 : rgb;
        }
    }
    if (SDL_MUSTLOCK(in)) SDL_UnlockSurface(in);
    // Lets the painting know its pixels were written directly.
    painting->PixelsChanged();
}

PaintPixels AcceleratedRenderer::LockPaintPixels(Picture& picture) {
    // Marked stale before the lock and again after the unlock, so a texture rebuilt while the
    // pixels are being edited is still made again once editing ends.
    PaintingChanged(picture);
    return m_painter->LockPaintPixels(picture);
}

void AcceleratedRenderer::UnlockPaintPixels(Picture& picture) {
    m_painter->UnlockPaintPixels(picture);
    PaintingChanged(picture);
}

void AcceleratedRenderer::FillPicture(Picture& picture, int width, int height, std::uint32_t colour) {
    if (AcceleratedPicture* own = Own(picture)) {
        // The picture's own pixels are filled and uploaded again; no cached texture is involved.
        own->Fill(width, height, colour);
        return;
    }
    m_painter->FillPicture(picture, width, height, colour);
    PaintingChanged(picture);
}
