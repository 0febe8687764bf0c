// The two arcade missions of the mission deck: the rock belt (the Breaker: a paddle keeps a
// ball knocking rocks out of the station's path) and the meteor watch (the Shooter: the
// station's guard ship shoots down a formation of meteors). Each has a mission room with a
// console that starts the game, and the game's own screen with its pieces.
#include <cmath>
#include <random>

#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

// A lumpy rock about w x h, centred; lighter on the upper left.
void Rock(Canvas& c, double cx, double cy, double w, double h, Rgb body, uint32_t seed) {
    // The generator is seeded per call, so the same seed always gives the same outline, and each
    // frame of a sheet gets the same rock.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(0.82, 1.0);
    std::vector<Point> outline;
    // Eleven points round an ellipse, each pulled in to between 82% and 100% of the radius, give
    // the lumpy edge.
    for (int k = 0; k < 11; ++k) {
        double a = k * 2 * M_PI / 11, r = jitter(rng);
        outline.push_back({cx + std::cos(a) * w / 2 * r, cy + std::sin(a) * h / 2 * r});
    }
    // The darker full-size outline goes down first; the smaller body drawn over it leaves this rim
    // showing mostly on the lower right.
    c.Polygon(outline, Mix(body, P::ink, 0.35));
    // Each point shrinks towards the centre (84% across, 80% down) and shifts up-left by 4% of w
    // and 5% of h. For w = 40, a point 20 right of centre moves to 16.8 − 1.6 = 15.2.
    for (auto& p : outline) p = {cx + (p.x - cx) * 0.84 - w * 0.04, cy + (p.y - cy) * 0.8 - h * 0.05};
    c.Polygon(outline, body);
    // Two darker discs over the body serve as craters, placed relative to the rock's size.
    c.Disc(cx - w * 0.18, cy - h * 0.12, h * 0.12, Mix(body, P::ink, 0.3));
    c.Disc(cx + w * 0.16, cy + h * 0.08, h * 0.09, Mix(body, P::ink, 0.25));
}

// Phase 0 gives an orange crack; phase 1 gives a yellow one with a white six-point flash at its
// centre.
void Crack(Canvas& c, double cx, double cy, double size, int phase) {
    Rgb glow = phase ? P::yellow : P::orange;
    c.Line(cx - size * 0.4, cy - size * 0.3, cx, cy, 2.5, glow);
    c.Line(cx, cy, cx + size * 0.35, cy - size * 0.25, 2.5, glow);
    c.Line(cx, cy, cx + size * 0.1, cy + size * 0.4, 2.5, glow);
    if (phase) c.Star(cx, cy, size * 0.28, size * 0.1, 6, P::white);
}

// A console of three 300 x 170 frames: ready (two blinks) and done.
Canvas Console(const std::string& title, void (*icon)(Canvas&, int, int)) {
    // The frames sit side by side at x = 0, 300 and 600.
    Canvas c(900, 170);
    for (int i = 0; i < 3; ++i) {
        int ox = i * 300;
        c.RoundRect(ox, 0, 300, 170, 20, P::steel);
        c.RoundRect(ox + 8, 8, 284, 154, 16, P::night);
        c.Text(title, ox + 150, 16, 22, P::amber, Align::Centre, 2);
        // The icon is drawn at the same spot in every frame, left of the button.
        icon(c, ox + 70, 92);
        if (i < 2) {
            // Frame 1's button is lightened 35% towards white, so switching between frames 0 and 1
            // makes it blink.
            c.Button(ox + 140, 74, 130, 54, i ? Mix(P::green, P::white, 0.35) : P::green, 16);
            c.Text("PLAY", ox + 205, 84, 26, P::white, Align::Centre, 2);
        } else {
            c.Star(ox + 205, 100, 34, 14, 5, P::yellow);
            c.Text("DONE!", ox + 205, 132, 20, P::green, Align::Centre, 2);
        }
    }
    return c;
}

void RockIcon(Canvas& c, int cx, int cy) {
    Rock(c, cx - 14, cy - 6, 40, 30, P::rust, 3);
    Rock(c, cx + 18, cy + 14, 30, 22, Mix(P::rust, P::steel, 0.5), 4);
}

