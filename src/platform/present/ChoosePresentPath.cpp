#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/present/Presenter.h"
#include "platform/present/SurfacePresenter.h"
#include "platform/present/TexturePresenter.h"

namespace {
// Whether GL on this display is drawn by a graphics processor. Without a render device there is
// none, and GL is not even loaded (Mesa's software rasteriser alone holds tens of megabytes);
// with one, the GL renderer's own name tells software rasterisers apart.
bool GraphicsProcessorDraws() {
    std::error_code error;
    if (!std::filesystem::exists("/dev/dri", error)) return false;
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe) return false;
    bool gpu = false;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned kGlRenderer = 0x1F01;
        const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
        if (name) {
            std::string n = name;
            gpu = n.find("llvmpipe") == std::string::npos && n.find("softpipe") == std::string::npos &&
                  n.find("swrast") == std::string::npos && n.find("Software") == std::string::npos;
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return gpu;
}
}  // namespace

PresentPath ChoosePresentPath() {
    if (const char* forced = std::getenv("BUILDAROO_PRESENT")) {
        if (auto path = PresentPathFromName(forced)) return *path;
        std::fprintf(stderr, "BUILDAROO_PRESENT=%s: not a way to present (surface or texture); choosing one\n", forced);
    }
    static const bool gpu = GraphicsProcessorDraws();
    return gpu ? PresentPath::Texture : PresentPath::WindowSurface;
}

std::unique_ptr<Presenter> Presenter::Create(SDL_Window* window, PresentPath path) {
    if (path == PresentPath::Texture) return TexturePresenter::Create(window);
    return std::make_unique<SurfacePresenter>(window);
}
