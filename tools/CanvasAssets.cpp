// The paint shop: the painting screen where the child colours in the rocket's hull. Its
// background with the paper and the menu panels, the rocket outline to colour in, the icons of
// the pen, stamp and colour menus, the buttons under the painting, and what every canvas shares:
// the pen and stamp pictures, the border and the blank canvas.
#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

// Path prefixes for every job below, relative to the app folder: S for this screen's own files,
// and G for the shared GlobalReferences folder.
const std::string S = "Info/screens/paintshop/";
const std::string G = "Info/GlobalReferences/";

// The menus' columns and the slots of their three shown items (as the scroll menu lays them out).
const int kMenuX[] = {528, 620, 712};
// Tops of the three visible slots, 85 pixels apart. Background frames each slot from 3 pixels
// above and to the left, so an 80 x 80 item at (kMenuX, kSlotY) leaves a 3-pixel rim inside its
// 86-pixel frame.
const int kSlotY[] = {104, 189, 274};

// Paints the 800 x 600 screen back to front: the station room, a steel frame, white paper 512 x
// 512 at (8, 8) for the painting, the dark menu panel on the right with its three labelled columns
// of slot frames, then the strip under the painting. Each call covers whatever it overlaps, so the
// paper must come after the frame.
Canvas Background() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::violet, P::steel, 0.35), P::steel, 24);
    c.RoundRect(2, 2, 524, 524, 8, P::steel);
    c.FillRect(8, 8, 512, 512, P::white);  // the paper under the painting's see-through parts
    c.RoundRect(522, 2, 276, 444, 12, Mix(P::deep, P::ink, 0.5));
    const char* labels[] = {"PENS", "STAMPS", "COLOURS"};
    for (int m = 0; m < 3; ++m) {
        // Labels sit over the middle of each 80-wide column; PENS, for example, is centred at 528
        // + 40 = 568.
        c.Text(labels[m], kMenuX[m] + 40, 48, 14, P::amber, Align::Centre, 1);
        for (int y : kSlotY) c.RoundRect(kMenuX[m] - 3, y - 3, 86, 86, 12, Mix(P::deep, P::steel, 0.3));
    }
    c.RoundRect(2, 528, 524, 70, 12, Mix(P::deep, P::ink, 0.5));
    c.Text("PAINT SHOP", 705, 462, 24, P::amber, Align::Centre, 2);
    return c;
}

// The rocket to colour in: white panels between thick ink lines, so each panel fills alone.
Canvas RocketOutline() {
    // Every part is an ink shape with a smaller white copy drawn inside it, leaving an ink band
    // around each white panel. The window, for example, is an ink disc of radius 19 under a white
    // one of radius 13, which leaves a 6-pixel ring.
    Canvas c(160, 300);
    const Rgb ink = P::ink, paper = P::white;
    c.Polygon({{80, 4}, {36, 94}, {124, 94}}, ink);  // nose
    c.Polygon({{80, 18}, {46, 88}, {114, 88}}, paper);
    c.Polygon({{38, 186}, {4, 264}, {38, 252}}, ink);  // fins
    c.Polygon({{42, 200}, {14, 254}, {42, 244}}, paper);
    c.Polygon({{122, 186}, {156, 264}, {122, 252}}, ink);
    c.Polygon({{118, 200}, {146, 254}, {118, 244}}, paper);
    c.FillRect(52, 244, 56, 40, ink);  // nozzle
    c.FillRect(60, 250, 40, 28, paper);
    // The hull comes last so its ink border paints over the inner ends of the fins and the top of
    // the nozzle. Its white panels end at y 168 and start again at 176, leaving an 8-pixel ink bar
    // between them, and the lower panel stops at 246, 8 pixels above the hull's edge at 254.
    c.RoundRect(34, 90, 92, 164, 10, ink);  // hull: two panels and a window
    c.FillRect(42, 98, 76, 70, paper);
    c.FillRect(42, 176, 76, 70, paper);
    // The window sits inside the upper panel (y 98 to 168) as a separate white disc ringed in ink.
    c.Disc(80, 130, 19, ink);
    c.Disc(80, 130, 13, paper);
    return c;
}

