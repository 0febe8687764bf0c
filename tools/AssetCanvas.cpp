/*
 * Implements an RGB canvas that is filled with the key colour, painted with hard-edged shapes and
 * soft blends, and written to disk as a 24-bit bitmap. Every pixel write goes through Set or
 * Blend, which clip to the canvas and keep drawn colours from ever equalling kKey, so see-through
 * areas stay exact. Larger shapes are built from smaller ones: Line and Star build polygons, Disc
 * uses Ellipse, and Button stacks three RoundRects. Text depends on InitLettering having started
 * SDL_ttf first; fonts are cached per size in a global map until CloseLettering closes them all.
 */
#include "AssetCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

static constexpr double kPi = 3.14159265358979323846;
static const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
static std::map<int, TTF_Font*> g_fonts;

bool InitLettering(std::string& error) {
    // TTF_Init runs only if SDL_ttf is not already started, so calling this twice does not start
    // it twice.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    // Opening the 12-point font at start checks that the font file is there, and the opened font
    // is kept in the size cache.
    TTF_Font* probe = TTF_OpenFont(kFontFile, 12);
    if (!probe) {
        error = std::string("cannot open ") + kFontFile + ": " + TTF_GetError();
        return false;
    }
    g_fonts[12] = probe;
    return true;
}

void CloseLettering() {
    // Every cached font is closed before TTF_Quit, which must come after them.
    for (auto& [size, font] : g_fonts) TTF_CloseFont(font);
    g_fonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

static TTF_Font* FontOfSize(int size) {
    auto it = g_fonts.find(size);
    if (it != g_fonts.end()) return it->second;
    // Fonts open lazily, once per point size. The result is cached even when the open fails, and
    // Text then draws nothing.
    TTF_Font* font = TTF_OpenFont(kFontFile, size);
    g_fonts[size] = font;
    return font;
}

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The bytes are promoted to int, so q − p can be negative. For example, rust's red 170 mixed
    // 0.35 towards ink's red 20 gives 170 − 52.5 = 117.5, which rounds to 118.
    auto m = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb fill) : m_w(width), m_h(height), m_px(size_t(width) * height, fill) {}

Rgb Canvas::Get(int x, int y) const {
    // Reads outside the canvas return kKey, so callers such as Paste treat them as see-through.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return kKey;
    return m_px[size_t(y) * m_w + x];
}

void Canvas::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    // A drawn colour must never be mistaken for the see-through key.
    if (c == kKey) c = Rgb{201, 200, 200};
    m_px[size_t(y) * m_w + x] = c;
}

void Canvas::Blend(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || a <= 0) return;
    Rgb& p = m_px[size_t(y) * m_w + x];
    // See-through pixels stay see-through: a blend never gives them colour.
    if (p == kKey) return;
    p = Mix(p, c, a);
    // A mix can land exactly on the key, for example 195 and 205 at 0.5, so the result gets the
    // same nudge that Set applies.
    if (p == kKey) p = Rgb{201, 200, 200};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
    // The loop bounds are clipped to the canvas here, so nothing outside it is visited.
    for (int j = std::max(0, y); j < std::min(m_h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(m_w, x + w); ++i) Set(i, j, c);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int j = 0; j < h; ++j) {
        // The top row gets t = 0 and the last row t = 1. With h = 5, row 2 is half way, and a
        // one-row gradient is just the top colour.
        Rgb c = Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0.0);
        FillRect(x, y + j, w, 1, c);
    }
}

void Canvas::RoundRect(int x, int y, int w, int h, int radius, Rgb c) {
    // The radius is limited to half the shorter side, so opposite corners never overlap.
    radius = std::min({radius, w / 2, h / 2});
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Distance from the nearest corner centre decides the rounded corners.
            int cx = i < radius ? radius : (i >= w - radius ? w - radius - 1 : i);
            int cy = j < radius ? radius : (j >= h - radius ? h - radius - 1 : j);
            double dx = i - cx, dy = j - cy;
            // The 0.5 slack keeps single pixels at the ends of the curve.
            if (dx * dx + dy * dy <= double(radius) * radius + 0.5) Set(x + i, y + j, c);
        }
    }
}

void Canvas::Button(int x, int y, int w, int h, Rgb face, int radius) {
    RoundRect(x, y, w, h, radius, Mix(face, Palette::ink, 0.55));
    // The face is inset 3 pixels, leaving the darker rim as a border.
    RoundRect(x + 3, y + 3, w - 6, h - 6, std::max(2, radius - 3), face);
    // The highlight covers roughly the upper half of the face, inset 7 across and 6 down.
    RoundRect(x + 7, y + 6, w - 14, (h - 12) / 2, std::max(2, radius - 6), Mix(face, Palette::white, 0.22));
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    for (int j = y0; j <= y1; ++j) {
        // Each row is tested at its pixel centre, and the span is half-open, [x0, x1).
        double dy = (j + 0.5 - cy) / ry;
        if (dy * dy > 1) continue;
        double half = rx * std::sqrt(1 - dy * dy);
        int x0 = int(std::lround(cx - half)), x1 = int(std::lround(cx + half));
        for (int i = x0; i < x1; ++i) Set(i, j, c);
    }
}

void Canvas::Ring(double cx, double cy, double r, double thickness, Rgb c) {
    int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    for (int j = y0; j <= y1; ++j)
        for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i) {
            double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            // Only pixel centres within thickness of the outer radius are painted.
            if (d <= r && d >= r - thickness) Set(i, j, c);
        }
}

