/*
 * Draws the demo's recurring figures (the guide robot, the rocket, the tools, the pointer tip and
 * the Bobbler cells) and two scenery backdrops. Figures are written in design units and go through
 * a Pen, which maps every point as origin plus coordinate times scale, so one drawing serves at
 * any size and place. Each figure paints back to front, so later calls cover the joins of earlier
 * ones. The pose, look, tool name and squash arguments only switch which parts are drawn and in
 * which colours. The scenery functions draw straight onto a Canvas with no Pen.
 */
#include "DemoFigures.h"

#include <cmath>

// Used for the radian angles of the magnet's arc and for the rings of points around the blob and
// the bolt.
static constexpr double kPi = 3.14159265358979323846;
using P = Palette;

// Maps the corner with X and Y and scales the size by s, rounding each to the nearest pixel. With
// origin (29, 30) and scale 0.5, Rect(-24, -24, 11, 24) fills from x 17, y 18, 6 wide (lround of
// 5.5) and 12 high.
void Pen::Rect(double x, double y, double w, double h, Rgb col) const {
    c.FillRect(int(std::lround(X(x))), int(std::lround(Y(y))), int(std::lround(w * s)), int(std::lround(h * s)), col);
}

// Same rounding as Rect, with the corner radius scaled and rounded as well.
void Pen::Round(double x, double y, double w, double h, double r, Rgb col) const {
    c.RoundRect(int(std::lround(X(x))), int(std::lround(Y(y))), int(std::lround(w * s)), int(std::lround(h * s)),
                int(std::lround(r * s)), col);
}