void MeteorIcon(Canvas& c, int cx, int cy) {
    c.Polygon({{cx - 40.0, cy - 34.0}, {cx + 4.0, cy - 8.0}, {cx - 10.0, cy + 6.0}}, P::orange);
    Rock(c, cx + 4, cy + 4, 40, 36, Mix(P::rust, P::steel, 0.4), 9);
}

// A mission room: the station's wall, a big window on space with the mission's danger in it.
Canvas MissionRoom(const char* title, uint32_t seed, bool meteors) {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::indigo, P::steel, 0.3), P::steel, seed);
    // The danger is drawn on its own 560 x 150 canvas and pasted in later, so rocks near its edges
    // are clipped to the window.
    Canvas view(560, 150);
    DrawSpace(view, seed + 1);
    for (int k = 0; k < 9; ++k) {
        // Odd rocks shift 14 right and heights cycle through k*37 mod 60. For k = 3: x = 40 + 180
        // + 14 = 234, y = 50 + 111 % 60 = 101.
        double x = 40 + k * 60 + (k % 2) * 14, y = 50 + (k * 37 % 60);
        if (meteors) {
            // The trail runs in from the upper left and is drawn before the rock, so the rock
            // covers its head.
            view.Line(x - 30, y - 26, x, y, 5, Mix(P::orange, P::yellow, 0.4));
            Rock(view, x, y, 26, 22, Mix(P::rust, P::steel, 0.4), seed + k);
        } else {
            // Sizes cycle with k % 3 through 34 x 24, 28 x 20 and 22 x 16, and colours alternate
            // between plain rust and rust mixed with steel.
            Rock(view, x, y, 34 - k % 3 * 6, 24 - k % 3 * 4, k % 2 ? P::rust : Mix(P::rust, P::steel, 0.5), seed + k);
        }
    }
    // The silver frame is 8 pixels larger than the view on each side (112 + 8 = 120, 560 + 16 =
    // 576), so pasting at (120, 70) leaves an even border.
    c.RoundRect(112, 62, 576, 166, 18, P::silver);
    c.Paste(view, 0, 0, 560, 150, 120, 70);
    c.Text(title, 400, 20, 32, P::amber, Align::Centre, 2);
    return c;
}

Canvas PlayPanel(const char* title, const char* line1, const char* line2, void (*icon)(Canvas&, int, int)) {
    Canvas c(400, 220);
    c.RoundRect(0, 0, 400, 220, 22, P::amber);
    c.RoundRect(5, 5, 390, 210, 18, P::deep);
    c.Text(title, 200, 14, 28, P::yellow, Align::Centre, 2);
    icon(c, 70, 100);
    c.Text(line1, 140, 70, 22, P::white, Align::Left);
    c.Text(line2, 140, 108, 22, P::white, Align::Left);
    c.Button(120, 162, 160, 50, P::green, 16);
    c.Text("PLAY", 200, 170, 28, P::white, Align::Centre, 2);
    return c;
}

Canvas ReplayPanel() {
    Canvas c(300, 140);
    c.RoundRect(0, 0, 300, 140, 20, P::amber);
    c.RoundRect(5, 5, 290, 130, 16, P::deep);
    c.Text("Ball lost!", 150, 14, 26, P::yellow, Align::Centre, 2);
    c.Button(70, 70, 160, 50, P::green, 16);
    c.Text("GO ON", 150, 78, 26, P::white, Align::Centre, 2);
    return c;
}

// The rock belt's space: the belt's haze at the top, the station's hull at the bottom.
Canvas BeltSpace() {
    Canvas c(800, 600);
    DrawSpace(c, 31);
    // Only pixels where (7x + 13y) is a multiple of 97 are tinted. On row 0 that is x = 0, 97, 194
    // and so on, so about one pixel in 97 in the top 360 rows.
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 800; x += 1)
            if ((x * 7 + y * 13) % 97 == 0) c.Blend(x, y, P::rust, 0.5);
    // The hull is the bottom 10 rows, with 20-pixel amber marks every 40 pixels.
    c.FillRect(0, 590, 800, 10, Mix(P::steel, P::ink, 0.4));
    for (int x = 10; x < 800; x += 40) c.FillRect(x, 592, 20, 6, P::amber);
    return c;
}

