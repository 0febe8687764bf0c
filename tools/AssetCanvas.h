#pragma once
// Drawing helpers for the demo edition's pictures: a plain RGB canvas with filled shapes,
// gradients, stars and lettering, saved as a 24-bit Windows bitmap.
//
// Pictures with see-through parts start filled with the key colour (200, 200, 200), which the
// engine never draws. Shapes are drawn without anti-aliasing so their edges against the key
// colour stay clean; soft effects (glows, blended lettering) never touch key-coloured pixels,
// otherwise they would leave a grey fringe that the engine would draw as opaque.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kKey{200, 200, 200};

// The demo's palette: deep-space blues and purples with warm orange and yellow accents.
struct Palette {
    static constexpr Rgb night{12, 14, 44};
    static constexpr Rgb deep{28, 26, 84};
    static constexpr Rgb indigo{58, 44, 130};
    static constexpr Rgb violet{112, 70, 170};
    static constexpr Rgb lilac{170, 140, 220};
    static constexpr Rgb steel{96, 112, 150};
    static constexpr Rgb silver{196, 206, 226};
    static constexpr Rgb white{250, 250, 255};
    static constexpr Rgb orange{255, 140, 30};
    static constexpr Rgb amber{255, 186, 60};
    static constexpr Rgb yellow{255, 226, 80};
    static constexpr Rgb red{228, 58, 60};
    static constexpr Rgb green{80, 200, 120};
    static constexpr Rgb teal{40, 170, 190};
    static constexpr Rgb ink{20, 20, 40};
    static constexpr Rgb rust{170, 84, 40};
};

struct Point {
    double x, y;
};

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill = kKey);

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    Rgb Get(int x, int y) const;
    void Set(int x, int y, Rgb c);
    // Blends c over the pixel with opacity a (0..1); key-coloured pixels are left alone.
    void Blend(int x, int y, Rgb c, double a);

    void FillRect(int x, int y, int w, int h, Rgb c);
    void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    void RoundRect(int x, int y, int w, int h, int radius, Rgb c);
    // A rounded panel with a darker rim and a lighter top half: the look of every button.
    void Button(int x, int y, int w, int h, Rgb face, int radius = 14);
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c);
    void Disc(double cx, double cy, double r, Rgb c) { Ellipse(cx, cy, r, r, c); }
    void Ring(double cx, double cy, double r, double thickness, Rgb c);
    // Even-odd scanline fill.
    void Polygon(const std::vector<Point>& points, Rgb c);
    void Line(double x0, double y0, double x1, double y1, double thickness, Rgb c);
    void Star(double cx, double cy, double outer, double inner, int points, Rgb c, double turn = 0);
    // A soft round glow blended over what is there (opaque pixels only).
    void Glow(double cx, double cy, double r, Rgb c, double strength = 0.6);
    // Scattered small stars, deterministic for a seed, inside the rectangle.
    void Starfield(int x, int y, int w, int h, int count, uint32_t seed);

    enum class Align { Left, Centre };
    // Lettering in DejaVu Sans Bold; y is the top of the text. outline > 0 draws a rim first.
    void Text(const std::string& text, int x, int y, int size, Rgb c, Align align = Align::Centre,
              int outline = 0, Rgb outlineColour = Palette::ink);

    // Copies a rectangle of another canvas here; key-coloured source pixels are skipped.
    void Paste(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);

    // Writes a 24-bit Windows bitmap. Returns false with a reason on failure.
    bool SaveBmp(const std::filesystem::path& file, std::string& error) const;

private:
    int m_w, m_h;
    std::vector<Rgb> m_px;
};

// Opens the fonts (SDL_ttf) for the lettering; false if they cannot be loaded.
bool InitLettering(std::string& error);
void CloseLettering();