// Builds one closed polygon: 25 points along the outer radius from a0 to a1, then 25 along the
// inner radius r - t from a1 back to a0, so the outline goes round the band without crossing
// itself. Since y grows downward, the magnet's Arc(0, 0, 24, 11, 0, kPi) runs from (24, 0) through
// (0, 24) to (-24, 0), a U below the origin.
void Pen::Arc(double x, double y, double r, double t, double a0, double a1, Rgb col) const {
    std::vector<Point> pts;
    const int steps = 24;
    for (int k = 0; k <= steps; ++k) {
        double a = a0 + (a1 - a0) * k / steps;
        pts.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    for (int k = steps; k >= 0; --k) {
        double a = a0 + (a1 - a0) * k / steps;
        pts.push_back({x + (r - t) * std::cos(a), y + (r - t) * std::sin(a)});
    }
    Poly(pts, col);
}

// Takes the points by value and maps each one through X and Y, so callers pass design units and
// their own vector is left unchanged.
void Pen::Poly(std::vector<Point> pts, Rgb col) const {
    for (auto& pt : pts) pt = {X(pt.x), Y(pt.y)};
    c.Polygon(pts, col);
}

// ---------------------------------------------------------------- the guide robot

void DrawRobot(const Pen& p, RobotPose pose) {
    // dark is teal mixed with ink at 0.5; it draws the arms and the body's outer edge.
    const Rgb body = P::teal, dark = Mix(P::teal, P::ink, 0.5), metal = P::silver;
    // Treads.
    p.Round(26, 118, 68, 20, 9, P::steel);
    // Four tread wheels at x 36, 52, 68 and 84 along the rounded tread.
    for (int k = 0; k < 4; ++k) p.Disc(36 + k * 16, 128, 5, Mix(P::steel, P::ink, 0.5));
    // Arms behind the body.
    p.Line(34, 84, 16, 110, 7, dark);
    p.Disc(15, 112, 7, P::amber);
    // Only the right arm changes: raised to (108, 50) in Wave1, higher and closer in at (100, 44)
    // in Wave2, and otherwise hanging down like the left one. Both arms are drawn before the body,
    // so the body covers their shoulders.
    if (pose == RobotPose::Wave1) {
        p.Line(86, 84, 108, 50, 7, dark);
        p.Disc(109, 46, 8, P::amber);
    } else if (pose == RobotPose::Wave2) {
        p.Line(86, 84, 100, 44, 7, dark);
        p.Disc(99, 40, 8, P::amber);
    } else {
        p.Line(86, 84, 104, 110, 7, dark);
        p.Disc(105, 112, 7, P::amber);
    }
    // Body with a chest light.
    p.Round(30, 72, 60, 50, 12, dark);
    p.Round(33, 75, 54, 44, 10, body);
    p.Round(37, 78, 46, 16, 6, Mix(body, P::white, 0.25));
    p.Disc(60, 102, 9, P::orange);
    p.Disc(58, 100, 3, P::yellow);
    // Neck and antenna.
    p.Rect(54, 64, 12, 10, P::steel);
    p.Line(60, 22, 60, 6, 3, P::steel);
    p.Disc(60, 6, 5, P::orange);
    // Head.
    p.Round(22, 18, 76, 50, 14, Mix(metal, P::ink, 0.35));
    p.Round(25, 21, 70, 44, 12, metal);
    p.Disc(24, 42, 5, P::orange);
    p.Disc(96, 42, 5, P::orange);
    // Eyes.
    if (pose == RobotPose::Blink) {
        p.Line(36, 38, 50, 38, 3, P::ink);
        p.Line(70, 38, 84, 38, 3, P::ink);
    } else {
        p.Disc(43, 37, 9, P::white);
        p.Disc(77, 37, 9, P::white);
        p.Disc(45, 38, 4.5, P::ink);
        p.Disc(79, 38, 4.5, P::ink);
        p.Disc(43, 35, 1.5, P::white);
        p.Disc(77, 35, 1.5, P::white);
    }
    // Cheeks and mouth.
    p.Oval(33, 52, 4, 2.5, Mix(P::red, P::silver, 0.4));
    p.Oval(87, 52, 4, 2.5, Mix(P::red, P::silver, 0.4));
    // Talk1 and Wave1 share the open mouth with a tongue, Talk2 has a smaller open mouth, and Idle
    // and Blink fall to the closed trapezoid.
    switch (pose) {
        case RobotPose::Talk1:
        case RobotPose::Wave1:
            p.Oval(60, 54, 9, 6, P::ink);
            p.Oval(60, 57, 5, 2.5, P::red);
            break;
        case RobotPose::Talk2:
            p.Oval(60, 54, 6, 4, P::ink);
            break;
        default:
            p.Poly({{48, 51}, {72, 51}, {68, 57}, {52, 57}}, P::ink);
            break;
    }
}

// ---------------------------------------------------------------- the rocket

void DrawSparkles(const Pen& p, int variant) {
    // Each row gives the x, y and outer radius of one sparkle, six sparkles per variant.
    static const double spots[2][6][3] = {
        {{30, 60, 12}, {130, 110, 9}, {24, 190, 10}, {138, 220, 13}, {80, 30, 8}, {100, 260, 7}},
        {{132, 50, 10}, {22, 120, 13}, {140, 170, 8}, {34, 240, 9}, {60, 20, 11}, {120, 280, 10}}};
    // variant % 2 picks the set, so a variant of 2 draws the same as 0.
    for (const auto& s : spots[variant % 2]) {
        // Four-point stars with an inner radius of 0.35 of the outer, each with a white centre
        // 0.22 of it.
        p.Star(s[0], s[1], s[2], s[2] * 0.35, 4, P::yellow);
        p.Disc(s[0], s[1], s[2] * 0.22, P::white);
    }
}

// Paints back to front: flame, fins and nozzle, hull, nose, window, then the crack or repair
// plate, then the booster, each part covering the joins of the ones before it. The looks differ
// only through the flags and switches below.
void DrawRocket(const Pen& p, RocketLook look) {
    const bool ouch = look == RocketLook::Ouch1 || look == RocketLook::Ouch2;
    // Ouch1 jolts the rocket 5 design units left and Ouch2 5 units right; every other look has no
    // shift.
    const double shift = look == RocketLook::Ouch1 ? -5 : (look == RocketLook::Ouch2 ? 5 : 0);
    // q keeps p's y origin and scale but moves the x origin to p.X(shift), so the jolt scales with
    // the rocket: at scale 0.6, Ouch1 moves it 3 pixels left.
    Pen q(p.c, p.X(shift), p.oy, p.s);
    // In the ouch looks tint mixes each colour it is given with red at 0.45. Colours that do not
    // pass through tint, such as the crack's ink, stay unchanged.
    auto tint = [ouch](Rgb c) { return ouch ? Mix(c, P::red, 0.45) : c; };
    const Rgb hull = tint(P::white), hullShade = tint(P::silver), nose = tint(P::red), fin = tint(Mix(P::red, P::orange, 0.3));
    // The looks after the booster is patched; they get the lit window and the working booster.
    const bool ready = look == RocketLook::Ready || look == RocketLook::ReadyGlow || look == RocketLook::Flying;

    // The flame is drawn first so that the nozzle covers its top edge at y 260. Flying's flame
    // reaches 44 units below that and ReadyGlow's 26, with an inner yellow flame 0.7 as long.
    if (look == RocketLook::ReadyGlow || look == RocketLook::Flying) {
        double len = look == RocketLook::Flying ? 44 : 26;
        q.Poly({{56, 260}, {104, 260}, {80, 260 + len}}, P::orange);
        q.Poly({{66, 260}, {94, 260}, {80, 260 + len * 0.7}}, P::yellow);
    }
    // Fins and nozzle.
    q.Poly({{48, 176}, {12, 250}, {16, 256}, {48, 238}}, fin);
    q.Poly({{112, 176}, {148, 250}, {144, 256}, {112, 238}}, fin);
    q.Poly({{58, 234}, {102, 234}, {112, 262}, {48, 262}}, tint(P::steel));
    q.Rect(52, 256, 56, 6, tint(Mix(P::steel, P::ink, 0.4)));
    // Body.
    q.Round(44, 64, 72, 176, 16, hullShade);
    q.Round(48, 64, 60, 172, 14, hull);
    q.Rect(48, 148, 64, 10, tint(P::orange));
    // Nose cone.
    q.Poly({{80, 4}, {94, 18}, {106, 40}, {114, 70}, {46, 70}, {54, 40}, {66, 18}}, nose);
    q.Poly({{80, 4}, {88, 14}, {94, 30}, {84, 30}}, tint(Mix(P::red, P::white, 0.35)));
    // Window.
    q.Disc(80, 112, 21, tint(P::steel));
    // The ready looks light the window with an untinted teal-yellow mix. No look is both ready and
    // ouch, so this colour skips tint.
    q.Disc(80, 112, 16, ready ? Mix(P::teal, P::yellow, 0.35) : tint(P::teal));
    q.Disc(74, 106, 4, P::white);

    // The hull's crack and its repairs.
    switch (look) {
        // The broken and ouch looks show the whole crack and a loose plate beside it; BrokenSpark
        // adds a spark on the crack.
        case RocketLook::Broken:
        case RocketLook::BrokenSpark:
        case RocketLook::Ouch1:
        case RocketLook::Ouch2:
            q.Line(52, 172, 64, 186, 3.5, P::ink);
            q.Line(64, 186, 57, 198, 3.5, P::ink);
            q.Line(57, 198, 74, 210, 3.5, P::ink);
            q.Line(74, 210, 68, 224, 3.5, P::ink);
            q.Poly({{86, 180}, {108, 176}, {110, 200}, {90, 206}}, tint(Mix(P::steel, P::silver, 0.5)));
            q.Disc(90, 184, 2, P::ink);
            if (look == RocketLook::BrokenSpark) {
                q.Star(64, 188, 11, 4, 4, P::yellow);
                q.Disc(64, 188, 2.5, P::white);
            }
            break;
        // The half-mended looks keep the crack's two lower segments and put a small plate over its
        // upper part; HalfGlint adds a glint on the plate.
        case RocketLook::Half:
        case RocketLook::HalfGlint:
            q.Line(57, 198, 74, 210, 3.5, P::ink);
            q.Line(74, 210, 68, 224, 3.5, P::ink);
            q.Round(50, 168, 32, 28, 5, P::silver);
            q.Round(52, 170, 28, 24, 4, Mix(P::silver, P::white, 0.5));
            for (double bx : {56.0, 76.0}) q.Disc(bx, 182, 2.5, P::steel);
            if (look == RocketLook::HalfGlint) q.Star(76, 172, 8, 2.5, 4, P::white);
            break;
        // HullFixed, HullFixedPuff and the ready looks: one plate covering the whole crack from y
        // 168 to 226, held by four bolts.
        default:
            q.Round(50, 168, 36, 58, 6, P::silver);
            q.Round(52, 170, 32, 54, 5, Mix(P::silver, P::white, 0.5));
            for (double by : {176.0, 218.0})
                for (double bx : {57.0, 79.0}) q.Disc(bx, by, 2.5, P::steel);
            break;
    }

    // The booster at the tail: broken until the Bobbler game patches it.
    if (!ready) {
        q.Oval(80, 246, 20, 11, tint(P::rust));
        q.Oval(80, 246, 10, 5, P::ink);
        q.Line(62, 238, 70, 252, 2.5, P::ink);
        q.Line(96, 240, 90, 254, 2.5, P::ink);
        // HullFixedPuff and BrokenSpark push the smoke puffs outward by multiples of 8. The first
        // puff moves from (66, 276) to (63.6, 280).
        double puff = look == RocketLook::HullFixedPuff || look == RocketLook::BrokenSpark ? 8 : 0;
        q.Disc(66 - puff * 0.3, 276 + puff * 0.5, 11, Mix(P::steel, P::ink, 0.2));
        q.Disc(86 + puff * 0.4, 284 + puff * 0.3, 9, Mix(P::steel, P::ink, 0.35));
        q.Disc(100, 270 - puff * 0.2, 7, Mix(P::steel, P::silver, 0.3));
    } else {
        q.Round(66, 238, 28, 18, 4, P::orange);
        for (double bx : {71.0, 89.0}) q.Disc(bx, 247, 2, P::ink);
    }
    // Red bars with a square beneath them at x 18 and 136. They are drawn with q, so they jolt
    // along with the rocket.
    if (ouch) {
        q.Rect(18, 40, 7, 30, P::red);
        q.Rect(18, 76, 7, 7, P::red);
        q.Rect(136, 40, 7, 30, P::red);
        q.Rect(136, 76, 7, 7, P::red);
    }
}

// ---------------------------------------------------------------- tools and cursors

void DrawTool(const Pen& p, const std::string& tool) {
    // Each tool is drawn around the pen's origin. A name with no branch below draws nothing.
    const Rgb wood{196, 120, 60};
    if (tool == "hand") {
        p.Oval(2, 10, 17, 16, P::amber);
        // Four fingers at x -14, -5.5, 3 and 11.5, the outer two starting 6 units lower.
        for (int k = 0; k < 4; ++k) p.Round(-14 + k * 8.5, -24 + (k == 0 || k == 3 ? 6 : 0), 8, 26, 4, P::amber);
        p.Poly({{-18, 6}, {-30, -6}, {-26, -10}, {-12, 0}}, P::amber);
        p.Line(-10, 16, 12, 16, 1.5, Mix(P::amber, P::rust, 0.5));
    } else if (tool == "hammer") {
        p.Line(-18, 24, 10, -6, 7, wood);
        p.Poly({{-4, -26}, {22, -2}, {14, 6}, {-12, -18}}, P::silver);
        p.Poly({{18, -6}, {28, 4}, {22, 10}, {12, 0}}, P::steel);
    } else if (tool == "screwdriver") {
        p.Line(-2, 0, 24, -26, 4, P::silver);
        p.Line(24, -26, 28, -30, 2.5, P::steel);
        p.Line(-22, 22, -4, 4, 12, P::red);
        p.Line(-20, 14, -10, 4, 3, Mix(P::red, P::white, 0.4));
    } else if (tool == "drill") {
        p.Round(-26, -16, 40, 20, 8, P::orange);
        p.Poly({{-14, 2}, {0, 2}, {-4, 26}, {-18, 26}}, Mix(P::orange, P::ink, 0.25));
        p.Rect(14, -10, 8, 8, P::steel);
        p.Line(22, -6, 32, -6, 3, P::silver);
        p.Disc(-16, -6, 3, P::yellow);
    } else if (tool == "magnet") {
        // A U-shaped band below the origin, two red legs rising to y -24, and silver pole ends
        // above them.
        p.Arc(0, 0, 24, 11, 0, kPi, P::red);
        p.Rect(-24, -24, 11, 24, P::red);
        p.Rect(13, -24, 11, 24, P::red);
        p.Rect(-24, -30, 11, 8, P::silver);
        p.Rect(13, -30, 11, 8, P::silver);
    } else if (tool == "brush") {
        p.Line(-22, 24, 2, 0, 6, wood);
        p.Poly({{0, -4}, {6, 2}, {12, -4}, {6, -10}}, P::silver);
        p.Poly({{6, -10}, {12, -4}, {28, -22}, {22, -28}}, P::teal);
        p.Disc(26, -26, 4, P::teal);
    } else if (tool == "tape") {
        p.Poly({{-2, 22}, {30, 22}, {30, 30}, {-2, 30}}, Mix(P::amber, P::white, 0.45));
        p.Disc(-2, 0, 24, Mix(P::amber, P::white, 0.45));
        p.Ring(-2, 0, 24, 3, Mix(P::amber, P::rust, 0.4));
        p.Disc(-2, 0, 11, Rgb{120, 84, 60});
        p.Ring(-2, 0, 11, 3, P::silver);
    } else if (tool == "flashlight") {
        p.Poly({{8, -8}, {30, -22}, {30, 22}, {8, 8}}, Mix(P::yellow, P::white, 0.4));
        p.Round(-28, -7, 28, 14, 5, P::indigo);
        p.Poly({{0, -7}, {10, -12}, {10, 12}, {0, 7}}, P::silver);
        p.Disc(-14, 0, 3, P::amber);
    } else if (tool == "wrench") {
        p.Line(-20, 20, 12, -12, 9, P::silver);
        // The band runs from -0.2 to 4.4 radians, leaving a gap of about 1.68 radians that forms
        // the wrench's open jaw.
        p.Arc(16, -16, 14, 8, -0.2, 4.4, P::silver);
        p.Disc(-20, 20, 7, P::silver);
        p.Disc(-20, 20, 3, Mix(P::silver, P::ink, 0.5));
        p.Line(-12, 10, 6, -8, 2, P::white);
    } else if (tool == "sponge") {
        p.Round(-26, -16, 52, 34, 8, P::yellow);
        p.Round(-26, -16, 52, 8, 4, P::green);
        // Six pores in two rows of three: column k % 3 at x -16, -2 and 12, and row k / 3 at y 2
        // and 11.
        for (int k = 0; k < 6; ++k) p.Disc(-16 + (k % 3) * 14, 2 + (k / 3) * 9, 2.5, Mix(P::yellow, P::rust, 0.45));
    }
}

void DrawPointerTip(const Pen& p) {
    // A larger ink arrow with the white one inset over it, which leaves a dark outline. The point
    // sits at (-1, -1), just off the origin.
    p.Poly({{-1, -1}, {13, 9}, {7, 10}, {11, 18}, {7, 20}, {3, 12}, {-1, 16}}, P::ink);
    p.Poly({{1, 2}, {10, 9}, {5, 9.5}, {9, 17}, {7, 18}, {3, 10}, {1, 13}}, P::white);
}

// ---------------------------------------------------------------- Bobbler cells

void DrawBlob(const Pen& p, Rgb body, int squash) {
    // Squash 1 makes the blob wider (27 against 24), flatter (22 against 26) and lower (centre 36
    // against 32). The squash value is also added to the pupils' x, so in the squashed frame they
    // look 1 unit further right.
    double rx = squash ? 27 : 24, ry = squash ? 22 : 26, cy = squash ? 36 : 32;
    // Eight darker lumps at 45-degree steps on 0.85 of the radii. They are drawn first, so the
    // body covers their inner parts.
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4;
        p.Disc(32 + std::cos(a) * rx * 0.85, cy + std::sin(a) * ry * 0.85, 8, Mix(body, P::ink, 0.25));
    }
    p.Oval(32, cy, rx, ry, body);
    p.Oval(24, cy - ry * 0.45, 7, 4, Mix(body, P::white, 0.35));
    p.Disc(24, cy - 2, 7, P::white);
    p.Disc(40, cy - 2, 7, P::white);
    p.Disc(25 + squash, cy - 1, 3.5, P::ink);
    p.Disc(41 + squash, cy - 1, 3.5, P::ink);
    p.Oval(32, cy + 11, 7, squash ? 2 : 4, P::ink);
}

