// The star map: a room of open space reached from the mission deck's STAR MAP card, with a
// ringed planet that spins when clicked, twinkling stars, a shooting star crossing the sky and a
// wormhole (a swirl of particles with the accelerated renderer, its spiral picture otherwise),
// and what the guide says about the planet and the wormhole.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

// The shooting star's head: a colour nothing else in the room has, so that tests can find it.
constexpr Rgb kShootingStarHead{255, 236, 110};

Canvas StarMapBackground() {
    Canvas c(800, 600);
    DrawSpace(c, 26);
    // A constellation drawn as a chart: a few bright stars joined by thin lines.
    const Point chart[] = {{200, 470}, {250, 430}, {310, 450}, {360, 520}, {250, 540}};
    for (size_t i = 0; i + 1 < std::size(chart); ++i)
        c.Line(chart[i].x, chart[i].y, chart[i + 1].x, chart[i + 1].y, 1.5, Mix(P::teal, P::night, 0.4));
    for (const Point& p : chart) c.Star(p.x, p.y, 6, 2.5, 4, P::silver);
    c.Text("STAR MAP", 400, 16, 30, P::amber, Align::Centre, 2);
    return c;
}

// Four 200 x 160 frames: the planet turning (its bands move) and lit.
Canvas PlanetSheet() {
    Canvas c(800, 160);
    for (int i = 0; i < 4; ++i) {
        const bool lit = i == 3;
        const double cx = i * 200 + 100, cy = 80;
        const Rgb body = lit ? Mix(P::teal, P::white, 0.35) : P::teal;
        // The back of the ring, the planet, then the ring's front half over it.
        c.Ellipse(cx, cy, 96, 22, Mix(P::amber, P::white, lit ? 0.5 : 0.2));
        c.Ellipse(cx, cy, 80, 14, kKey);
        c.Disc(cx, cy, 58, body);
        for (int b = 0; b < 3; ++b) {
            double y = cy - 34 + b * 26 + (i % 3) * 4;
            c.Ellipse(cx, y, 50 - std::abs(y - cy) * 0.4, 5, Mix(body, P::deep, 0.35));
        }
        c.Disc(cx - 22 + (i % 3) * 10, cy - 20, 9, Mix(body, P::white, 0.4));
        for (double x = -96; x <= 96; x += 1) {
            double y = 22 * std::sqrt(std::max(0.0, 1 - x * x / (96.0 * 96.0)));
            if (std::abs(x) > 56) continue;  // the front of the ring crosses the planet only
            c.Line(cx + x, cy + y - 7, cx + x, cy + y, 1, Mix(P::amber, P::white, lit ? 0.5 : 0.2));
        }
        if (lit) c.Glow(cx, cy, 60, P::white, 0.35);
    }
    return c;
}

// Three 48 x 48 frames: the spiral turned two ways, and lit.
Canvas WormholeSheet() {
    Canvas c(144, 48);
    for (int i = 0; i < 3; ++i) {
        const double cx = i * 48 + 24, cy = 24;
        const bool lit = i == 2;
        c.Disc(cx, cy, 23, Mix(P::violet, P::night, 0.5));
        for (int arm = 0; arm < 3; ++arm)
            for (double t = 0; t < 1; t += 0.02) {
                double a = arm * 2.094 + t * 5.0 + i * 0.5;
                double r = 3 + t * 18;
                c.Disc(cx + r * std::cos(a), cy + r * std::sin(a), 1.6 + t, lit ? P::yellow : Mix(P::orange, P::lilac, t));
            }
        c.Disc(cx, cy, 4, lit ? P::white : P::lilac);  // its eye
    }
    return c;
}

// Three 40 x 40 frames: dim, bright, and the flash of a click.
Canvas StarSheet() {
    Canvas c(120, 40);
    c.Star(20, 20, 10, 4, 5, Mix(P::amber, P::night, 0.3));
    c.Star(60, 20, 17, 7, 5, P::yellow);
    c.Star(100, 20, 19, 8, 5, P::white);
    c.Glow(100, 20, 12, P::yellow, 0.5);
    return c;
}

// Two 96 x 24 frames: the head at the right, the tail flickering behind it.
Canvas ShootingStarSheet() {
    Canvas c(192, 24);
    for (int i = 0; i < 2; ++i) {
        const double ox = i * 96;
        const double tail = i ? 10 : 2;
        c.Polygon({{ox + tail, 12.0}, {ox + 80, 5.0}, {ox + 80, 19.0}}, Mix(P::amber, P::night, 0.45));
        c.Polygon({{ox + tail + 30, 12.0}, {ox + 80, 8.0}, {ox + 80, 16.0}}, P::amber);
        c.Disc(ox + 82, 12, 10, P::yellow);
        c.Disc(ox + 82, 12, 6, kShootingStarHead);
    }
    return c;
}

void AddSpacePictures(std::vector<PictureJob>& jobs) {
    const std::string S = "Info/screens/starmap/";
    jobs.push_back({S + "background.bmp", StarMapBackground});
    jobs.push_back({S + "planet/planet.bmp", PlanetSheet});
    jobs.push_back({S + "wormhole/wormhole.bmp", WormholeSheet});
    jobs.push_back({S + "stars/star.bmp", StarSheet});
    jobs.push_back({S + "shootingstar/shootingstar.bmp", ShootingStarSheet});
}

void AddSpaceSounds(std::vector<SoundJob>& jobs) {
    const std::string speech = "Info/GlobalReferences/doctor/speech/";
    jobs.push_back(SpokenLine(speech + "starplanet.wma", "That planet has a ring of ice and rock. Watch it spin!"));
    jobs.push_back(SpokenLine(speech + "starwormhole.wma", "A wormhole! It is a secret shortcut through space."));
}

DemoAssetSection section{AddSpacePictures, AddSpaceSounds};

}  // namespace
