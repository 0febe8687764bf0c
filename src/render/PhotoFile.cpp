#include "render/PhotoFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "render/BitmapFile.h"

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Any surface into 0xRRGGBB rows; alpha (PNG, GIF) is laid over white, as a page would show it.
bool ToRgb(SDL_Surface* source, RgbPixels* out, std::string* error) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SetError(error, std::string("the picture could not be converted: ") + SDL_GetError());
        return false;
    }
    out->width = argb->w;
    out->height = argb->h;
    out->pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                                 static_cast<size_t>(y) * static_cast<size_t>(argb->pitch));
        std::uint32_t* to = &out->pixels[static_cast<size_t>(y) * static_cast<size_t>(argb->w)];
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 255) {
                to[x] = p & 0xFFFFFF;
                continue;
            }
            std::uint32_t c = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                std::uint32_t v = (p >> shift) & 0xFF;
                c |= ((v * a + 255 * (255 - a) + 127) / 255) << shift;
            }
            to[x] = c;
        }
    }
    SDL_FreeSurface(argb);
    return true;
}

// Box-averages the picture down by the whole factor that keeps it at least maxSide long, then
// picks pixels for the rest: one pass over the pixels, so a very large photo costs little beside
// decoding it.
RgbPixels ScaleDown(const RgbPixels& from, int maxSide) {
    int longer = std::max(from.width, from.height);
    int factor = std::max(1, longer / maxSide);
    int w = std::max(1, from.width / factor), h = std::max(1, from.height / factor);
    RgbPixels boxed;
    boxed.width = w;
    boxed.height = h;
    boxed.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<std::uint32_t> sums(static_cast<size_t>(w) * 3);
    // A side shorter than the factor (a photo of 1000 x 1, say) still gives one pixel: its boxes
    // end at the picture's edge, and each is averaged over the pixels it really holds.
    const int boxRows = std::min(factor, from.height), boxColumns = std::min(factor, from.width);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = y * factor; sy < y * factor + boxRows; ++sy) {
            const std::uint32_t* row = &from.pixels[static_cast<size_t>(sy) * static_cast<size_t>(from.width)];
            for (int x = 0; x < w; ++x)
                for (int sx = x * factor; sx < x * factor + boxColumns; ++sx) {
                    std::uint32_t p = row[sx];
                    sums[static_cast<size_t>(x) * 3] += (p >> 16) & 0xFF;
                    sums[static_cast<size_t>(x) * 3 + 1] += (p >> 8) & 0xFF;
                    sums[static_cast<size_t>(x) * 3 + 2] += p & 0xFF;
                }
        }
        std::uint32_t n = static_cast<std::uint32_t>(boxRows * boxColumns);
        for (int x = 0; x < w; ++x)
            boxed.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                ((sums[static_cast<size_t>(x) * 3] / n) << 16) | ((sums[static_cast<size_t>(x) * 3 + 1] / n) << 8) |
                (sums[static_cast<size_t>(x) * 3 + 2] / n);
    }
    if (std::max(w, h) <= maxSide) return boxed;
    // Still too large (the side was not a whole multiple): pick the nearest pixels.
    RgbPixels picked;
    double scale = static_cast<double>(maxSide) / std::max(w, h);
    picked.width = std::max(1, static_cast<int>(w * scale));
    picked.height = std::max(1, static_cast<int>(h * scale));
    picked.pixels.resize(static_cast<size_t>(picked.width) * static_cast<size_t>(picked.height));
    for (int y = 0; y < picked.height; ++y)
        for (int x = 0; x < picked.width; ++x) {
            int sx = std::min(w - 1, static_cast<int>(x / scale)), sy = std::min(h - 1, static_cast<int>(y / scale));
            picked.pixels[static_cast<size_t>(y) * static_cast<size_t>(picked.width) + static_cast<size_t>(x)] =
                boxed.pixels[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)];
        }
    return picked;
}