void DrawPatch(const Pen& p) {
    p.Round(8, 10, 48, 44, 8, P::steel);
    p.Round(11, 13, 42, 38, 7, P::silver);
    for (double bx : {17.0, 47.0})
        for (double by : {19.0, 45.0}) p.Disc(bx, by, 3, P::steel);
    p.Star(32, 32, 10, 4, 5, P::yellow);
}

void DrawBolt(const Pen& p) {
    std::vector<Point> hex;
    // Six corners at 60-degree steps, radius 24 around (32, 32). The smaller second hexagon is
    // raised 2 units, so more of the darker rim shows along the bottom.
    for (int k = 0; k < 6; ++k) hex.push_back({32 + 24 * std::cos(k * kPi / 3), 32 + 24 * std::sin(k * kPi / 3)});
    p.Poly(hex, Mix(P::silver, P::steel, 0.4));
    hex.clear();
    for (int k = 0; k < 6; ++k) hex.push_back({32 + 19 * std::cos(k * kPi / 3), 30 + 19 * std::sin(k * kPi / 3)});
    p.Poly(hex, Mix(P::silver, P::white, 0.5));
    p.Disc(32, 31, 8, P::silver);
    p.Star(46, 16, 9, 3, 4, P::white);
}

// ---------------------------------------------------------------- scenery

