/*
 * Draws the shown frame into the window's surface. It places the picture for the surface's current
 * size, then copies or scales the changed rectangles into the picture area. When the surface is
 * not 32-bit, they go through a staging buffer and SDL conversion. On a full redraw it fills the
 * side bars, and it sends only the touched rectangles to the window system.
 */
#include "platform/present/SurfacePresenter.h"

#include <SDL.h>

#include <cstring>

bool SurfacePresenter::Show(const std::vector<FrameRect>& changed, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);  // made again by SDL after a resize
    if (!surface) return false;
    FramePlacement place = PlaceFrame(surface->w, surface->h, kFrameW, kFrameH);
    // This counts as presented, so Present does not force a full redraw, and m_placement keeps its
    // last value.
    if (place.w <= 0 || place.h <= 0) return true;  // nothing to show in an empty window
    // A new size or position moves the picture, so everything, bars included, is drawn again.
    if (!(place == m_placement)) whole = true;
    m_placement = place;
    // Configure returns at once when the sizes are unchanged, so the tap tables are rebuilt only
    // on a resize.
    if (!place.Unscaled()) m_scaler.Configure(kFrameW, kFrameH, place.w, place.h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;

    // Directly into the surface when it is 32-bit XRGB (the usual X visual); else into a staging
    // picture that SDL converts rectangle by rectangle.
    Uint32 format = surface->format->format;
    bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    std::uint32_t* to;
    int toPitch;  // in pixels
    if (direct) {
        // to points at the picture's top-left corner inside the surface, so both branches address
        // pixels in picture coordinates.
        to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + size_t(place.y) * surface->pitch) + place.x;
        toPitch = surface->pitch / 4;
    } else {
        m_staging.resize(size_t(place.w) * size_t(place.h));
        to = m_staging.data();
        toPitch = place.w;
    }

    std::vector<FrameRect> sent;  // picture coordinates
    const std::uint32_t* shown = m_changes.Shown();
    // Changed rectangles are in frame coordinates. When scaled, each is widened to every
    // destination pixel that reads it, because filtering spreads a changed source pixel into its
    // neighbours.
    if (whole) sent.push_back({0, 0, place.w, place.h});
    else if (place.Unscaled()) sent = changed;
    else
        for (const FrameRect& r : changed) sent.push_back(m_scaler.DestinationOf(r));

    if (place.Unscaled()) {
        for (const FrameRect& r : sent)
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(to + size_t(y) * toPitch + r.x, shown + size_t(y) * kFrameW + r.x, size_t(r.w) * 4);
    } else {
        for (const FrameRect& r : sent) m_scaler.Scale(shown, kFrameW, to, toPitch, r);
    }
    if (!direct) {
        for (const FrameRect& r : sent) {
            auto* out = static_cast<std::uint8_t*>(surface->pixels) + size_t(place.y + r.y) * surface->pitch +
                        size_t(place.x + r.x) * surface->format->BytesPerPixel;
            // Each rectangle is converted from its spot in the staging picture to the same spot
            // offset by the placement in the surface.
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_XRGB8888, to + size_t(r.y) * toPitch + r.x, toPitch * 4, format, out,
                              surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    std::vector<SDL_Rect> rects;
    if (whole) {
        // The bars beside the picture are black; the whole window goes out once.
        Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
        // For example, a 1000 x 600 surface puts the picture at x 100. The top and bottom bars are
        // then empty and skipped, and the left and right bars are 100 x 600 each.
        SDL_Rect bars[4] = {{0, 0, surface->w, place.y},
                            {0, place.y + place.h, surface->w, surface->h - place.y - place.h},
                            {0, place.y, place.x, place.h},
                            {place.x + place.w, place.y, surface->w - place.x - place.w, place.h}};
        for (const SDL_Rect& b : bars)
            if (b.w > 0 && b.h > 0) SDL_FillRect(surface, &b, black);
        rects.push_back({0, 0, surface->w, surface->h});
    } else {
        for (const FrameRect& r : sent)
            if (r.w > 0 && r.h > 0) rects.push_back({place.x + r.x, place.y + r.y, r.w, r.h});
    }
    // If every sent rectangle was empty, there is nothing to update and it still counts as
    // success.
    if (rects.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(m_window, rects.data(), int(rects.size())) == 0;
}