// The kinds of photo the wizard takes, told by the file's first bytes.
enum class PhotoKind { Bitmap, Jpeg, Png, Gif, Other };
PhotoKind KindOf(const std::string& realPath) {
    std::ifstream in(realPath, std::ios::binary);
    unsigned char m[4] = {};
    in.read(reinterpret_cast<char*>(m), 4);
    if (in.gcount() >= 2 && m[0] == 'B' && m[1] == 'M') return PhotoKind::Bitmap;
    if (in.gcount() < 4) return PhotoKind::Other;
    if (m[0] == 0xFF && m[1] == 0xD8 && m[2] == 0xFF) return PhotoKind::Jpeg;
    if (m[0] == 0x89 && m[1] == 'P' && m[2] == 'N' && m[3] == 'G') return PhotoKind::Png;
    if (m[0] == 'G' && m[1] == 'I' && m[2] == 'F' && m[3] == '8') return PhotoKind::Gif;
    return PhotoKind::Other;
}

bool ImageLibraryReady(std::string* error) {
    static bool ready = false;
    if (ready) return true;
    int wanted = IMG_INIT_JPG | IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        SetError(error, std::string("the picture library could not start: ") + IMG_GetError());
        return false;
    }
    ready = true;
    return true;
}

}  // namespace

bool ReadPhotoFile(const std::string& realPath, int maxSide, RgbPixels* out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(realPath, ec)) {
        SetError(error, "The file " + realPath + " was not found.");
        return false;
    }
    // A Windows bitmap goes through the checked bitmap reader: the picture library believes the
    // sizes a damaged header announces and would ask for gigabytes for a file of a few bytes.
    const PhotoKind kind = KindOf(realPath);
    if (kind == PhotoKind::Bitmap) {
        RgbPixels full;
        if (!ReadBitmapPixels(realPath, &full, error)) return false;
        if (maxSide > 0 && std::max(full.width, full.height) > maxSide) *out = ScaleDown(full, maxSide);
        else *out = std::move(full);
        return true;
    }
    // Only the kinds of photo the wizard offers: the picture library also reads drawing
    // programs' files (and believes the sizes a damaged one announces).
    if (kind == PhotoKind::Other) {
        SetError(error, "The file " + realPath + " is not a photo (JPEG, PNG, GIF or Windows bitmap).");
        return false;
    }
    if (!ImageLibraryReady(error)) return false;
    const char* type = kind == PhotoKind::Jpeg ? "JPG" : kind == PhotoKind::Png ? "PNG" : "GIF";
    SDL_RWops* rw = SDL_RWFromFile(realPath.c_str(), "rb");
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!loaded) {
        SetError(error, "The file " + realPath + " could not be read as a picture: " + IMG_GetError());
        return false;
    }
    RgbPixels full;
    bool ok = ToRgb(loaded, &full, error);
    SDL_FreeSurface(loaded);
    if (!ok) return false;
    if (maxSide > 0 && std::max(full.width, full.height) > maxSide) *out = ScaleDown(full, maxSide);
    else *out = std::move(full);
    return true;
}

bool ReadBitmapPixels(const std::string& realPath, RgbPixels* out, std::string* error) {
    SDL_Surface* surface = ReadBitmapFile(realPath, error);
    if (!surface) return false;
    bool ok = ToRgb(surface, out, error);
    SDL_FreeSurface(surface);
    return ok;
}

namespace {

SDL_Surface* SurfaceOf(const RgbPixels& picture) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_XRGB8888);
}

bool Written(int result, SDL_Surface* surface, const std::string& realPath, std::string* error) {
    SDL_FreeSurface(surface);
    if (result == 0) return true;
    SetError(error, "Could not write " + realPath + ": " + IMG_GetError());
    return false;
}

}  // namespace

bool WriteJpegFile(const std::string& realPath, const RgbPixels& picture, int quality, std::string* error) {
    if (!ImageLibraryReady(error)) return false;
    SDL_Surface* surface = SurfaceOf(picture);
    if (!surface) return Written(-1, surface, realPath, error);
    return Written(IMG_SaveJPG(surface, realPath.c_str(), quality), surface, realPath, error);
}

bool WritePngFile(const std::string& realPath, const RgbPixels& picture, std::string* error) {
    if (!ImageLibraryReady(error)) return false;
    SDL_Surface* surface = SurfaceOf(picture);
    if (!surface) return Written(-1, surface, realPath, error);
    return Written(IMG_SavePNG(surface, realPath.c_str()), surface, realPath, error);
}