// A white picture on the key colour: the engine paints it in the chosen colour.
Canvas PenIcon(int thickness, bool square) {
    // A square pen is a vertical bar as wide as its thickness, centred on x 40 (24 gives x 28 to
    // 52). A round pen is a diagonal stroke with a disc of half the thickness at each end, which
    // gives it round caps.
    Canvas c(80, 80);
    if (square) {
        c.FillRect(40 - thickness / 2, 14, thickness, 52, P::white);
    } else {
        c.Line(14, 62, 66, 18, thickness, P::white);
        c.Disc(14, 62, thickness / 2.0, P::white);
        c.Disc(66, 18, thickness / 2.0, P::white);
    }
    return c;
}

// Draws a stamp centred on (cx, cy), with every size a fraction of r. Any name other than star,
// planet or bolt falls through to the heart.
void StampShape(Canvas& c, const std::string& stamp, double cx, double cy, double r) {
    if (stamp == "star") {
        c.Star(cx, cy, r, r * 0.45, 5, P::white);
    } else if (stamp == "planet") {
        c.Disc(cx, cy, r * 0.62, P::white);
        // A thin ring of thickness 0.1 r at radius 0.92 r around the 0.62 r disc, leaving a gap
        // between planet and ring.
        c.Ring(cx, cy, r * 0.92, r * 0.1, P::white);
    } else if (stamp == "bolt") {
        c.Polygon({{cx + r * 0.2, cy - r}, {cx - r * 0.6, cy + r * 0.1}, {cx - r * 0.05, cy + r * 0.1},
                   {cx - r * 0.25, cy + r}, {cx + r * 0.6, cy - r * 0.15}, {cx + r * 0.05, cy - r * 0.15}},
                  P::white);
    } else {  // heart
        // Two lobes of radius 0.5 r placed 0.45 r either side of the centre, over a triangle 1.86
        // r wide whose point lies 0.9 r below the centre.
        c.Disc(cx - r * 0.45, cy - r * 0.25, r * 0.5, P::white);
        c.Disc(cx + r * 0.45, cy - r * 0.25, r * 0.5, P::white);
        c.Polygon({{cx - r * 0.93, cy - r * 0.1}, {cx + r * 0.93, cy - r * 0.1}, {cx, cy + r * 0.9}}, P::white);
    }
}

Canvas Stamp(const std::string& stamp, int size) {
    Canvas c(size, size);
    // The radius is 46% of the size, which leaves a 4% margin: at size 80 the centre is (40, 40)
    // and r is 36.8.
    StampShape(c, stamp, size / 2.0, size / 2.0, size * 0.46);
    return c;
}

Canvas Swatch(Rgb colour) {
    Canvas c(80, 80);
    c.RoundRect(0, 0, 80, 80, 14, P::silver);
    c.RoundRect(5, 5, 70, 70, 10, colour);
    return c;
}

Canvas Arrow(bool up) {
    Canvas c(80, 22);
    c.Button(0, 0, 80, 22, P::steel, 8);
    if (up) c.Polygon({{40, 4}, {28, 18}, {52, 18}}, P::yellow);
    else c.Polygon({{40, 18}, {28, 4}, {52, 4}}, P::yellow);
    return c;
}

// The centre is offset by half a pixel so the disc is symmetric over pixels 0 to size - 1. At size
// 32 it is centred on 15.5, and its radius of 16 reaches every edge.
Canvas Round(int size) {
    Canvas c(size, size);
    c.Disc(size / 2.0 - 0.5, size / 2.0 - 0.5, size / 2.0, P::white);
    return c;
}

// Only four 2-pixel bands are drawn: rows 0-1 and 512-513, and columns 0-1 and 514-515.
Canvas Border() {
    Canvas c(516, 514);
    c.FillRect(0, 0, 516, 2, P::yellow);
    c.FillRect(0, 512, 516, 2, P::yellow);
    c.FillRect(0, 0, 2, 514, P::yellow);
    c.FillRect(514, 0, 2, 514, P::yellow);
    return c;
}

