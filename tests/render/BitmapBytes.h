/*
 * Builds Windows bitmap files in memory, byte by byte, from a small top-row-first image, so the
 * reader under test can be given any bit depth, row order and header layout. TestImage holds the
 * pixels. EncodeBitmap turns them into a plain or palette bitmap, and EncodeBitFieldsBitmap into
 * one with channel masks. Both pack the rows bottom-up unless asked for top-down, pad each row to
 * four bytes, and use PutLE to put the file header, the info header and any palette or masks in
 * front of the pixels.
 */
#pragma once
// Windows bitmap files written byte by byte, so the tests control every header field and
// every bit depth without going through the reader under test.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/Renderer.h"

struct TestImage {
    int width = 0, height = 0;
    std::vector<RGB> pixels;  // row by row, top row first

    // Every pixel starts as fill and the vector has w * h entries, so At(x, y) addresses y * width
    // + x for 0 <= x < w and 0 <= y < h.
    TestImage(int w, int h, RGB fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    RGB& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const RGB& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Appends the low bytes of value, least significant first: PutLE(out, 0x0102, 2) adds 0x02 and
// then 0x01.
inline void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// bitCount 1, 4 or 8: a palette of the image's distinct colours; 16: 5-5-5; 24; 32 (B, G, R, 0).
// topDown writes a negative height and the top row first.
inline std::string EncodeBitmap(const TestImage& image, int bitCount, bool topDown = false) {
    // Palette entries follow the order in which colours first appear, reading from the top row
    // down; a pixel's index is its colour's position in this list.
    std::vector<RGB> palette;
    if (bitCount <= 8) {
        for (const RGB& c : image.pixels)
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
        // At 1 bit only two colours fit, so a more colourful image throws here instead of writing
        // indices that overflow their bits.
        if (palette.size() > (1u << bitCount)) throw std::logic_error("too many colours for the bit depth");
    }
    auto indexOf = [&](const RGB& c) { return std::uint32_t(std::find(palette.begin(), palette.end(), c) - palette.begin()); };
    // Rows are padded to whole 32-bit words: a width of 5 at 24 bits needs 15 bytes and is stored
    // in 16, and at 1 bit it is stored in 4.
    size_t rowBytes = ((size_t(image.width) * bitCount + 31) / 32) * 4;
    std::string pixels;
    for (int row = 0; row < image.height; ++row) {
        // A bottom-up file stores the image's last row first.
        int y = topDown ? row : image.height - 1 - row;
        std::string line(rowBytes, '\0');
        for (int x = 0; x < image.width; ++x) {
            const RGB& c = image.At(x, y);
            switch (bitCount) {
                case 1: case 4: case 8: {
                    size_t bit = size_t(x) * bitCount;
                    // Pixels fill each byte from its high bits: at 4 bits x = 0 shifts by 4 and x
                    // = 1 by 0, and at 1 bit x = 0 lands in bit 7.
                    int shift = 8 - bitCount - int(bit % 8);
                    line[bit / 8] = char(std::uint8_t(line[bit / 8]) | (indexOf(c) << shift));
                    break;
                }
                case 16: {
                    // Keeps the top five bits of each channel, with red in bits 10 to 14, so 255
                    // becomes 31 and 0 stays 0.
                    std::uint32_t v = ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3);
                    line[x * 2] = char(v & 0xFF);
                    line[x * 2 + 1] = char(v >> 8);
                    break;
                }
                case 24: line[x * 3] = char(c.b); line[x * 3 + 1] = char(c.g); line[x * 3 + 2] = char(c.r); break;
                // The fourth byte of each pixel stays zero from the line's initial fill.
                case 32: line[x * 4] = char(c.b); line[x * 4 + 1] = char(c.g); line[x * 4 + 2] = char(c.r); break;
                default: throw std::logic_error("unsupported bit depth");
            }
        }
        pixels += line;
    }
    // 14 bytes of file header, 40 of info header and four per palette entry: a two-colour palette
    // gives 62.
    std::uint32_t headerBytes = 14 + 40 + std::uint32_t(palette.size()) * 4;
    std::string out = "BM";
    PutLE(out, headerBytes + std::uint32_t(pixels.size()), 4);
    PutLE(out, 0, 4);
    PutLE(out, headerBytes, 4);
    PutLE(out, 40, 4);
    PutLE(out, std::uint32_t(image.width), 4);
    // A top-down file stores the height negated, as two's complement in the unsigned field.
    PutLE(out, std::uint32_t(topDown ? -image.height : image.height), 4);
    PutLE(out, 1, 2);
    PutLE(out, std::uint32_t(bitCount), 2);
    PutLE(out, 0, 4);  // uncompressed
    PutLE(out, std::uint32_t(pixels.size()), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    // The colours-used field equals the palette's size, which is zero at 16, 24 and 32 bits.
    PutLE(out, std::uint32_t(palette.size()), 4);
    PutLE(out, 0, 4);
    for (const RGB& c : palette) {
        out.push_back(char(c.b));
        out.push_back(char(c.g));
        out.push_back(char(c.r));
        out.push_back('\0');
    }
    return out + pixels;
}

// A 16- or 32-bit bitmap with bit-field masks (compression 3). infoSize 40 puts the three masks
// after the header; 108 (a version 4 header) holds them inside it. Each channel is scaled to its
// mask's width, rounded.
inline std::string EncodeBitFieldsBitmap(const TestImage& image, int bitCount, std::uint32_t red, std::uint32_t green,
                                         std::uint32_t blue, std::uint32_t infoSize = 40, bool topDown = false) {
    // Finds the mask's lowest set bit, scales the 0..255 value to the mask's width with rounding
    // and shifts it back into place. For example, 130 under 0x000FFC00 has shift 10 and top 1023,
    // which gives (130 * 1023 + 127) / 255 = 522.
    auto scaled = [](std::uint8_t v, std::uint32_t mask) {
        if (!mask) return std::uint32_t(0);
        int shift = 0;
        while (!((mask >> shift) & 1u)) ++shift;
        const std::uint64_t top = mask >> shift;
        return std::uint32_t(((v * top + 127) / 255) << shift) & mask;
    };
    size_t rowBytes = ((size_t(image.width) * bitCount + 31) / 32) * 4;
    std::string pixels;
    for (int row = 0; row < image.height; ++row) {
        int y = topDown ? row : image.height - 1 - row;
        std::string line;
        for (int x = 0; x < image.width; ++x) {
            const RGB& c = image.At(x, y);
            PutLE(line, scaled(c.r, red) | scaled(c.g, green) | scaled(c.b, blue), bitCount / 8);
        }
        line.resize(rowBytes, '\0');
        pixels += line;
    }
    // A 40-byte info header leaves the three masks as 12 extra bytes after it; a 108-byte header
    // already has room for them.
    const std::uint32_t masksAfter = infoSize == 40 ? 12 : 0;
    const std::uint32_t headerBytes = 14 + infoSize + masksAfter;
    std::string out = "BM";
    PutLE(out, headerBytes + std::uint32_t(pixels.size()), 4);
    PutLE(out, 0, 4);
    PutLE(out, headerBytes, 4);
    PutLE(out, infoSize, 4);
    PutLE(out, std::uint32_t(image.width), 4);
    PutLE(out, std::uint32_t(topDown ? -image.height : image.height), 4);
    PutLE(out, 1, 2);
    PutLE(out, std::uint32_t(bitCount), 2);
    PutLE(out, 3, 4);  // bit fields
    PutLE(out, std::uint32_t(pixels.size()), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    PutLE(out, red, 4);
    PutLE(out, green, 4);
    PutLE(out, blue, 4);
    // With infoSize 40 this length is already reached; with 108 the bytes after the masks are
    // zero-filled up to 14 + 108.
    out.resize(14 + infoSize + masksAfter, '\0');  // the rest of a longer header: no alpha, no colour space
    return out + pixels;
}
