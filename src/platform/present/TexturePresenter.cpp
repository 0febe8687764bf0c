/*
 * Makes a renderer and an 800 x 600 streaming texture for the window. It uploads only the changed
 * rectangles of the shown frame into the texture. On every present it redraws the whole window
 * from the texture, with the renderer scaling the picture into its placement.
 */
#include "platform/present/TexturePresenter.h"

#include <SDL.h>

#include <cstdio>

std::unique_ptr<TexturePresenter> TexturePresenter::Create(SDL_Window* window) {
    std::unique_ptr<TexturePresenter> p(new TexturePresenter());
    p->m_renderer = SDL_CreateRenderer(window, -1, 0);
    // A renderer of any kind is tried first, then a software one.
    if (!p->m_renderer) p->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!p->m_renderer) {
        std::fprintf(stderr, "Could not draw into the game window: %s\n", SDL_GetError());
        return nullptr;
    }
    // The hint is set before the texture is made, since SDL reads it when a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    p->m_texture = SDL_CreateTexture(p->m_renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, kFrameW, kFrameH);
    // Returning drops p, and its destructor destroys the renderer made above.
    if (!p->m_texture) {
        std::fprintf(stderr, "Could not draw into the game window: %s\n", SDL_GetError());
        return nullptr;
    }
    return p;
}

TexturePresenter::~TexturePresenter() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
}

bool TexturePresenter::Show(const std::vector<FrameRect>& changed, bool whole) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return false;
    m_placement = PlaceFrame(w, h, kFrameW, kFrameH);
    const std::uint32_t* shown = m_changes.Shown();
    if (whole) {
        SDL_UpdateTexture(m_texture, nullptr, shown, kFrameW * 4);
    } else {
        for (const FrameRect& r : changed) {
            SDL_Rect area{r.x, r.y, r.w, r.h};
            // The source starts at the rectangle's corner in the shown frame, with the full frame
            // width as the pitch.
            SDL_UpdateTexture(m_texture, &area, shown + size_t(r.y) * kFrameW + r.x, kFrameW * 4);
        }
    }
    // The back buffer holds nothing worth keeping after a present: the whole picture is drawn.
    SDL_Rect to{m_placement.x, m_placement.y, m_placement.w, m_placement.h};
    // The black clear draws the bars around the picture on every present.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &to);
    SDL_RenderPresent(m_renderer);
    return true;
}