void Canvas::Polygon(const std::vector<Point>& pts, Rgb c) {
    if (pts.size() < 3) return;
    double minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    std::vector<double> xs;
    for (int j = int(std::floor(minY)); j <= int(std::ceil(maxY)); ++j) {
        double sy = j + 0.5;
        xs.clear();
        for (size_t k = 0; k < pts.size(); ++k) {
            const Point& a = pts[k];
            const Point& b = pts[(k + 1) % pts.size()];
            // Edges are half-open in y, so a vertex shared by two edges is counted once and each
            // row gets an even number of crossings.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in sorted pairs, which gives the even-odd rule: holes in
        // self-overlapping shapes stay empty.
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int i = int(std::lround(xs[k])); i < int(std::lround(xs[k + 1])); ++i) Set(i, j, c);
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double thickness, Rgb c) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    double half = thickness / 2;
    if (len > 0) {
        // The normal is scaled to half the thickness. A zero-length line skips the body and draws
        // only the round cap.
        double nx = -dy / len * half, ny = dx / len * half;
        Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
    }
    Disc(x0, y0, half, c);
    Disc(x1, y1, half, c);
}

void Canvas::Star(double cx, double cy, double outer, double inner, int points, Rgb c, double turn) {
    std::vector<Point> pts;
    for (int k = 0; k < points * 2; ++k) {
        double r = (k % 2 == 0) ? outer : inner;
        // Angle −π/2 puts the first point straight up; points then alternate between outer and
        // inner radius every π/points.
        double a = turn - kPi / 2 + k * kPi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(pts, c);
}

void Canvas::Glow(double cx, double cy, double r, Rgb c, double strength) {
    for (int j = int(cy - r); j <= int(cy + r); ++j)
        for (int i = int(cx - r); i <= int(cx + r); ++i) {
            double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy) / r;
            // The fade falls off with the square of distance: full strength at the centre, a
            // quarter at half the radius, none at the edge.
            if (d < 1) Blend(i, j, c, strength * (1 - d) * (1 - d));
        }
}

void Canvas::Starfield(int x, int y, int w, int h, int count, uint32_t seed) {
    uint32_t s = seed * 2654435761u + 12345u;
    auto next = [&s]() {
        s = s * 1664525u + 1013904223u;
        // The low 8 bits of the generator are dropped, and the rest pick position, kind and
        // brightness. The same seed always gives the same field.
        return s >> 8;
    };
    for (int k = 0; k < count; ++k) {
        int sx = x + int(next() % uint32_t(w));
        int sy = y + int(next() % uint32_t(h));
        uint32_t kind = next() % 100;
        // Kinds 0 to 69 (70%) are white, 70 to 84 are lilac, and 85 to 99 are yellow.
        Rgb c = kind < 70 ? Palette::white : (kind < 85 ? Palette::lilac : Palette::yellow);
        // Brightness runs from 0.35 to 0.99.
        double bright = 0.35 + (next() % 65) / 100.0;
        Blend(sx, sy, c, bright);
        if (kind % 7 == 0) {  // a few brighter twinkles with a small cross
            Blend(sx + 1, sy, c, bright * 0.6);
            Blend(sx - 1, sy, c, bright * 0.6);
            Blend(sx, sy + 1, c, bright * 0.6);
            Blend(sx, sy - 1, c, bright * 0.6);
        }
    }
}

void Canvas::Text(const std::string& text, int x, int y, int size, Rgb c, Align align, int outline, Rgb outlineColour) {
    TTF_Font* font = FontOfSize(size);
    if (!font || text.empty()) return;
    // The glyphs are rendered in white, and only their alpha is used; the colour comes from the
    // caller.
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return;
    // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel, where stamp reads
    // it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return;
    int left = align == Align::Centre ? x - s->w / 2 : x;
    auto stamp = [&](int ox, int oy, Rgb colour) {
        SDL_LockSurface(s);
        for (int j = 0; j < s->h; ++j) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + j * s->pitch);
            for (int i = 0; i < s->w; ++i) {
                int a = int(row[i] >> 24);
                if (a == 0) continue;
                int px = left + i + ox, py = y + j + oy;
                if (Get(px, py) == kKey) {
                    // Over see-through pixels, a blend would leave a fringe, so only pixels with
                    // alpha of 110 or more are set, at full colour.
                    if (a >= 110) Set(px, py, colour);  // hard edge against see-through pixels
                } else {
                    Blend(px, py, colour, a / 255.0);
                }
            }
        }
        SDL_UnlockSurface(s);
    };
    for (int oy = -outline; oy <= outline; ++oy)
        for (int ox = -outline; ox <= outline; ++ox)
            if ((ox || oy) && ox * ox + oy * oy <= outline * outline + 1) stamp(ox, oy, outlineColour);
    // The main letters are stamped last, over the rim.
    stamp(0, 0, c);
    SDL_FreeSurface(s);
}

void Canvas::Paste(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Rgb c = src.Get(sx + i, sy + j);
            // Key source pixels, including those outside the source canvas, are skipped, so the
            // destination shows through.
            if (!(c == kKey)) Set(dx + i, dy + j, c);
        }
}

bool Canvas::SaveBmp(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // A failure to create folders is ignored here; if the folder is still missing, SDL_SaveBMP
    // fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_w, m_h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(s);
    for (int j = 0; j < m_h; ++j) {
        // Rows are stepped by the surface pitch, which can be wider than 3 × width.
        auto* row = static_cast<uint8_t*>(s->pixels) + j * s->pitch;
        for (int i = 0; i < m_w; ++i) {
            const Rgb& p = m_px[size_t(j) * m_w + i];
            row[i * 3 + 0] = p.r;
            row[i * 3 + 1] = p.g;
            row[i * 3 + 2] = p.b;
        }
    }
    SDL_UnlockSurface(s);
    bool ok = SDL_SaveBMP(s, file.string().c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}
