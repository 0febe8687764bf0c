#include "platform/SurfaceFile.h"

#include <SDL.h>

#include <filesystem>

#include "platform/FileSystem.h"

std::string SurfaceBmpBytes(SDL_Surface* surface) {
    if (!surface) return {};
    // Room for the largest header SDL writes and four bytes a pixel, whatever the surface format.
    std::string bytes(1024 + static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {};
    if (SDL_SaveBMP_RW(surface, rw, 0) != 0) {
        SDL_RWclose(rw);
        return {};
    }
    Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (written <= 0) return {};
    bytes.resize(static_cast<size_t>(written));
    return bytes;
}

bool SaveSurfaceBmp(SDL_Surface* surface, const std::string& realPath) {
    // A screenshot names its file outright: a folder that is not there is a mistaken name, not
    // one to make (the game's own files get their folders made by the write).
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(realPath).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return false;
    std::string bytes = SurfaceBmpBytes(surface);
    return !bytes.empty() && WriteFileAtomically(realPath, bytes);
}
