/*
 * Reads an XWD file's bytes in full, takes the header fields it needs, and reads pixels straight
 * from the byte buffer. The header is always big-endian. Pixel byte order follows the file's
 * byte-order field. Each colour channel comes out through its mask. Pixel gives black for any
 * coordinate outside the picture and for any file that failed the checks.
 */
#pragma once
// Reads a 24/32-bit ZPixmap XWD file, as xwd writes it and as Xvfb keeps its screen (-fbdir).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/Renderer.h"

class XwdReader {
public:
    explicit XwdReader(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The header fields read go up to index 19, which ends at byte 80, so a shorter file
        // leaves Ok false and Pixel returning black.
        if (m_bytes.size() < 100) return;
        std::uint32_t headerSize = Field(0), format = Field(2), byteOrder = Field(7), bits = Field(11);
        m_width = int(Field(4));
        m_height = int(Field(5));
        m_pitch = Field(12);
        m_masks[0] = Field(14), m_masks[1] = Field(15), m_masks[2] = Field(16);
        std::uint32_t colours = Field(19);
        // Pixel data follows the header and the colour map, at 12 bytes per colour entry; a
        // 100-byte header with 0 colours puts pixels at byte 100.
        m_pixels = size_t(headerSize) + size_t(colours) * 12;
        m_lsbFirst = byteOrder == 0;
        // Only ZPixmap (format 2) at 32 bits per pixel is accepted, and every row at the stated
        // pitch must fit inside the file.
        m_ok = format == 2 && bits == 32 && m_pixels + size_t(m_pitch) * size_t(m_height) <= m_bytes.size();
    }
    bool Ok() const { return m_ok; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    RGB Pixel(int x, int y) const {
        if (!m_ok || x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
        const std::uint8_t* p = m_bytes.data() + m_pixels + size_t(y) * m_pitch + size_t(x) * 4;
        std::uint32_t v = m_lsbFirst ? (p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24)
                                     : (std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        return {Channel(v, m_masks[0]), Channel(v, m_masks[1]), Channel(v, m_masks[2])};
    }

private:
    std::uint32_t Field(int index) const {  // the header's fields are big-endian
        const std::uint8_t* p = m_bytes.data() + index * 4;
        return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }
    static std::uint8_t Channel(std::uint32_t v, std::uint32_t mask) {
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        return std::uint8_t((v & mask) >> shift);
    }
    std::vector<std::uint8_t> m_bytes;
    bool m_ok = false, m_lsbFirst = true;
    int m_width = 0, m_height = 0;
    std::uint32_t m_pitch = 0, m_masks[3] = {};
    size_t m_pixels = 0;
};
