/*
 * Gives the accelerated back end a place to draw: either SDL's software renderer writing into an
 * 800 x 600 surface, or a window's renderer writing into an 800 x 600 target texture. BeginFrame
 * points drawing at the frame and clears it, Present shows the frame, and Frame reads it back as a
 * surface. A frame must be begun before anything is drawn and presented after the last draw. If
 * the window renderer cannot use target textures, drawing goes straight into the window.
 */
#include "render/AcceleratedDisplay.h"

#include <SDL.h>

#include "render/Renderer.h"

std::unique_ptr<AcceleratedDisplay> AcceleratedDisplay::OpenOffscreen(std::string* error) {
    std::unique_ptr<AcceleratedDisplay> d(new AcceleratedDisplay());
    d->m_surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    // If the surface cannot be made, the renderer stays null, so the single check below covers
    // both failures; a surface made before a failed renderer is freed by the destructor.
    if (d->m_surface) d->m_renderer = SDL_CreateSoftwareRenderer(d->m_surface);
    if (!d->m_renderer) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    d->m_ownsRenderer = true;
    d->m_offscreen = true;
    return d;
}

std::unique_ptr<AcceleratedDisplay> AcceleratedDisplay::OpenWindow(SDL_Window* window, std::string* error) {
    std::unique_ptr<AcceleratedDisplay> d(new AcceleratedDisplay());
    // A window has one SDL renderer; the window may have made it already to show frames.
    d->m_renderer = SDL_GetRenderer(window);
    if (!d->m_renderer) {
        d->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!d->m_renderer) d->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!d->m_renderer) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        // Only a renderer made here is destroyed with the display; one the window already had
        // stays with the window.
        d->m_ownsRenderer = true;
        // SDL scales the 800 x 600 logical size into the window, keeping the aspect.
        SDL_RenderSetLogicalSize(d->m_renderer, kScreenWidth, kScreenHeight);
    }
    // Without target textures m_target stays null, and BeginFrame and Present draw straight into
    // the window.
    if (SDL_RenderTargetSupported(d->m_renderer)) {
        d->m_target = SDL_CreateTexture(d->m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                        kScreenHeight);
        // The finished frame is scaled smoothly into a window of another size.
        if (d->m_target) SDL_SetTextureScaleMode(d->m_target, SDL_ScaleModeLinear);
    }
    return d;
}

AcceleratedDisplay::~AcceleratedDisplay() {
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_renderer && m_ownsRenderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

std::string AcceleratedDisplay::DriverName() const {
    SDL_RendererInfo info{};
    if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

void AcceleratedDisplay::BeginFrame() {
    if (m_target) SDL_SetRenderTarget(m_renderer, m_target);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void AcceleratedDisplay::Present() {
    if (m_offscreen) {
        SDL_RenderFlush(m_renderer);  // the surface is the frame
        return;
    }
    if (m_target) {
        // The window is cleared first so the margins around the scaled frame are black, and then
        // the whole target is copied in.
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
    }
    SDL_RenderPresent(m_renderer);
    // The target is selected again so that drawing between this call and the next BeginFrame still
    // lands in the frame.
    if (m_target) SDL_SetRenderTarget(m_renderer, m_target);
}

SDL_Surface* AcceleratedDisplay::Frame() {
    if (m_offscreen) {
        SDL_RenderFlush(m_renderer);
        return m_surface;
    }
    // A window: read the frame back (screenshots and tests only, never per tick).
    if (!m_target) return nullptr;
    // The read-back surface is made on the first read and reused after that.
    if (!m_surface)
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!m_surface) return nullptr;
    // The caller's render target is saved and restored, so reading a frame does not change where
    // drawing goes.
    SDL_Texture* was = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, m_target);
    int read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, m_surface->pixels, m_surface->pitch);
    SDL_SetRenderTarget(m_renderer, was);
    // The surface is returned only when SDL filled it; a failed read gives nullptr, not stale
    // pixels.
    return read == 0 ? m_surface : nullptr;
}
