#include "render/BitmapFile.h"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "render/SurfacePixels.h"

namespace {

// Pictures larger than this are taken for damaged headers rather than allocated.
constexpr std::int64_t kMaxSide = 16384;
// A file without compression holds every pixel, so its own size bounds the picture's. Runs can
// paint any number of pixels with a few bytes, so a run-length encoded file is bounded here: a
// 200-byte file claiming 8192 x 8192 pixels otherwise took a gigabyte and 20 s to refuse.
constexpr std::int64_t kMaxRunLengthPixels = 4096 * 4096;

std::uint32_t U16(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Checks what SDL's reader would otherwise find out late or not at all: a header or pixel
// array cut short, absurd sizes, bit depths no bitmap has.
bool CheckHeaders(const std::vector<unsigned char>& b, const std::string& path, std::string* error) {
    constexpr size_t kFileHeader = 14;
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') {
        SetError(error, path + " is not a Windows bitmap");
        return false;
    }
    if (b.size() < kFileHeader + 4) {
        SetError(error, path + " is cut short (no bitmap header)");
        return false;
    }
    std::uint32_t pixelOffset = U32(b, 10);
    std::uint32_t infoSize = U32(b, kFileHeader);
    if (infoSize < 12 || b.size() < kFileHeader + infoSize) {
        SetError(error, path + " is cut short (bitmap header incomplete)");
        return false;
    }
    // Every header but the old OS/2 one has the 40 bytes of the Windows one at its start; the
    // fields below are read from those.
    if (infoSize != 12 && infoSize < 40) {
        SetError(error, path + " has a bitmap header of " + std::to_string(infoSize) +
                            " bytes, which no bitmap reader knows");
        return false;
    }
    std::int64_t width, height;
    std::uint32_t bitCount, compression = 0;
    if (infoSize == 12) {  // the old OS/2 header
        width = U16(b, kFileHeader + 4);
        height = std::int16_t(U16(b, kFileHeader + 6));
        bitCount = U16(b, kFileHeader + 10);
    } else {
        width = std::int32_t(U32(b, kFileHeader + 4));
        height = std::int32_t(U32(b, kFileHeader + 8));
        bitCount = U16(b, kFileHeader + 14);
        compression = U32(b, kFileHeader + 16);
    }
    std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width > kMaxSide || rows > kMaxSide) {
        SetError(error, path + " has an unusable size of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        SetError(error, path + " has " + std::to_string(bitCount) + " bits per pixel, which no bitmap reader knows");
        return false;
    }
    constexpr std::uint32_t kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
    if (compression == kRle8 || compression == kRle4) {
        const std::uint32_t runBits = compression == kRle8 ? 8 : 4;
        if (bitCount != runBits) {
            SetError(error, path + " is run-length encoded for " + std::to_string(runBits) +
                                " bits per pixel but has " + std::to_string(bitCount));
            return false;
        }
        if (width * rows > kMaxRunLengthPixels) {
            SetError(error, path + " has an unusable size of " + std::to_string(width) + " x " +
                                std::to_string(height) + " for a run-length encoded bitmap");
            return false;
        }
    }
    if (compression == kPlain || compression == kBitFields || compression == kAlphaBitFields) {
        std::int64_t rowBytes = ((width * bitCount + 31) / 32) * 4;
        if (std::int64_t(pixelOffset) + rowBytes * rows > std::int64_t(b.size())) {
            SetError(error, path + " is cut short (pixels missing)");
            return false;
        }
    } else if (pixelOffset >= b.size()) {
        SetError(error, path + " is cut short (pixels missing)");
        return false;
    }
    return true;
}

// One channel of a bit-field pixel, scaled from its mask's width to 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const std::uint64_t top = mask >> shift;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>((value * 255 + top / 2) / top);
}

