// The particle textures of the accelerated back end's effects: small light shapes on black,
// which is their see-through colour. The effects tint them with each particle's colour and add
// them to the picture, so light grey glows softly and white shines.
#include <cmath>
#include <functional>

#include "AssetCanvas.h"
#include "DemoAssets.h"

namespace {

// Draws each particle texture on a 32 x 32 black canvas and saves it as a BMP in one folder. Every
// shape function starts from Blank and paints only black, light grey or white, so a texture stays
// see-through where it is black, glows where it is grey and shines where it is white.
// MakeEffectsPictures pairs each file name with its drawing function in a table, creates the
// folder, draws and saves each entry, and counts the saves. Later shapes in a function are drawn
// over earlier ones, which is how black eyes and mouths cut into white faces.
constexpr int kSize = 32;
// 16.0 lies on the line between pixels 15 and 16, so shapes centred here are symmetric on the even
// grid.
constexpr double kMid = kSize / 2.0;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLight{190, 190, 190};

Canvas Blank() { return Canvas(kSize, kSize, kBlack); }

// A round spot, bright in the middle and fading to black at radius r (black stays see-through).
void SoftSpot(Canvas& c, double r, double power) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the pixel's centre, as a fraction of r; pixel (15, 15) at r 14 gives
            // hypot(-0.5, -0.5) / 14, about 0.05.
            double d = std::hypot(x + 0.5 - kMid, y + 0.5 - kMid) / r;
            if (d >= 1) continue;
            // A higher power fades faster: at d 0.5, power 1.5 gives lround(255 * 0.354) = 90,
            // power 2.5 gives 45.
            auto v = static_cast<uint8_t>(std::lround(255 * std::pow(1 - d, power)));
            // Values that round to zero are skipped and keep the Blank black.
            if (v) c.Set(x, y, Rgb{v, v, v});
        }
}

Canvas Dot() {
    Canvas c = Blank();
    SoftSpot(c, 14, 1.5);
    return c;
}

Canvas GlowSpot() {
    Canvas c = Blank();
    SoftSpot(c, 16, 2.5);
    // After a wide, steep fade that reaches the canvas edge, a small solid white core.
    c.Disc(kMid, kMid, 3, kWhite);
    return c;
}

Canvas Star(int points, double inner) {
    Canvas c = Blank();
    c.Star(kMid, kMid, 15, inner, points, kLight);
    // A smaller white star over the grey one, with half the inner value, gives a bright centre and
    // grey tips.
    c.Star(kMid, kMid, 9, inner / 2, points, kWhite);
    return c;
}

Canvas Sun() {
    Canvas c = Blank();
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, each from radius 8, the edge of the disc drawn next, out
        // to 15.
        double a = i * M_PI / 6;
        c.Line(kMid + 8 * std::cos(a), kMid + 8 * std::sin(a), kMid + 15 * std::cos(a), kMid + 15 * std::sin(a), 2,
               kLight);
    }
    c.Disc(kMid, kMid, 8, kWhite);
    return c;
}

Canvas Explosion() {
    Canvas c = Blank();
    c.Star(kMid, kMid, 15, 6, 9, kLight);
    c.Star(kMid, kMid, 10, 4, 7, kWhite, 0.3);
    return c;
}

Canvas Petals(int count, double length, double width, Rgb petal) {
    Canvas c = Blank();
    for (int i = 0; i < count; ++i) {
        // Petals are evenly spaced and centred halfway out: count 10 and length 20 put centres at
        // radius 10, 36 degrees apart.
        double a = i * 2 * M_PI / count;
        c.Ellipse(kMid + length / 2 * std::cos(a), kMid + length / 2 * std::sin(a), width, width, petal);
    }
    c.Disc(kMid, kMid, 4, kWhite);
    return c;
}

Canvas Lily() {
    Canvas c = Blank();
    // Lily, like the shapes below it, uses fixed coordinates on the 32-pixel grid rather than
    // offsets from kMid.
    c.Polygon({{16, 2}, {22, 14}, {30, 12}, {24, 24}, {8, 24}, {2, 12}, {10, 14}}, kLight);
    c.Disc(16, 18, 4, kWhite);
    return c;
}

Canvas Smiley() {
    Canvas c = Blank();
    c.Disc(kMid, kMid, 14, kWhite);
    // Black is the see-through colour, so the eyes and mouth become holes in the white face.
    c.Disc(11, 12, 2.5, kBlack);
    c.Disc(21, 12, 2.5, kBlack);
    c.Line(9, 20, 16, 25, 2.5, kBlack);
    c.Line(16, 25, 23, 20, 2.5, kBlack);
    return c;
}