void DrawSpace(Canvas& c, uint32_t seed) {
    // The star count scales with the area, one per 900 pixels: 533 on an 800 x 600 canvas.
    c.VerticalGradient(0, 0, c.Width(), c.Height(), P::night, Mix(P::deep, P::violet, 0.35));
    c.Starfield(0, 0, c.Width(), c.Height(), c.Width() * c.Height() / 900, seed);
}

// Lays out a fixed 800 x 600 room whatever the canvas size: the wall from y 0 to 470, the floor
// below it, and the optional window band from 24 to 174.
void DrawStationRoom(Canvas& c, Rgb wall, Rgb floor, uint32_t seed, bool windowBand) {
    // Wall panels.
    c.VerticalGradient(0, 0, 800, 470, Mix(wall, P::white, 0.12), Mix(wall, P::ink, 0.25));
    for (int x = 0; x < 800; x += 100) c.FillRect(x, 0, 3, 470, Mix(wall, P::ink, 0.35));
    // The window band onto space.
    if (windowBand) {
        c.FillRect(0, 24, 800, 150, P::steel);
        c.VerticalGradient(0, 30, 800, 138, P::night, P::deep);
        c.Starfield(0, 30, 800, 138, 160, seed);
        // The planet's x follows the seed, 640 + (seed % 5) × 20: seed 24 puts it at 720 and seed
        // 3 at 700.
        c.Disc(640 + int(seed % 5) * 20, 96, 34, Mix(P::orange, P::red, 0.3));
        c.Ellipse(640 + int(seed % 5) * 20, 96, 52, 8, Mix(P::amber, P::white, 0.3));
        c.Disc(640 + int(seed % 5) * 20, 92, 30, Mix(P::orange, P::amber, 0.5));
        // Window bars every 160 pixels from 0 to 800 inclusive; the first and last bars are half
        // off the edge.
        for (int x = 0; x <= 800; x += 160) c.FillRect(x - 4, 24, 8, 150, P::steel);
        c.FillRect(0, 170, 800, 6, Mix(P::steel, P::ink, 0.4));
    }
    // Rivets along the wall.
    for (int x = 20; x < 800; x += 50) c.Disc(x, 190, 3, Mix(wall, P::white, 0.3));
    // Floor.
    c.VerticalGradient(0, 470, 800, 130, floor, Mix(floor, P::ink, 0.5));
    c.FillRect(0, 470, 800, 5, P::amber);
    // Stripes start at x -40 through 800 and slant 60 pixels left, so both edges of the floor are
    // covered.
    for (int x = -40; x < 840; x += 80) c.Line(x, 475, x - 60, 600, 2, Mix(floor, P::white, 0.12));
}