// Adds this screen's jobs. MakeDemoPictures calls each drawing function only after all adders have
// run, so every lambda captures its name or settings by value, because the loop's locals are gone
// by then.
void AddCanvasPictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({S + "background.bmp", Background});
    jobs.push_back({S + "rocket/rocket.bmp", RocketOutline});
    const struct {
        const char* name;
        int thickness;
        bool square;
    } pens[] = {{"penthin", 8, false}, {"penmedium", 18, false}, {"penbig", 32, false}, {"pensquare", 24, true}};
    for (const auto& p : pens)
        jobs.push_back({S + "scrollmenupens/" + p.name + ".bmp", [p] { return PenIcon(p.thickness, p.square); }});
    for (const char* s : {"star", "planet", "bolt", "heart"}) {
        std::string stamp = s;
        // Each stamp yields two files: an 80-pixel menu icon and a 64-pixel picture under the
        // shared Buttons/Stamps folder.
        jobs.push_back({S + "scrollmenustamps/stamp" + stamp + ".bmp", [stamp] { return Stamp(stamp, 80); }});
        jobs.push_back({G + "Buttons/Stamps/" + stamp + ".bmp", [stamp] { return Stamp(stamp, 64); }});
    }
    const struct {
        const char* name;
        Rgb colour;
    } colours[] = {{"red", {228, 58, 60}},     {"orange", {255, 140, 30}}, {"yellow", {255, 226, 80}},
                   {"green", {80, 200, 120}},  {"blue", {40, 120, 230}},   {"purple", {140, 80, 200}},
                   {"white", {250, 250, 255}}, {"black", {20, 20, 40}}};
    for (const auto& c : colours)
        jobs.push_back({S + "scrollmenucolors/color" + c.name + ".bmp", [c] { return Swatch(c.colour); }});
    jobs.push_back({S + "scrollmenucolors/colordisplay.bmp", [] { return Canvas(80, 40, P::red); }});
    for (const char* menu : {"scrollmenupens", "scrollmenustamps", "scrollmenucolors"}) {
        std::string m = menu;
        // Each path repeats the menu name, as in scrollmenupens/scrollmenupensback.bmp. Back is
        // the up arrow and forward is the down arrow.
        jobs.push_back({S + m + "/" + m + "back.bmp", [] { return Arrow(true); }});
        jobs.push_back({S + m + "/" + m + "forward.bmp", [] { return Arrow(false); }});
    }
    jobs.push_back({S + "buttons/eraserbutton.bmp", [] { return LabelButton(120, 58, P::teal, "ERASER", 20); }});
    jobs.push_back({S + "buttons/fillbutton.bmp", [] { return LabelButton(120, 58, P::violet, "FILL", 20); }});
    jobs.push_back({S + "buttons/undobutton.bmp", [] { return LabelButton(120, 58, P::indigo, "UNDO", 20); }});
    jobs.push_back({S + "buttons/rocketbutton.bmp", [] { return LabelButton(128, 58, P::orange, "ROCKET", 20); }});

    // The shared pen pictures at 32 x 32: a white disc, a fully white square, and an eraser that
    // is all kKey.
    jobs.push_back({G + "Buttons/Pens/round.bmp", [] { return Round(32); }});
    jobs.push_back({G + "Buttons/Pens/square.bmp", [] { return Canvas(32, 32, P::white); }});
    jobs.push_back({G + "Buttons/Pens/eraser.bmp", [] { return Canvas(32, 32, kKey); }});
    jobs.push_back({G + "border/border.bmp", Border});
    // The shared blank canvas is 512 x 512 of kKey, the same size as the paper that Background
    // lays under the painting.
    jobs.push_back({G + "Canvas/GlobalCanvas.bmp", [] { return Canvas(512, 512, kKey); }});
}

// Constructed during static initialisation, which appends AddCanvasPictures to the registered
// picture adders; the null sound adder is skipped.
DemoAssetSection section{AddCanvasPictures, nullptr};

}  // namespace