Canvas Spade() {
    Canvas c = Blank();
    c.Polygon({{16, 2}, {29, 18}, {22, 23}, {16, 19}, {10, 23}, {3, 18}}, kWhite);
    c.Polygon({{16, 18}, {21, 30}, {11, 30}}, kWhite);
    return c;
}

Canvas Diamond() {
    Canvas c = Blank();
    c.Polygon({{16, 1}, {28, 16}, {16, 31}, {4, 16}}, kLight);
    c.Polygon({{16, 7}, {22, 16}, {16, 25}, {10, 16}}, kWhite);
    return c;
}

Canvas Heart() {
    Canvas c = Blank();
    c.Disc(10, 11, 7, kWhite);
    c.Disc(22, 11, 7, kWhite);
    // The triangle spans nearly the full width of the two discs (3..29), so the heart's sides
    // follow on from the lobes.
    c.Polygon({{3.5, 14}, {28.5, 14}, {16, 29}}, kWhite);
    return c;
}

Canvas CuteStar() {
    Canvas c = Blank();
    c.Star(kMid, 17, 15, 7, 5, kWhite, -M_PI / 2);
    c.Disc(12, 16, 1.8, kBlack);
    c.Disc(20, 16, 1.8, kBlack);
    return c;
}

Canvas Pentagon() {
    Canvas c = Blank();
    std::vector<Point> corners;
    for (int i = 0; i < 5; ++i) {
        // Starting at -pi/2 puts the first corner straight up at (16, 2), since y grows downward.
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        corners.push_back({kMid + 14 * std::cos(a), kMid + 14 * std::sin(a)});
    }
    c.Polygon(corners, kWhite);
    return c;
}

Canvas Circle() {
    Canvas c = Blank();
    c.Ring(kMid, kMid, 13, 3, kWhite);
    return c;
}

Canvas Music() {
    Canvas c = Blank();
    c.Ellipse(9, 25, 6, 4.5, kWhite);
    c.Ellipse(23, 22, 6, 4.5, kWhite);
    c.Line(14, 25, 14, 5, 2.5, kWhite);
    c.Line(28, 22, 28, 3, 2.5, kWhite);
    c.Line(14, 5, 28, 3, 4, kWhite);
    return c;
}

// std::function lets lambdas with arguments sit in the table beside plain functions.
struct Texture {
    const char* file;
    std::function<Canvas()> draw;
};

}  // namespace

// Returns how many textures were saved and appends "file: error" for each one that was not.
int MakeEffectsPictures(const std::filesystem::path& appDir, std::vector<std::string>& problems) {
    // The sun is named twice by the effects but is one file.
    const Texture textures[] = {
        {"particle.bmp", Dot},
        {"starParticle.bmp", [] { return Star(4, 4); }},
        {"glowParticle.bmp", GlowSpot},
        {"sunParticle.bmp", Sun},
        {"pointyStarParticle.bmp", [] { return Star(8, 3); }},
        {"explosionParticle.bmp", Explosion},
        {"daisyparticle.bmp", [] { return Petals(10, 20, 4, kWhite); }},
        {"flowerparticle.bmp", [] { return Petals(5, 18, 6.5, kLight); }},
        {"lilyparticle.bmp", Lily},
        {"smileyparticle.bmp", Smiley},
        {"spadeparticle.bmp", Spade},
        {"diamondparticle.bmp", Diamond},
        {"heartparticle.bmp", Heart},
        {"cutestarparticle.bmp", CuteStar},
        {"pentagonparticle.bmp", Pentagon},
        {"circleparticle.bmp", Circle},
        {"musicparticle.bmp", Music},
    };
    // Beside images/person (the engine finds "Images\Particles" whatever the spelling); one
    // folder, not two that differ only in case.
    const std::filesystem::path folder = appDir / "Info" / "GlobalReferences" / "images" / "Particles";
    // The folder error is not reported here; if the folder is missing, each SaveBmp fails and
    // reports its own file.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int written = 0;
    // Every entry is drawn and saved, even after an earlier one fails.
    for (const Texture& t : textures) {
        std::string error;
        if (t.draw().SaveBmp(folder / t.file, error)) ++written;
        else problems.push_back(std::string(t.file) + ": " + error);
    }
    // With every save succeeding this is 17, one per table entry.
    return written;
}