// Three 44 x 30 frames: the rock, then two of it cracking.
Canvas RockSheet(Rgb body, uint32_t seed) {
    Canvas c(132, 30);
    for (int i = 0; i < 3; ++i) {
        // All three frames share the seed, so the cracks in frames 1 and 2 sit on the identical
        // rock.
        Rock(c, i * 44 + 22, 15, 42, 28, body, seed);
        // Frame i ≥ 1 gets crack phase i − 1: frame 1 is orange, frame 2 is yellow with its flash.
        if (i) Crack(c, i * 44 + 22, 15, 24, i - 1);
    }
    return c;
}

Canvas BallSheet() {
    Canvas c(32, 16);
    for (int i = 0; i < 2; ++i) {
        c.Disc(i * 16 + 8, 8, 7.5, P::silver);
        c.Disc(i * 16 + 6, 6, 3, P::white);
        // The teal stroke runs one way in frame 0 and the other way in frame 1, so alternating the
        // frames makes the ball look as if it spins.
        c.Line(i * 16 + 3, i ? 12 : 4, i * 16 + 13, i ? 4 : 12, 1.5, P::teal);
    }
    return c;
}

Canvas PaddleSheet() {
    Canvas c(240, 18);
    for (int i = 0; i < 2; ++i) {
        c.RoundRect(i * 120, 0, 120, 18, 9, P::teal);
        // The only difference between the two frames is this highlight, pale teal in frame 0 and
        // white in frame 1.
        c.RoundRect(i * 120 + 4, 3, 112, 6, 3, i ? P::white : Mix(P::teal, P::white, 0.5));
        c.FillRect(i * 120 + 10, 13, 100, 3, P::yellow);
    }
    return c;
}

// The meteor watch's space: the station's solar wings at the bottom corners.
Canvas WatchSpace() {
    Canvas c(800, 600);
    DrawSpace(c, 41);
    // The soft glow goes first so the solid disc at the same centre sits on top of it.
    c.Glow(680, 90, 60, Mix(P::orange, P::yellow, 0.5), 0.5);
    c.Disc(680, 90, 22, Mix(P::orange, P::yellow, 0.6));
    c.FillRect(0, 585, 800, 15, Mix(P::steel, P::ink, 0.3));
    for (int x = 0; x < 800; x += 64) c.FillRect(x + 4, 588, 56, 9, Mix(P::indigo, P::teal, 0.4));
    return c;
}

// Four 52 x 44 frames: tumbling (two), bursting (two).
Canvas MeteorSheet(Rgb body, uint32_t seed) {
    Canvas c(208, 44);
    for (int i = 0; i < 4; ++i) {
        // Centres sit 2 pixels right of each 52-pixel cell's middle, which leaves room on the left
        // for the trail. The bursts draw at cx − 2, back in the middle.
        double cx = i * 52 + 28, cy = 24;
        if (i < 2) {
            c.Line(cx - 22, cy - 20, cx - 6, cy - 6, 6, Mix(P::orange, P::yellow, 0.3 + 0.3 * i));
            // The rock changes from 38 x 34 to 36 x 36 between the two tumbling frames, so it
            // seems to turn.
            Rock(c, cx, cy, 38 - i * 2, 34 + i * 2, body, seed);
        } else {
            // The bursts shrink from 22 to 18 outer radius, and their turn goes from 0.6 to 0.9
            // radians, so the second burst is smaller and rotated.
            c.Star(cx - 2, cy - 2, 22 - (i - 2) * 4, 8, 8, i == 2 ? P::orange : P::yellow, i * 0.3);
            c.Disc(cx - 2, cy - 2, 7, P::white);
        }
    }
    return c;
}

// Two 64 x 40 frames of the guard ship, its engine flickering.
Canvas ShipSheet() {
    Canvas c(128, 40);
    for (int i = 0; i < 2; ++i) {
        double ox = i * 64;
        c.Polygon({{ox + 32, 2}, {ox + 62, 32}, {ox + 2, 32}}, P::silver);
        c.Polygon({{ox + 32, 8}, {ox + 44, 26}, {ox + 20, 26}}, P::teal);
        c.FillRect(int(ox) + 6, 30, 52, 4, P::red);
        // The flame's tip reaches y = 38 in frame 0 and y = 40 in frame 1, which gives the
        // flicker.
        c.Polygon({{ox + 24, 34}, {ox + 40, 34}, {ox + 32, i ? 40.0 : 38.0}}, i ? P::yellow : P::orange);
    }
    return c;
}

