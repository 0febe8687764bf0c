/*
 * Turns a game frame into a layout FrameChanges accepts, lets it find the changes and hands them
 * to the derived class's Show. It also maps path names to values and back.
 */
#include "platform/present/Presenter.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

bool Presenter::Present(SDL_Surface* frame) {
    if (!frame || frame->w != kFrameW || frame->h != kFrameH) return false;
    const void* pixels = frame->pixels;
    int pitch = frame->pitch;
    int bytes = 4;
    Uint32 format = frame->format->format;
    // RGB 565 is passed on at two bytes a pixel and widened by FrameChanges. ARGB goes through as
    // XRGB, and any other format is first converted into m_converted.
    if (format == SDL_PIXELFORMAT_RGB565) {
        bytes = 2;
    } else if (format != SDL_PIXELFORMAT_XRGB8888 && format != SDL_PIXELFORMAT_ARGB8888) {
        m_converted.resize(size_t(kFrameW) * kFrameH);
        if (SDL_ConvertPixels(kFrameW, kFrameH, format, frame->pixels, frame->pitch, SDL_PIXELFORMAT_XRGB8888,
                              m_converted.data(), kFrameW * 4) != 0)
            return false;
        pixels = m_converted.data();
        pitch = kFrameW * 4;
    }
    const std::vector<FrameRect>& changed = m_changes.Update(pixels, pitch, bytes);
    bool whole = m_changes.WholeFrame();
    // Nothing changed and no full redraw is pending, so the window already shows this frame.
    if (changed.empty() && !whole) return false;
    if (!Show(changed, whole)) {
        m_changes.MarkAllChanged();  // what the window shows is not known: all of it next time
        return false;
    }
    return true;
}

// Any path other than Texture is named surface; only the exact lower-case names map back.
const char* PresentPathName(PresentPath path) { return path == PresentPath::Texture ? "texture" : "surface"; }

std::optional<PresentPath> PresentPathFromName(const std::string& name) {
    if (name == "surface") return PresentPath::WindowSurface;
    if (name == "texture") return PresentPath::Texture;
    return std::nullopt;
}
