// The mission deck: the screen reached from the elevator that leads to the station's missions
// (the arcade games, the parts bay, the paint shop, the fuel lab and the star map), and the
// elevator's button to it.
#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

// One entry per card on the deck; icon draws its picture centred on (cx, cy), which CardSheet sets
// to the middle of the card's round window.
struct Mission {
    const char* card;    // the card object's name on the deck
    const char* label;   // the card's lettering
    Rgb colour;
    void (*icon)(Canvas&, int cx, int cy);
};

void RocksIcon(Canvas& c, int cx, int cy) {
    c.Disc(cx - 12, cy + 4, 11, Mix(P::rust, P::steel, 0.5));
    c.Disc(cx + 10, cy - 6, 8, Mix(P::rust, P::steel, 0.3));
    c.RoundRect(cx - 18, cy + 16, 36, 6, 3, P::yellow);
}

void MeteorIcon(Canvas& c, int cx, int cy) {
    c.Polygon({{cx - 22.0, cy - 16.0}, {cx + 4.0, cy - 4.0}, {cx - 4.0, cy + 4.0}}, P::orange);
    c.Disc(cx + 4, cy + 2, 9, Mix(P::rust, P::steel, 0.4));
    c.Polygon({{cx - 8.0, cy + 24.0}, {cx + 8.0, cy + 24.0}, {double(cx), cy + 12.0}}, P::silver);
}

void PartsIcon(Canvas& c, int cx, int cy) { DrawTool(Pen(c, cx, cy, 0.55), "screwdriver"); }

void PaintIcon(Canvas& c, int cx, int cy) { DrawTool(Pen(c, cx, cy, 0.55), "brush"); }

void FuelIcon(Canvas& c, int cx, int cy) {
    c.RoundRect(cx - 12, cy - 20, 24, 36, 6, P::green);
    c.FillRect(cx - 22, cy + 8, 44, 6, P::silver);
    c.Disc(cx, cy - 2, 5, P::yellow);
}

void StarIcon(Canvas& c, int cx, int cy) {
    c.Disc(cx - 6, cy + 4, 12, P::teal);
    c.Star(cx + 14, cy - 12, 9, 3.5, 5, P::yellow);
}

// The table's order is the order in which the card jobs are added; card becomes the file name
// under missiondeck/cards.
const Mission kMissions[] = {
    {"rockbeltcard", "ROCK BELT", Mix(P::rust, P::violet, 0.3), RocksIcon},
    {"meteorcard", "METEORS", Mix(P::red, P::deep, 0.3), MeteorIcon},
    {"partscard", "PARTS BAY", Mix(P::teal, P::deep, 0.25), PartsIcon},
    {"paintcard", "PAINT SHOP", Mix(P::violet, P::red, 0.25), PaintIcon},
    {"fuelcard", "FUEL LAB", Mix(P::green, P::deep, 0.35), FuelIcon},
    {"starcard", "STAR MAP", Mix(P::indigo, P::teal, 0.25), StarIcon},
};

// Two 200 x 110 frames side by side: the card, and the card lit for its shine.
Canvas CardSheet(const Mission& m) {
    // Frame i starts at ox = i * 200; frame 1 uses the card colour mixed toward white for its lit
    // state.
    Canvas c(400, 110);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 200;
        c.Button(ox, 0, 200, 110, i ? Mix(m.colour, P::white, 0.3) : m.colour, 18);
        c.Disc(ox + 44, 55, 34, P::steel);
        // The night disc, 4 pixels smaller than the steel one, leaves a steel rim around the icon
        // window.
        c.Disc(ox + 44, 55, 30, P::night);
        m.icon(c, ox + 44, 55);
        // The label is centred at x 136, in the space right of the window, which ends at x 78.
        c.Text(m.label, ox + 136, 40, 18, P::white, Align::Centre, 2);
    }
    return c;
}

Canvas DeckButton() {
    Canvas c(680, 80);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 340;
        // Two 340-wide frames, orange then amber, following the same plain-then-lit layout as the
        // cards.
        c.Button(ox, 0, 340, 80, i ? P::amber : P::orange, 18);
        c.Star(ox + 40, 40, 20, 8, 5, P::yellow);
        c.Text("MISSION DECK", ox + 190, 22, 28, P::white, Align::Centre, 2);
    }
    return c;
}

Canvas DeckBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::deep, P::violet, 0.4), P::steel, 17);
    c.RoundRect(20, 115, 670, 280, 16, Mix(P::deep, P::ink, 0.5));
    // The height evaluates to 70, above the panel, which starts at 115.
    c.Text("MISSION DECK", 360, 190 - 120, 30, P::amber, Align::Centre, 2);
    return c;
}

void AddMissionDeckPictures(std::vector<PictureJob>& jobs) {
    const std::string S = "Info/screens/";
    jobs.push_back({S + "missiondeck/background.bmp", DeckBackground});
    jobs.push_back({S + "elevator/deckbutton/deckbutton.bmp", DeckButton});
    for (const Mission& m : kMissions)
        jobs.push_back({S + "missiondeck/cards/" + m.card + ".bmp", [&m] { return CardSheet(m); }});
}

// The second slot, which the fuel lab fills with its sound adder, is left empty because the deck
// has no sounds.
DemoAssetSection section{AddMissionDeckPictures, nullptr};

}  // namespace