// A 16- or 32-bit bitmap whose bit fields SDL has no pixel format for (10 bits a channel, say):
// decoded here into 8 bits a channel. The headers have been checked, pixels included.
SDL_Surface* DecodeBitFields(const std::vector<unsigned char>& b, const std::string& path, std::string* error) {
    constexpr size_t kFileHeader = 14, kMasks = kFileHeader + 40;
    if (b.size() < kMasks + 12) {
        SetError(error, path + " is cut short (bit-field masks missing)");
        return nullptr;
    }
    const std::int64_t width = std::int32_t(U32(b, kFileHeader + 4));
    const std::int64_t height = std::int32_t(U32(b, kFileHeader + 8));
    const std::uint32_t bitCount = U16(b, kFileHeader + 14);
    const std::int64_t rows = height < 0 ? -height : height;
    std::uint32_t red = U32(b, kMasks), green = U32(b, kMasks + 4), blue = U32(b, kMasks + 8);
    if (bitCount == 16) {
        red &= 0xFFFF;
        green &= 0xFFFF;
        blue &= 0xFFFF;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(width), int(rows), 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        SetError(error, path + " could not be read as a bitmap: " + SDL_GetError());
        return nullptr;
    }
    const std::int64_t rowBytes = ((width * bitCount + 31) / 32) * 4;
    const size_t pixelOffset = U32(b, 10);
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::int64_t y = height < 0 ? row : rows - 1 - row;  // bottom-up unless the height is negative
        const size_t at = pixelOffset + size_t(row * rowBytes);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        for (std::int64_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = bitCount == 16 ? U16(b, at + size_t(x) * 2) : U32(b, at + size_t(x) * 4);
            out[x] = (Channel(pixel, red) << 16) | (Channel(pixel, green) << 8) | Channel(pixel, blue);
        }
    }
    return surface;
}

bool HasBitFields(const std::vector<unsigned char>& b) {
    constexpr size_t kFileHeader = 14;
    if (U32(b, kFileHeader) < 40) return false;
    const std::uint32_t bitCount = U16(b, kFileHeader + 14);
    const std::uint32_t compression = U32(b, kFileHeader + 16);
    constexpr std::uint32_t kBitFields = 3, kAlphaBitFields = 6;
    return (compression == kBitFields || compression == kAlphaBitFields) && (bitCount == 16 || bitCount == 32);
}

}  // namespace

SDL_Surface* ReadBitmapFile(const std::string& realPath, std::string* error) {
    // A picture line left empty names the folder itself: that is "not found", not a read error.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(realPath, ec)) {
        SetError(error, "File " + realPath + " not found");
        return nullptr;
    }
    std::ifstream in(realPath, std::ios::binary);
    auto size = std::filesystem::file_size(realPath, ec);
    if (!in || ec) {
        SetError(error, "Could not read " + realPath + ": " + (ec ? ec.message() : std::strerror(errno)));
        return nullptr;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        SetError(error, "Could not read " + realPath + ": " + std::strerror(errno));
        return nullptr;
    }
    return ReadBitmapBytes(bytes, realPath, error);
}

SDL_Surface* ReadBitmapBytes(const std::string& text, const std::string& name, std::string* error) {
    std::vector<unsigned char> bytes(text.begin(), text.end());
    if (!CheckHeaders(bytes, name, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    // SDL knows only the bit fields of its own pixel formats; any other valid masks are read here.
    if (!surface && HasBitFields(bytes)) return DecodeBitFields(bytes, name, error);
    if (!surface) SetError(error, name + " could not be read as a bitmap: " + SDL_GetError());
    return surface;
}

std::string EncodeBitmap24(SDL_Surface* surface) {
    auto put = [](std::string& out, std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
    };
    const int w = surface->w, h = surface->h;
    const std::uint32_t rowBytes = ((std::uint32_t(w) * 3 + 3) / 4) * 4;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(h);
    std::string out = "BM";
    put(out, 54 + pixelBytes, 4);
    put(out, 0, 4);
    put(out, 54, 4);
    put(out, 40, 4);
    put(out, std::uint32_t(w), 4);
    put(out, std::uint32_t(h), 4);
    put(out, 1, 2);
    put(out, 24, 2);
    put(out, 0, 4);  // uncompressed
    put(out, pixelBytes, 4);
    put(out, 2835, 4);  // 72 dots per inch
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    out.reserve(out.size() + pixelBytes);
    std::string row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(ReadPixelValue(surface, x, y), surface->format, &r, &g, &b);
            row[size_t(x) * 3] = char(b);
            row[size_t(x) * 3 + 1] = char(g);
            row[size_t(x) * 3 + 2] = char(r);
        }
        out += row;
    }
    return out;
}