// Three 8 x 18 frames: the ship's laser, then a fireball (a meteor's shot, or a shot that hit).
Canvas ShotSheet() {
    Canvas c(24, 18);
    // Frame 0 (x 0 to 7) is the laser: a yellow bar with a white core.
    c.RoundRect(2, 0, 4, 18, 2, P::yellow);
    c.FillRect(3, 2, 2, 14, P::white);
    for (int i = 0; i < 2; ++i) {
        // Fireball frames start at x = 8 and x = 16, each a disc with a red flame pointing up to
        // the top edge.
        c.Disc(8 + i * 8 + 4, 12, 4, i ? P::yellow : P::orange);
        c.Polygon({{8.0 + i * 8 + 1, 10}, {8.0 + i * 8 + 7, 10}, {8.0 + i * 8 + 4, 0}}, P::red);
    }
    return c;
}

void AddArcadePictures(std::vector<PictureJob>& jobs) {
    const std::string S = "Info/screens/", R = "Info/rockbeltgame/", M = "Info/meteorwatchgame/";
    jobs.push_back({S + "rockbelt/background.bmp", [] { return MissionRoom("ROCK BELT", 21, false); }});
    jobs.push_back({S + "rockbelt/console/console.bmp", [] { return Console("Clear the rocks", RockIcon); }});
    jobs.push_back({S + "meteorwatch/background.bmp", [] { return MissionRoom("METEOR WATCH", 22, true); }});
    jobs.push_back({S + "meteorwatch/console/console.bmp", [] { return Console("Stop the meteors", MeteorIcon); }});

    jobs.push_back({R + "background.bmp", BeltSpace});
    jobs.push_back({R + "play1/play1.bmp", [] {
        return PlayPanel("Clear the rock belt!", "Move the bar", "Bounce the ball", RockIcon);
    }});
    jobs.push_back({R + "replay/replay.bmp", ReplayPanel});
    const Rgb rocks[5] = {P::rust, Mix(P::rust, P::steel, 0.5), Rgb{130, 100, 80}, Mix(P::rust, P::violet, 0.4), Rgb{150, 120, 60}};
    for (int i = 0; i < 5; ++i) {
        Rgb body = rocks[i];
        // The lambda captures body and i by value, so each job keeps its own colour and seed (50
        // to 54) after the loop moves on.
        jobs.push_back({R + "rock" + std::to_string(i + 1) + ".bmp", [body, i] { return RockSheet(body, 50 + i); }});
    }
    jobs.push_back({R + "ball.bmp", BallSheet});
    jobs.push_back({R + "paddle.bmp", PaddleSheet});

    jobs.push_back({M + "background.bmp", WatchSpace});
    jobs.push_back({M + "play1/play1.bmp", [] {
        return PlayPanel("Stop the meteors!", "Move the ship", "Click to fire", MeteorIcon);
    }});
    const Rgb meteors[3] = {Mix(P::rust, P::steel, 0.4), P::rust, Rgb{120, 110, 100}};
    for (int i = 0; i < 3; ++i) {
        Rgb body = meteors[i];
        // Meteor sheets take seeds 70 to 72, separate from the rock seeds.
        jobs.push_back({M + "meteor" + std::to_string(i + 1) + ".bmp", [body, i] { return MeteorSheet(body, 70 + i); }});
    }
    jobs.push_back({M + "ship.bmp", ShipSheet});
    jobs.push_back({M + "shot.bmp", ShotSheet});
}

void AddArcadeSounds(std::vector<SoundJob>& jobs) {
    const std::string speech = "Info/GlobalReferences/doctor/speech/";
    jobs.push_back(SpokenLine(speech + "rockbeltwon.wma", "Great flying! The rock belt is clear!"));
    jobs.push_back(SpokenLine(speech + "meteorwatchwon.wma", "Hooray! You saved the station from the meteors!"));
}

// Hands this file's picture and sound adders to DemoAssetSection, the only link from here to the
// rest of the tool.
DemoAssetSection section{AddArcadePictures, AddArcadeSounds};

}  // namespace
