// The program's desktop icon: a rocket on a round night-sky badge, drawn with the demo's
// palette and written as PNG files in the sizes of the freedesktop hicolor theme, beside the app
// folder's content (desktop/icons/hicolor/<n>x<n>/apps/buildaroo.png). `cmake --install` copies
// them into <prefix>/share/icons. Key-coloured pixels become transparent.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "AssetCanvas.h"
#include "DemoAssets.h"

namespace {

void DrawIcon(Canvas& c) {
    const double s = c.Width() / 256.0;  // drawn on a 256-pixel grid, scaled
    c.Disc(128 * s, 128 * s, 124 * s, Palette::deep);
    c.Ring(128 * s, 128 * s, 122 * s, 8 * s, Palette::amber);
    c.Starfield(int(40 * s), int(40 * s), int(176 * s), int(90 * s), 14, 9);
    // The flame, the body, the window and the fins of the rocket.
    c.Polygon({{108 * s, 190 * s}, {148 * s, 190 * s}, {128 * s, 238 * s}}, Palette::orange);
    c.Polygon({{116 * s, 190 * s}, {140 * s, 190 * s}, {128 * s, 220 * s}}, Palette::yellow);
    c.Polygon({{98 * s, 150 * s}, {70 * s, 196 * s}, {104 * s, 184 * s}}, Palette::red);
    c.Polygon({{158 * s, 150 * s}, {186 * s, 196 * s}, {152 * s, 184 * s}}, Palette::red);
    c.Ellipse(128 * s, 124 * s, 32 * s, 70 * s, Palette::silver);
    c.FillRect(int(98 * s), int(150 * s), int(61 * s), int(40 * s), Palette::silver);
    c.Polygon({{103 * s, 78 * s}, {153 * s, 78 * s}, {128 * s, 40 * s}}, Palette::red);
    c.Disc(128 * s, 118 * s, 17 * s, Palette::steel);
    c.Disc(128 * s, 118 * s, 12 * s, Palette::teal);
}

std::uint32_t Crc32(const std::uint8_t* p, size_t n, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Put32(png, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    Put32(png, Crc32(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

// RGBA rows in a zlib stream of stored (uncompressed) blocks: a few kilobytes more than a
// compressed icon, and no compression library for the tool to depend on.
std::string EncodePng(const Canvas& c) {
    std::string raw;
    for (int y = 0; y < c.Height(); ++y) {
        raw += char(0);  // no filter
        for (int x = 0; x < c.Width(); ++x) {
            Rgb p = c.Get(x, y);
            bool clear = p == kKey;
            raw += char(p.r);
            raw += char(p.g);
            raw += char(p.b);
            raw += char(clear ? 0 : 255);
        }
    }
    std::string z = "\x78\x01";
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z += char(last ? 1 : 0);
        z += char(n & 0xFF);
        z += char(n >> 8);
        z += char(~n & 0xFF);
        z += char((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
        if (last) break;
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::string header;
    Put32(header, static_cast<std::uint32_t>(c.Width()));
    Put32(header, static_cast<std::uint32_t>(c.Height()));
    header += "\x08\x06";          // 8 bits, RGBA
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace

int MakeDesktopAssets(const std::filesystem::path& appDir, std::vector<std::string>& problems) {
    int made = 0;
    for (int size : {48, 64, 128, 256}) {
        Canvas icon(size, size);
        DrawIcon(icon);
        std::string n = std::to_string(size);
        auto file = appDir / "desktop" / "icons" / "hicolor" / (n + "x" + n) / "apps" / "buildaroo.png";
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        std::string png = EncodePng(icon);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) problems.push_back("could not write " + file.string());
        else ++made;
    }
    return made;
}
