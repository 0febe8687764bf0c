/*
 * Builds a complete 24-bit bitmap file in memory: a 14-byte file header and a 40-byte info header,
 * 54 bytes in all, followed by the pixel rows from the bottom row up. Put16 and Put32 write every
 * number low byte first.
 */
#include "wizard/BitmapWriter.h"

#include <cstdint>

namespace {

void Put16(std::string& b, std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

}  // namespace

std::string EncodeBitmap(const PixelImage& image) {
    // Each row is rounded up to a multiple of four bytes: a width of 5 gives 15 bytes, stored as
    // 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.height);
    std::string b;
    b.reserve(54 + pixelBytes);
    b += "BM";
    Put32(b, 54 + pixelBytes);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(image.width));
    Put32(b, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);  // no compression
    Put32(b, pixelBytes);
    Put32(b, 2835);  // 72 dots per inch
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t c = image.At(x, y);
            // The colour's lowest byte is written first, then the next two; the top byte is
            // dropped.
            b += static_cast<char>(c & 0xFF);
            b += static_cast<char>((c >> 8) & 0xFF);
            b += static_cast<char>((c >> 16) & 0xFF);
            written += 3;
        }
        // Zero bytes fill the row out to rowBytes.
        for (; written < rowBytes; ++written) b += '\0';
    }
    return b;
}
