// Every picture of the demo edition: where it goes in the app folder and how it is drawn.
// Frame layouts here must match the frames files in content/ (sheets are frames side by side).
#include <cmath>
#include <functional>

#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

// The ten tools. Each one gets an icon sheet and a cursor in AddCorePictures, and each name must
// match a branch of DrawTool, or nothing is drawn for the tool itself.
static const char* const kTools[] = {"hand", "hammer", "screwdriver", "drill", "magnet",
                                     "brush", "tape", "flashlight", "wrench", "sponge"};

// ---------------------------------------------------------------- buttons and small parts

Canvas LabelButton(int w, int h, Rgb face, const std::string& label, int size) {
    // The corner radius is h / 3, capped at 18. The label's top is placed to centre a line taken
    // as 1.25 × size tall: for 120 x 58 at size 20, the radius is 18 and the top is (58 - 25) / 2
    // = 16.
    Canvas c(w, h);
    c.Button(0, 0, w, h, face, std::min(18, h / 3));
    c.Text(label, w / 2, (h - size * 5 / 4) / 2, size, P::white, Align::Centre, 2);
    return c;
}

// Two 220-wide frames side by side: the normal orange button, then the lit amber one with two
// white stars.
static Canvas StartButton() {
    Canvas c(440, 90);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 220;
        c.Button(ox + 4, 4, 212, 82, i ? P::amber : P::orange, 24);
        c.Text("START", ox + 110, 18, 40, P::white, Align::Centre, 3);
        if (i) {
            c.Star(ox + 26, 22, 10, 4, 4, P::white);
            c.Star(ox + 194, 66, 9, 3, 4, P::white);
        }
    }
    return c;
}

// Three 40-wide cells with a star growing from 7 to 12 to 19 pixels. The last adds a white star
// turned by 0.785 radians, so eight points show.
static Canvas Twinkle() {
    Canvas c(120, 40);
    c.Star(20, 20, 7, 2.5, 4, P::yellow);
    c.Disc(20, 20, 1.5, P::white);
    c.Star(60, 20, 12, 3.5, 4, P::yellow);
    c.Disc(60, 20, 2.5, P::white);
    c.Star(100, 20, 19, 4, 4, P::yellow);
    c.Star(100, 20, 10, 3, 4, P::white, 0.785);
    c.Disc(100, 20, 3, P::white);
    return c;
}

static Canvas BackButton() {
    Canvas c(160, 70);
    c.Button(0, 0, 160, 70, P::teal, 20);
    c.Polygon({{18, 35}, {44, 16}, {44, 54}}, P::white);
    c.Text("BACK", 98, 18, 26, P::white, Align::Centre, 2);
    return c;
}

// The house icon: an amber roof and walls, with a door cut back in the button's violet.
static Canvas HomeButton() {
    Canvas c(140, 70);
    c.Button(0, 0, 140, 70, P::violet, 20);
    c.Polygon({{16, 36}, {36, 16}, {56, 36}}, P::amber);
    c.FillRect(22, 36, 28, 18, P::amber);
    c.FillRect(32, 42, 8, 12, P::violet);
    c.Text("HOME", 96, 20, 24, P::white, Align::Centre, 2);
    return c;
}

// A 44 x 80 amber button whose ink triangle points left or right.
static Canvas ArrowButton(bool left) {
    Canvas c(44, 80);
    c.Button(0, 0, 44, 80, P::amber, 10);
    if (left)
        c.Polygon({{31, 22}, {31, 58}, {11, 40}}, P::ink);
    else
        c.Polygon({{13, 22}, {13, 58}, {33, 40}}, P::ink);
    return c;
}

// ---------------------------------------------------------------- the guide, tools, person

static Canvas RobotSheet() {
    // Six 120 x 140 frames in RobotPose order, each drawn at scale 1 from its own x origin.
    Canvas c(720, 140);
    const RobotPose poses[] = {RobotPose::Idle, RobotPose::Blink, RobotPose::Talk1, RobotPose::Talk2, RobotPose::Wave1, RobotPose::Wave2};
    for (int i = 0; i < 6; ++i) DrawRobot(Pen(c, i * 120, 0, 1), poses[i]);
    return c;
}

// An 80 x 80 indigo tile with a lighter band across its upper part. The tool is centred at (40,
// 40) at scale 1, so its -32..32 box lies inside the 72-pixel face.
static Canvas ToolIcon(const std::string& tool) {
    Canvas c(80, 80);
    c.RoundRect(1, 1, 78, 78, 16, Mix(P::indigo, P::ink, 0.45));
    c.RoundRect(4, 4, 72, 72, 13, P::indigo);
    c.RoundRect(8, 7, 64, 30, 10, Mix(P::indigo, P::lilac, 0.25));
    DrawTool(Pen(c, 40, 40, 1), tool);
    return c;
}

// The tools bar's sheet: the icon, and beside it the icon of the tool in the player's hand, with a
// bright frame and a lit face behind the same tool, so the bar shows at a glance which is chosen.
static Canvas ToolIconSheet(const std::string& tool) {
    Canvas c(160, 80);
    c.Paste(ToolIcon(tool), 0, 0, 80, 80, 0, 0);
    c.RoundRect(80, 0, 80, 80, 16, P::yellow);
    c.RoundRect(83, 3, 74, 74, 14, P::white);
    c.RoundRect(86, 6, 68, 68, 12, Mix(P::indigo, P::yellow, 0.35));
    c.RoundRect(90, 9, 60, 28, 10, Mix(P::indigo, P::yellow, 0.55));
    DrawTool(Pen(c, 120, 40, 1), tool);
    return c;
}

// Rings the drawing with a dark line and a light one outside it, so it shows on every background
// (an orange hand on an orange door, a grey wrench on the white rocket).
static Canvas Outlined(const Canvas& drawing) {
    Canvas out = drawing;
    for (Rgb ring : {P::ink, P::white}) {
        Canvas before = out;
        auto opaque = [&](int x, int y) {
            // Pixels beyond the canvas count as see-through, so a drawing that touches an edge
            // gets no ring along it.
            return x >= 0 && y >= 0 && x < before.Width() && y < before.Height() && !(before.Get(x, y) == kKey);
        };
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x)
                if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                    out.Set(x, y, ring);
    }
    return out;
}

// A 48 x 48 cursor with the tool at half scale, centred at (29, 30), below and to the right of the
// pointer's point, then outlined. The pointer tip is drawn after Outlined, so it keeps its own ink
// border rather than gaining the rings.
static Canvas ToolCursor(const std::string& tool) {
    Canvas c(48, 48);
    if (tool == "hand") {
        // The hand is itself the pointer: no arrow drawn into it.
        DrawTool(Pen(c, 24, 25, 0.56), tool);
        return Outlined(c);
    }
    DrawTool(Pen(c, 29, 30, 0.5), tool);
    c = Outlined(c);
    DrawPointerTip(Pen(c, 16, 8, 1));  // the engine places the pointer at (16, 8) of the cursor
    return c;
}

// Two 120 x 60 frames, each with the tool at 0.92 scale above a shadow ellipse; the lit frame adds
// a white sparkle and a yellow one.
static Canvas Pickup(const std::string& tool) {
    Canvas c(240, 60);
    for (int i = 0; i < 2; ++i) {
        c.Ellipse(i * 120 + 60, 50, 44, 8, Mix(P::ink, P::steel, 0.3));
        DrawTool(Pen(c, i * 120 + 60, 28, 0.92), tool);
        if (i) {
            c.Star(i * 120 + 100, 13, 11, 3, 4, P::white);
            c.Star(i * 120 + 22, 46, 7, 2, 4, P::yellow);
        }
    }
    return c;
}

// A 32 x 32 face placed at (ox, oy): a skin disc, hair as an ellipse across the top of the head,
// two eyes and a red triangle mouth.
static void DrawFace(Canvas& c, int ox, int oy) {
    const Rgb skin{255, 214, 170};
    c.Disc(ox + 16, oy + 17, 14, skin);
    c.Ellipse(ox + 16, oy + 6, 13, 6, Rgb{120, 70, 40});
    c.Disc(ox + 11, oy + 16, 2, P::ink);
    c.Disc(ox + 21, oy + 16, 2, P::ink);
    c.Polygon({{double(ox + 10), double(oy + 22)}, {double(ox + 22), double(oy + 22)}, {double(ox + 16), double(oy + 27)}}, P::red);
}

// A 64 x 96 spacesuit: a body with an orange belt, arms, legs, indigo boots and a teal badge.
static void DrawSuit(Canvas& c, int ox, int oy) {
    c.Ellipse(ox + 32, oy + 6, 16, 6, P::steel);  // collar for the head to sit on
    c.RoundRect(ox + 14, oy + 6, 36, 52, 10, P::white);
    c.FillRect(ox + 14, oy + 30, 36, 6, P::orange);
    c.RoundRect(ox + 4, oy + 10, 12, 38, 6, P::silver);
    c.RoundRect(ox + 48, oy + 10, 12, 38, 6, P::silver);
    c.RoundRect(ox + 16, oy + 56, 14, 32, 6, P::silver);
    c.RoundRect(ox + 34, oy + 56, 14, 32, 6, P::silver);
    c.RoundRect(ox + 12, oy + 84, 20, 12, 5, P::indigo);
    c.RoundRect(ox + 32, oy + 84, 20, 12, 5, P::indigo);
    c.Disc(ox + 32, oy + 20, 5, P::teal);
}

static Canvas Face() {
    Canvas c(32, 32);
    DrawFace(c, 0, 0);
    return c;
}

static Canvas Suit() {
    Canvas c(64, 96);
    DrawSuit(c, 0, 0);
    return c;
}

// The suit is lowered 32 pixels, which puts its collar at y 32 to 44. The face is drawn after it,
// centred at (32, 21) with radius 14, so its chin covers the top of the collar.
static Canvas Figure() {
    Canvas c(64, 128);
    DrawSuit(c, 0, 32);
    DrawFace(c, 16, 4);
    return c;
}

// ---------------------------------------------------------------- hotspots

static Canvas ElevatorButton() {
    // Two 70-wide frames of the lift button, with up and down arrows above LIFT. Only the arrows'
    // colour changes, orange and then yellow.
    Canvas c(140, 100);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 70;
        c.RoundRect(ox + 2, 2, 66, 96, 12, Mix(P::steel, P::ink, 0.4));
        c.RoundRect(ox + 6, 6, 58, 88, 10, P::steel);
        Rgb arrow = i ? P::yellow : P::orange;
        c.Polygon({{ox + 35.0, 14}, {ox + 52.0, 38}, {ox + 18.0, 38}}, arrow);
        c.Polygon({{ox + 18.0, 46}, {ox + 52.0, 46}, {ox + 35.0, 70}}, arrow);
        c.Text("LIFT", ox + 35, 74, 14, P::white, Align::Centre, 1);
    }
    return c;
}

static Canvas ToHall() {
    Canvas c(240, 90);
    for (int i = 0; i < 2; ++i) {
        // Frame 0's arrow is drawn 6 pixels right of where frame 1's sits within its own frame, so
        // the arrow shifts left when the frames switch while the label stays put.
        double ox = i * 120 + (i ? 0 : 6);
        // The ink arrow first, then a smaller teal arrow inside it, leaving an outline.
        c.Polygon({{ox + 6, 32}, {ox + 44, 4}, {ox + 44, 20}, {ox + 106, 20}, {ox + 106, 44}, {ox + 44, 44}, {ox + 44, 60}}, P::ink);
        c.Polygon({{ox + 12, 32}, {ox + 41, 10}, {ox + 41, 24}, {ox + 102, 24}, {ox + 102, 40}, {ox + 41, 40}, {ox + 41, 54}}, P::teal);
        c.Text("HALL", i * 120 + 60, 62, 20, P::white, Align::Centre, 2);
    }
    return c;
}

// ---------------------------------------------------------------- intro and hall

static Canvas IntroBackground() {
    // Starry space, a large planet centred below the bottom edge (y 640, radius 230, so only its
    // top shows, from y 410), a moon, a glow behind the title, and the glowing rocket at 0.6
    // scale.
    Canvas c(800, 600);
    DrawSpace(c, 1);
    c.Disc(60, 640, 230, Mix(P::violet, P::indigo, 0.4));
    c.Disc(60, 640, 215, Mix(P::violet, P::lilac, 0.2));
    c.Disc(735, 205, 40, Mix(P::silver, P::lilac, 0.3));
    c.Disc(723, 196, 8, Mix(P::silver, P::steel, 0.4));
    c.Disc(748, 220, 5, Mix(P::silver, P::steel, 0.4));
    c.Glow(400, 80, 260, P::violet, 0.35);
    c.Text("BUILDAROO", 400, 36, 78, P::yellow, Align::Centre, 4, P::ink);
    c.Text("Rocket Repair in Space", 400, 140, 30, P::lilac, Align::Centre, 2, P::ink);
    DrawRocket(Pen(c, 90, 230, 0.6), RocketLook::ReadyGlow);
    return c;
}

static Canvas HallBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, P::indigo, P::steel, 3);
    // Three dark recesses, 170 x 262, starting at x 110, 300 and 490.
    for (int x : {120, 310, 500}) c.RoundRect(x - 10, 190, 170, 262, 14, Mix(P::indigo, P::ink, 0.55));
    c.RoundRect(10, 290, 90, 120, 10, Mix(P::indigo, P::ink, 0.4));
    c.Text("STATION", 735, 215, 22, P::amber, Align::Centre, 2);
    c.Text("HALL", 735, 243, 22, P::amber, Align::Centre, 2);
    return c;
}

// The two frames are identical except for the strip near the bottom, dull amber in frame 0 and
// yellow in the lit frame 1.
Canvas DoorSheet(Rgb colour, const std::string& label, int icon) {
    Canvas c(300, 240);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 150;
        c.RoundRect(ox, 0, 150, 240, 18, Mix(colour, P::ink, 0.5));
        c.RoundRect(ox + 8, 8, 134, 224, 14, colour);
        c.FillRect(ox + 74, 8, 3, 224, Mix(colour, P::ink, 0.3));
        c.Disc(ox + 75, 86, 38, P::steel);
        c.Disc(ox + 75, 86, 32, P::night);
        // Seeding the porthole stars with icon × 7 + 1 gives each icon its own sky: seeds 1, 8 and
        // 15 for icons 0, 1 and 2.
        c.Starfield(ox + 50, 60, 50, 50, 14, uint32_t(icon * 7 + 1));
        if (icon == 0) DrawTool(Pen(c, ox + 75, 86, 0.75), "wrench");
        // At scale 0.19 the 160 x 300 rocket is about 30 x 57, so moving the origin back by 15 and
        // 29 centres it on the porthole at (75, 86).
        if (icon == 1) DrawRocket(Pen(c, ox + 75 - 15, 86 - 29, 0.19), RocketLook::Ready);
        // A crescent moon: a yellow disc partly covered by a night-coloured disc placed 9 right
        // and 6 up.
        if (icon == 2) {
            c.Disc(ox + 75, 86, 17, P::yellow);
            c.Disc(ox + 84, 80, 15, P::night);
        }
        c.Text(label, ox + 75, 140, 17, P::white, Align::Centre, 2);
        c.RoundRect(ox + 20, 190, 110, 14, 6, i ? P::yellow : Mix(P::amber, P::ink, 0.45));
    }
    return c;
}

static Canvas Comet() {
    Canvas c(80, 40);
    c.Polygon({{0, 20}, {60, 8}, {60, 32}}, P::orange);
    c.Polygon({{18, 20}, {62, 12}, {62, 28}}, P::amber);
    c.Disc(64, 20, 12, P::yellow);
    c.Disc(66, 18, 6, P::white);
    return c;
}

// ---------------------------------------------------------------- workshop

static Canvas WorkshopBackground() {
    // The workshop: a room, a steel box on the wall, a pegboard, a bench and the exit panel. The
    // tools hung on the pegboard get the treatment below.
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::violet, P::rust, 0.3), Mix(P::steel, P::rust, 0.2), 5);
    c.RoundRect(585, 45, 120, 120, 12, P::steel);
    c.RoundRect(591, 51, 108, 108, 10, Mix(P::steel, P::ink, 0.5));
    c.Line(705, 100, 790, 100, 10, P::steel);
    c.RoundRect(250, 200, 330, 150, 10, Rgb{150, 100, 70});  // the pegboard
    const Rgb board{150, 100, 70};
    for (int y = 215; y < 340; y += 22)
        for (int x = 265; x < 570; x += 22) c.Disc(x, y, 2, Rgb{110, 70, 50});
    // The pegboard's tools are only part of the wall: drawn flat and faded into the board, with
    // no shine, so that only the wrench on the bench looks like something to pick up.
    Canvas hung(800, 600);
    DrawTool(Pen(hung, 320, 270, 1.1), "hammer");
    DrawTool(Pen(hung, 415, 270, 1.1), "screwdriver");
    DrawTool(Pen(hung, 510, 270, 1.1), "drill");
    const Rgb shade = Mix(board, P::ink, 0.35);
    // Every pixel the tools drew inside the board area is replaced by a blend of shade and board,
    // weighted by the pixel's brightness. The weight is the average of its channels scaled from 0
    // for black up to 0.6 for white, so the tools keep their shapes but take only the board's
    // hues.
    for (int y = 200; y < 350; ++y)
        for (int x = 250; x < 580; ++x) {
            Rgb px = hung.Get(x, y);
            // Skipping kKey pixels leaves the board as drawn wherever the tools left the
            // see-through colour.
            if (px == kKey) continue;
            int light = (px.r + px.g + px.b) / 3;
            c.Set(x, y, Mix(shade, board, light / 255.0 * 0.6));
        }
    c.RoundRect(240, 388, 360, 18, 6, Rgb{196, 120, 60});
    c.FillRect(262, 406, 20, 64, Rgb{140, 84, 40});
    c.FillRect(558, 406, 20, 64, Rgb{140, 84, 40});
    c.RoundRect(10, 290, 90, 120, 10, Mix(P::violet, P::ink, 0.5));
    c.Text("WORKSHOP", 728, 230, 18, P::amber, Align::Centre, 2);
    return c;
}

// Three 90-wide frames of one gear, each turned 0.1745 radians (10 degrees) further than the one
// before.
static Canvas GearSheet() {
    Canvas c(270, 90);
    for (int i = 0; i < 3; ++i) {
        double cx = i * 90 + 45, turn = i * 0.1745;
        // A 12-point star with outer radius 43 and inner radius 35 forms the teeth, and the amber
        // disc of radius 35 covers its middle.
        c.Star(cx, 45, 43, 35, 12, Mix(P::amber, P::rust, 0.35), turn);
        c.Disc(cx, 45, 35, P::amber);
        c.Disc(cx, 45, 24, Mix(P::amber, P::rust, 0.3));
        for (int k = 0; k < 4; ++k) {
            double a = turn + k * 1.5708;
            c.Line(cx, 45, cx + 26 * std::cos(a), 45 + 26 * std::sin(a), 7, P::amber);
        }
        c.Disc(cx, 45, 9, P::steel);
        c.Disc(cx, 45, 4, P::ink);
    }
    return c;
}

// ---------------------------------------------------------------- launch pad

static Canvas LaunchBackground() {
    Canvas c(800, 600);
    DrawSpace(c, 7);
    c.Disc(160, 110, 40, Mix(P::teal, P::deep, 0.2));
    c.Ellipse(150, 100, 14, 9, P::green);
    c.Polygon({{0, 440}, {150, 420}, {330, 436}, {520, 416}, {800, 432}, {800, 600}, {0, 600}}, Mix(P::violet, P::deep, 0.5));
    c.Ellipse(640, 520, 60, 14, Mix(P::violet, P::ink, 0.6));
    c.Ellipse(240, 560, 40, 10, Mix(P::violet, P::ink, 0.6));
    // Launch tower beside the rocket.
    c.FillRect(500, 120, 8, 350, P::steel);
    c.FillRect(532, 120, 8, 350, P::steel);
    for (int y = 120; y < 460; y += 34) {
        c.Line(504, y, 536, y + 34, 3, P::steel);
        c.Line(536, y, 504, y + 34, 3, P::steel);
    }
    c.FillRect(470, 230, 40, 8, P::steel);
    c.RoundRect(280, 462, 240, 26, 8, P::steel);
    // Slanted yellow stripes along the pad's edge, one every 24 pixels.
    for (int x = 290; x < 510; x += 24) c.Polygon({{double(x), 466}, {x + 12.0, 466}, {x + 4.0, 484}, {x - 8.0, 484}}, P::yellow);
    c.FillRect(176, 180, 8, 285, P::steel);
    c.RoundRect(550, 462, 100, 18, 6, P::steel);
    // The station hatch on the left, holding the lift button and the way back.
    c.FillRect(0, 240, 104, 240, Mix(P::steel, P::indigo, 0.4));
    c.RoundRect(10, 290, 90, 120, 10, Mix(P::steel, P::ink, 0.5));
    c.Text("LAUNCH PAD", 640, 200, 24, P::amber, Align::Centre, 2);
    return c;
}

// Twelve 160-wide frames, 1920 pixels in all: the first ten RocketLook values in order, leaving
// out Flying, then the two sparkle overlays at x 1600 and 1760.
static Canvas RocketSheet() {
    Canvas c(1920, 300);
    const RocketLook looks[] = {RocketLook::Broken, RocketLook::BrokenSpark, RocketLook::Half, RocketLook::HalfGlint,
                                RocketLook::HullFixed, RocketLook::HullFixedPuff, RocketLook::Ready, RocketLook::ReadyGlow,
                                RocketLook::Ouch1, RocketLook::Ouch2};
    for (int i = 0; i < 10; ++i) DrawRocket(Pen(c, i * 160, 0, 1), looks[i]);
    DrawSparkles(Pen(c, 1600, 0, 1), 0);
    DrawSparkles(Pen(c, 1760, 0, 1), 1);
    return c;
}

static Canvas BlueprintSheet() {
    Canvas c(640, 120);
    // One word a step, in the order the rocket is mended; short enough to stay clear of the edge.
    const char* labels[] = {"HULL 1", "HULL 2", "BOOST"};
    // Four blueprint frames, where frame i ticks the first i of the three steps: none in frame 0,
    // all three in frame 3.
    for (int i = 0; i < 4; ++i) {
        int ox = i * 160;
        c.RoundRect(ox, 0, 160, 120, 10, Mix(P::teal, P::ink, 0.45));
        c.RoundRect(ox + 4, 4, 152, 112, 8, Mix(P::teal, P::deep, 0.5));
        for (int g = 16; g < 116; g += 16) c.FillRect(ox + 4, g, 152, 1, Mix(P::teal, P::deep, 0.25));
        // A plain rocket silhouette at 0.33 scale from (16, 10), drawn in the rocket's own design
        // units.
        Pen p(c, ox + 16, 10, 0.33);
        p.Poly({{80, 4}, {114, 70}, {46, 70}}, P::white);
        p.Rect(48, 70, 64, 170, P::white);
        p.Poly({{48, 176}, {12, 250}, {48, 236}}, P::white);
        p.Poly({{112, 176}, {148, 250}, {112, 236}}, P::white);
        for (int k = 0; k < 3; ++k) {
            int bx = ox + 78, by = 14 + k * 34;
            c.RoundRect(bx, by, 24, 24, 4, P::white);
            c.RoundRect(bx + 3, by + 3, 18, 18, 3, Mix(P::teal, P::deep, 0.5));
            if (k < i) {
                c.Line(bx + 5, by + 12, bx + 10, by + 19, 4, P::green);
                c.Line(bx + 10, by + 19, bx + 21, by + 4, 4, P::green);
            }
            c.Text(labels[k], ox + 105, by + 5, 12, P::white, Align::Left);
        }
    }
    return c;
}

static Canvas LaunchButtonSheet() {
    Canvas c(240, 100);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 120;
        // Only the lit frame adds eight rays at 0.785-radian steps, running from an inner ellipse
        // of radii 40 x 36 to an outer one of 54 x 48 around the button.
        if (i)
            for (int k = 0; k < 8; ++k) {
                double a = k * 0.785;
                c.Line(ox + 60 + 40 * std::cos(a), 52 + 36 * std::sin(a), ox + 60 + 54 * std::cos(a), 52 + 48 * std::sin(a), 4, P::yellow);
            }
        c.Ellipse(ox + 60, 58, 38, 34, i ? Mix(P::red, P::orange, 0.35) : P::red);
        c.Ellipse(ox + 50, 42, 12, 7, Mix(P::red, P::white, 0.5));
        c.RoundRect(ox + 8, 62, 104, 34, 8, P::ink);
        // Yellow hazard stripes on the ink base, one every 16 pixels.
        for (int x = 0; x < 100; x += 16) c.Polygon({{ox + 12.0 + x, 66}, {ox + 20.0 + x, 66}, {ox + 14.0 + x, 92}, {ox + 6.0 + x, 92}}, P::yellow);
        c.Text("GO!", ox + 60, 28, 26, P::white, Align::Centre, 2);
    }
    return c;
}

// ---------------------------------------------------------------- crew room and elevator

static Canvas CrewBackground() {
    Canvas c(800, 600);
    // The room is drawn without its window band. On it go a bunk bed, a framed starry picture with
    // lines joining some stars, a shelf and the exit panel.
    DrawStationRoom(c, Mix(P::teal, P::deep, 0.55), P::steel, 9, false);
    c.RoundRect(590, 40, 160, 160, 20, Mix(P::teal, P::ink, 0.6));
    // A bunk bed.
    c.FillRect(250, 210, 10, 250, P::steel);
    c.FillRect(480, 210, 10, 250, P::steel);
    // The two bunks at y 250 and 360, each with a white pillow and an orange blanket.
    for (int y : {250, 360}) {
        c.RoundRect(255, y, 230, 34, 8, P::teal);
        c.RoundRect(262, y - 14, 50, 22, 8, P::white);
        c.RoundRect(320, y - 6, 160, 24, 8, P::orange);
    }
    c.RoundRect(118, 206, 120, 90, 8, Mix(P::deep, P::ink, 0.3));
    c.Starfield(122, 210, 112, 82, 30, 31);
    c.Line(134, 232, 164, 256, 2, P::lilac);
    c.Line(164, 256, 200, 240, 2, P::lilac);
    c.Line(200, 240, 222, 280, 2, P::lilac);
    c.RoundRect(280, 456, 340, 10, 4, P::steel);
    c.RoundRect(10, 290, 90, 120, 10, Mix(P::teal, P::ink, 0.5));
    c.Text("CREW ROOM", 660, 230, 22, P::amber, Align::Centre, 2);
    return c;
}

// Five 140-wide porthole frames of a planet. Frame i uses star seed 40 + i % 4 and slides its land
// 12 × (i % 4) to the right, so frame 4 repeats frame 0's sky and land and adds three sparkles.
static Canvas PortholeSheet() {
    Canvas c(700, 140);
    for (int i = 0; i < 5; ++i) {
        int cx = i * 140 + 70, cy = 70;
        c.Disc(cx, cy, 68, P::steel);
        c.Disc(cx, cy, 58, P::night);
        c.Starfield(cx - 50, cy - 50, 100, 100, 30, uint32_t(40 + i % 4));
        c.Disc(cx, cy, 30, Rgb{40, 110, 210});
        int turn = (i % 4) * 12;
        for (int k = 0; k < 4; ++k) {
            // Land patches slide right with turn and wrap every 60 pixels. A patch is drawn only
            // if its centre's distance plus r stays under 29, inside the planet of radius 30. In
            // frame 0, patch 0 at (cx - 30, cy - 14) with r 8 gives 33.1 + 8 and is skipped, while
            // patch 1 at (cx - 11, cy + 6) with r 10 gives 12.5 + 10 and is drawn.
            double bx = cx - 30 + std::fmod(k * 19 + turn, 60.0), by = cy - 14 + (k % 2) * 20;
            double r = 8 + (k % 3) * 2;
            if (std::hypot(bx - cx, by - cy) + r < 29) c.Ellipse(bx, by, r, r * 0.7, P::green);
        }
        c.Ellipse(cx - 8, cy - 12, 8, 4, Mix(Rgb{40, 110, 210}, P::white, 0.5));
        c.Ring(cx, cy, 62, 4, Mix(P::steel, P::white, 0.3));
        // Eight rivets around the rim, 0.785 radians apart.
        for (int k = 0; k < 8; ++k) c.Disc(cx + 63 * std::cos(k * 0.785), cy + 63 * std::sin(k * 0.785), 3, P::silver);
        if (i == 4) {
            c.Star(cx - 28, cy - 30, 12, 4, 4, P::yellow);
            c.Star(cx + 32, cy + 22, 10, 3, 4, P::white);
            c.Star(cx + 26, cy - 34, 8, 3, 4, P::yellow);
        }
    }
    return c;
}

// One row of the lift panel: its offset from the panel's top, its button colour and its label.
struct PanelRow {
    int y;
    Rgb colour;
    const char* label;
};
// Rows 60 pixels apart, each holding a 50-high button. DrawPanel picks each row's icon by its
// index, so the order here fixes which icon goes with which label.
static const PanelRow kPanelRows[] = {{15, P::violet, "HALL"}, {75, P::orange, "WORKSHOP"}, {135, P::red, "LAUNCH"}, {195, P::teal, "CREW"}};

// Draws the 220 x 310 lift panel at (ox, oy), so the same panel serves as its own picture and on
// the third reminder card. Each row's icon is centred at x ox + 46, halfway down the row's button.
static void DrawPanel(Canvas& c, int ox, int oy) {
    c.RoundRect(ox, oy, 220, 310, 16, Mix(P::steel, P::silver, 0.3));
    c.RoundRect(ox + 4, oy + 4, 212, 302, 13, Mix(P::steel, P::ink, 0.35));
    for (int k = 0; k < 4; ++k) {
        const PanelRow& r = kPanelRows[k];
        c.Button(ox + 20, oy + r.y, 180, 50, r.colour, 12);
        double ix = ox + 46, iy = oy + r.y + 25;
        if (k == 0) {
            c.RoundRect(int(ix) - 10, int(iy) - 15, 20, 30, 4, P::white);
            c.Disc(ix + 5, iy, 2, r.colour);
        } else if (k == 1) {
            // The workshop is the wrench everywhere: on its door and here.
            DrawTool(Pen(c, ix, iy, 0.42), "wrench");
        } else if (k == 2) {
            // At 0.105 scale the rocket is about 17 x 32, so moving the origin back by 8 and 16
            // centres it on the icon point.
            DrawRocket(Pen(c, ix - 8, iy - 16, 0.105), RocketLook::Ready);
        } else {
            c.Disc(ix, iy, 13, P::yellow);
            c.Disc(ix + 7, iy - 4, 11, r.colour);
        }
        c.Text(r.label, ox + 134, oy + r.y + 15, 16, P::white, Align::Centre, 2);
    }
    // The yellow help button below the four rows.
    c.Button(ox + 70, oy + 255, 80, 45, P::yellow, 14);
    c.Text("?", ox + 110, oy + 257, 32, P::ink, Align::Centre);
}

static Canvas Panel() {
    Canvas c(220, 310);
    DrawPanel(c, 0, 0);
    return c;
}

static Canvas Indicator() {
    Canvas c(60, 20);
    c.FillRect(0, 0, 60, 20, Mix(P::ink, P::steel, 0.3));
    // The lit frame is a virtual frame: the engine fills it with this picture's top-left pixel.
    c.FillRect(0, 0, 2, 2, P::orange);
    c.Polygon({{20, 4}, {27, 15}, {13, 15}}, Mix(P::amber, P::ink, 0.5));
    c.Polygon({{33, 5}, {47, 5}, {40, 16}}, Mix(P::amber, P::ink, 0.5));
    return c;
}

// A dark frame holding two lift doors at x 60 and 232, each with its own starry window (seeds 50
// and 51), the LIFT title, a yellow ellipse along the top edge and the panel area on the right.
static Canvas ElevatorBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::steel, P::violet, 0.35), Mix(P::steel, P::ink, 0.3), 11, false);
    c.RoundRect(50, 80, 360, 395, 10, Mix(P::steel, P::ink, 0.5));
    for (int d = 0; d < 2; ++d) {
        int x = 60 + d * 172;
        c.RoundRect(x, 90, 166, 380, 6, Mix(P::silver, P::steel, 0.45));
        c.RoundRect(x + 43, 130, 80, 110, 8, P::night);
        c.Starfield(x + 45, 132, 76, 106, 18, uint32_t(50 + d));
    }
    c.Text("LIFT", 230, 40, 30, P::amber, Align::Centre, 2);
    c.RoundRect(510, 140, 80, 40, 8, Mix(P::ink, P::steel, 0.2));
    c.RoundRect(430, 168, 240, 324, 18, Mix(P::steel, P::ink, 0.6));
    c.Ellipse(230, 12, 120, 10, P::yellow);
    return c;
}

// ---------------------------------------------------------------- reminders and finale

static Canvas ReminderCard(uint32_t seed) {
    // The shared card: starry space behind a white rounded card with a lilac rim.
    Canvas c(800, 600);
    DrawSpace(c, seed);
    c.RoundRect(100, 60, 600, 380, 30, P::lilac);
    c.RoundRect(108, 68, 584, 364, 24, P::white);
    return c;
}

// which 1 shows the rocket and the wrench, 2 shows the blob and the bolt with a tick and a cross,
// and any other value shows the lift panel. The stars are seeded with 20 + which.
static Canvas Reminder(int which) {
    Canvas c = ReminderCard(uint32_t(20 + which));
    if (which == 1) {
        DrawRocket(Pen(c, 140, 92, 0.95), RocketLook::Ready);
        DrawTool(Pen(c, 470, 170, 2.4), "wrench");
        c.Text("Use the wrench", 480, 290, 36, P::indigo, Align::Centre);
        c.Text("to fix the rocket!", 480, 340, 36, P::indigo, Align::Centre);
    } else if (which == 2) {
        DrawBlob(Pen(c, 180, 100, 1.8), P::rust, 0);
        DrawBolt(Pen(c, 470, 104, 1.7));
        // A green tick under the blob and a red cross under the bolt.
        c.Line(210, 232, 230, 252, 8, P::green);
        c.Line(230, 252, 270, 206, 8, P::green);
        c.Line(500, 206, 546, 252, 8, P::red);
        c.Line(546, 206, 500, 252, 8, P::red);
        c.Text("Tap the rusty blobs,", 400, 290, 36, P::indigo, Align::Centre);
        c.Text("not the shiny bolts!", 400, 340, 36, P::indigo, Align::Centre);
    } else {
        DrawPanel(c, 130, 96);
        c.Text("Ride the lift", 520, 180, 36, P::indigo, Align::Centre);
        c.Text("to every room!", 520, 240, 36, P::indigo, Align::Centre);
    }
    return c;
}

// A night-to-violet sky fading to an orange-tinted glow, stars in the upper part, the ground, the
// launch pad and seven smoke puffs that alternate in height.
static Canvas LiftoffBackground() {
    Canvas c(800, 600);
    c.VerticalGradient(0, 0, 800, 300, P::night, P::violet);
    c.VerticalGradient(0, 300, 800, 240, P::violet, Mix(P::orange, P::violet, 0.35));
    c.Starfield(0, 0, 800, 260, 260, 61);
    c.Polygon({{0, 520}, {180, 490}, {380, 512}, {600, 486}, {800, 506}, {800, 600}, {0, 600}}, Mix(P::violet, P::deep, 0.6));
    c.RoundRect(320, 538, 160, 20, 6, P::steel);
    for (int k = 0; k < 7; ++k) c.Disc(300 + k * 33, 548 + (k % 2) * 8, 20 + (k % 3) * 4, Mix(P::lilac, P::silver, 0.5));
    c.Text("YOU DID IT!", 170, 180, 40, P::yellow, Align::Centre, 3);
    c.Text("To the stars!", 630, 236, 30, P::white, Align::Centre, 2);
    return c;
}

static Canvas FlyRocketSheet() {
    Canvas c(420, 240);
    // Each row holds a frame's x offset, width and height; the widths 120 down to 20 add up to the
    // sheet's 420.
    const int rects[6][3] = {{0, 120, 240}, {120, 100, 200}, {220, 80, 160}, {300, 60, 120}, {360, 40, 80}, {400, 20, 40}};
    for (int i = 0; i < 6; ++i) {
        // The scale fits the rocket to whichever side of the frame is tighter. Dividing the height
        // by 305 rather than 300 leaves room for the Flying flame, which reaches y 304. In frame
        // 0, min(0.75, 0.787) = 0.75, so the rocket is 120 wide and starts at x 0.
        double s = std::min(rects[i][1] / 160.0, rects[i][2] / 305.0);
        // Centres the rocket across its frame's width.
        double ox = rects[i][0] + (rects[i][1] - 160 * s) / 2;
        // Frame 0 is the glowing rocket still on the pad; every later frame flies.
        DrawRocket(Pen(c, ox, 0, s), i == 0 ? RocketLook::ReadyGlow : RocketLook::Flying);
    }
    return c;
}

// ---------------------------------------------------------------- tools bar and exit dialog

static Canvas ToolBar() {
    // An 800 x 600 overlay with the bar along the bottom: an amber line at y 488, six 88-wide
    // slots 85 apart from x 56, and narrower 52-wide slots at x 11 and 616.
    Canvas c(800, 600);
    c.FillRect(0, 488, 800, 4, P::amber);
    c.VerticalGradient(0, 492, 800, 108, Mix(P::indigo, P::steel, 0.3), P::deep);
    for (int k = 0; k < 6; ++k) c.RoundRect(56 + 85 * k, 496, 88, 88, 14, Mix(P::deep, P::ink, 0.45));
    c.RoundRect(11, 496, 52, 88, 10, Mix(P::deep, P::ink, 0.45));
    c.RoundRect(616, 496, 52, 88, 10, Mix(P::deep, P::ink, 0.45));
    for (int x = 8; x < 800; x += 40) c.Disc(x, 594, 2, P::steel);
    c.Text("TOOLS", 735, 526, 22, P::amber, Align::Centre, 2);
    return c;
}

static Canvas ExitDialog() {
    // A 400 x 170 dialog: a lilac rim, a starry deep face and the question at the top.
    Canvas c(400, 170);
    c.RoundRect(0, 0, 400, 170, 24, P::lilac);
    c.RoundRect(5, 5, 390, 160, 20, P::deep);
    c.Starfield(10, 10, 380, 150, 60, 71);
    c.Text("Stop playing?", 200, 22, 32, P::white, Align::Centre, 2);
    return c;
}

// ---------------------------------------------------------------- the booster Bobbler game

static Canvas BobblerBackground() {
    // The Bobbler playfield: girders at y 90, 300 and 510, columns every 120 pixels, a rivet grid
    // every 60, hazard strips along the top and bottom edges, and two rings around the centre.
    Canvas c(800, 600);
    c.VerticalGradient(0, 0, 800, 600, Mix(P::deep, P::rust, 0.15), Mix(P::night, P::violet, 0.2));
    for (int y : {90, 300, 510}) {
        c.FillRect(0, y, 800, 30, Mix(P::steel, P::deep, 0.5));
        c.FillRect(0, y + 4, 800, 6, Mix(P::steel, P::silver, 0.2));
    }
    for (int x = 40; x < 800; x += 120) c.FillRect(x, 0, 16, 600, Mix(P::steel, P::deep, 0.65));
    for (int y = 20; y < 600; y += 60)
        for (int x = 20; x < 800; x += 60) c.Disc(x, y, 2.5, Mix(P::steel, P::deep, 0.3));
    for (int x = 0; x < 800; x += 40) {
        c.Polygon({{double(x), 0}, {x + 20.0, 0}, {x + 10.0, 14}, {x - 10.0, 14}}, Mix(P::amber, P::deep, 0.4));
        c.Polygon({{double(x), 586}, {x + 20.0, 586}, {x + 10.0, 600}, {x - 10.0, 600}}, Mix(P::amber, P::deep, 0.4));
    }
    c.Ring(400, 300, 150, 10, Mix(P::steel, P::deep, 0.3));
    c.Ring(400, 300, 100, 6, Mix(P::steel, P::deep, 0.4));
    return c;
}

// The good cell: the bolt at scale 1, filling its 64 x 64 box.
static Canvas GoodCell() {
    Canvas c(64, 64);
    DrawBolt(Pen(c, 0, 0, 1));
    return c;
}

// A 400 x 220 panel: the title, the blob and the bolt at 0.8 scale beside their instructions, and
// the green PLAY button.
static Canvas PlayPanel() {
    Canvas c(400, 220);
    c.RoundRect(0, 0, 400, 220, 22, P::amber);
    c.RoundRect(5, 5, 390, 210, 18, P::deep);
    c.Text("Patch the booster!", 200, 14, 28, P::yellow, Align::Centre, 2);
    DrawBlob(Pen(c, 56, 52, 0.8), P::rust, 0);
    c.Text("Tap the rusty blobs", 120, 68, 22, P::white, Align::Left);
    DrawBolt(Pen(c, 56, 104, 0.8));
    c.Text("Not the shiny bolts", 120, 120, 22, P::white, Align::Left);
    c.Button(120, 162, 160, 50, P::green, 16);
    c.Text("PLAY", 200, 170, 28, P::white, Align::Centre, 2);
    return c;
}

// ---------------------------------------------------------------- launcher

static Canvas LauncherBackground() {
    // The launcher's 480 x 360 background: a pale green gradient, the glowing rocket, the waving
    // robot and the title.
    Canvas c(480, 360);
    c.VerticalGradient(0, 0, 480, 360, Rgb{214, 246, 226}, Rgb{140, 212, 196});
    c.Glow(370, 90, 120, P::white, 0.5);
    DrawRocket(Pen(c, 316, 40, 0.9), RocketLook::ReadyGlow);
    DrawRobot(Pen(c, 20, 200, 1), RobotPose::Wave1);
    c.Text("Buildaroo", 170, 24, 50, P::deep, Align::Centre, 2, P::white);
    c.Text("Space Builders", 170, 92, 24, P::indigo, Align::Centre);
    return c;
}

// ---------------------------------------------------------------- the list

static void AddCorePictures(std::vector<PictureJob>& jobs) {
    // Path prefixes: G for the shared references, S for the screens, and B for the booster game.
    const std::string G = "Info/GlobalReferences/", S = "Info/screens/", B = "Info/boosterbobbler/";
    // Each entry pairs a path relative to the app folder with the function that draws it. The
    // lambdas bind the arguments for shared drawers such as LabelButton and DoorSheet.
    std::vector<PictureJob> core = {
        {G + "doctor/doctor.bmp", RobotSheet},
        {G + "images/person/face.bmp", Face},
        {G + "images/person/doctorsuit.bmp", Suit},
        {G + "images/person/doctor.bmp", Figure},
        {G + "hotspots/elevatorbutton.bmp", ElevatorButton},
        {G + "hotspots/tohall.bmp", ToHall},
        {G + "pictures/twinkle.bmp", Twinkle},
        {G + "pictures/backbutton.bmp", BackButton},
        {S + "introscreen/background.bmp", IntroBackground},
        {S + "introscreen/startbutton/startbutton.bmp", StartButton},
        {S + "introscreen/quitbutton/quitbutton.bmp", [] { return LabelButton(120, 60, P::violet, "BYE", 26); }},
        {S + "floor1hall1/background.bmp", HallBackground},
        {S + "floor1hall1/doors/workshopdoor.bmp", [] { return DoorSheet(Mix(P::orange, P::rust, 0.4), "WORKSHOP", 0); }},
        {S + "floor1hall1/doors/launchdoor.bmp", [] { return DoorSheet(Mix(P::red, P::violet, 0.3), "LAUNCH PAD", 1); }},
        {S + "floor1hall1/doors/crewdoor.bmp", [] { return DoorSheet(Mix(P::teal, P::deep, 0.3), "CREW ROOM", 2); }},
        {S + "floor1hall1/comet/comet.bmp", Comet},
        {S + "emptyworkshoproom/background.bmp", WorkshopBackground},
        {S + "emptyworkshoproom/gear/gear.bmp", GearSheet},
        {S + "launchdoorroom/background.bmp", LaunchBackground},
        {S + "launchdoorroom/rocket/rocket.bmp", RocketSheet},
        {S + "launchdoorroom/blueprint/blueprint.bmp", BlueprintSheet},
        {S + "launchdoorroom/launchbutton/launchbutton.bmp", LaunchButtonSheet},
        {S + "crewroom/background.bmp", CrewBackground},
        {S + "crewroom/porthole/porthole.bmp", PortholeSheet},
        {S + "elevator/background.bmp", ElevatorBackground},
        {S + "elevator/panel/panel.bmp", Panel},
        {S + "elevator/indicator/indicator.bmp", Indicator},
        {S + "reminderscreen1/background.bmp", [] { return Reminder(1); }},
        {S + "reminderscreen2/background.bmp", [] { return Reminder(2); }},
        {S + "reminderscreen3/background.bmp", [] { return Reminder(3); }},
        {S + "liftoff/background.bmp", LiftoffBackground},
        {S + "liftoff/flyrocket/flyrocket.bmp", FlyRocketSheet},
        {S + "liftoff/homebutton/homebutton.bmp", HomeButton},
        {S + "tools/toolbar.bmp", ToolBar},
        {S + "tools/left.bmp", [] { return ArrowButton(true); }},
        {S + "tools/right.bmp", [] { return ArrowButton(false); }},
        {S + "cursors/dialog/exitdialog.bmp", ExitDialog},
        {S + "cursors/dialog/exityes.bmp", [] { return LabelButton(120, 60, P::green, "YES", 26); }},
        {S + "cursors/dialog/exitno.bmp", [] { return LabelButton(120, 60, P::red, "NO", 26); }},
        {B + "background.bmp", BobblerBackground},
        {B + "good.bmp", GoodCell},
        {B + "play1/play1.bmp", PlayPanel},
        {"Info/launcher/background.bmp", LauncherBackground},
        {"Info/launcher/quit.bmp", [] { return LabelButton(220, 64, P::red, "QUIT", 30); }},
    };
    // Appended after any jobs that adders called earlier have already put in the list.
    jobs.insert(jobs.end(), core.begin(), core.end());
    // The booster game's rusty blobs and its lives: BoosterAssets.cpp.
    for (const char* tool : kTools) {
        std::string t = tool;
        // t is captured by value because the jobs are drawn only after this function has returned.
        jobs.push_back({G + "tools/" + t + "/icon.bmp", [t] { return ToolIconSheet(t); }});
        jobs.push_back({G + "tools/" + t + "/cursor.bmp", [t] { return ToolCursor(t); }});
    }
    // Only the wrench, hammer and sponge get a pickup picture.
    for (std::string t : {"wrench", "hammer", "sponge"}) jobs.push_back({G + "tools/" + t + "/pickup.bmp", [t] { return Pickup(t); }});

    // The launcher's picture buttons: each in its normal look and, as "<name>_on", lit up for
    // the pointer hovering over it.
    struct LauncherButton {
        const char* name;
        int w, h;
        Rgb face;
        const char* label;
        int size;
    };
    // Each button yields two files: its normal face and an _on face mixed with white at 0.35.
    const LauncherButton launcherButtons[] = {
        {"play", 260, 64, P::green, "PLAY", 30},          {"personalize", 260, 64, P::teal, "MY PHOTO", 26},
        {"options", 260, 64, P::violet, "OPTIONS", 28},   {"webpage", 260, 48, P::indigo, "WEB PAGE", 22},
        {"ok", 120, 44, P::green, "OK", 24},              {"minimize", 24, 24, P::indigo, "_", 14},
        {"beep", 24, 24, P::indigo, "~", 14},             {"close", 24, 24, P::red, "x", 14},
    };
    for (const auto& b : launcherButtons) {
        jobs.push_back({std::string("Info/launcher/") + b.name + ".bmp",
                        [b] { return LabelButton(b.w, b.h, b.face, b.label, b.size); }});
        jobs.push_back({std::string("Info/launcher/") + b.name + "_on.bmp",
                        [b] { return LabelButton(b.w, b.h, Mix(b.face, P::white, 0.35), b.label, b.size); }});
    }
}

// Registers AddCorePictures during static initialisation, the same way the other sections register
// theirs.
static DemoAssetSection coreSection{AddCorePictures, nullptr};

// The registry is a function-local static, built on its first call, so DemoAssetSection
// constructors in any file can use it during static initialisation, whatever order the files are
// initialised in.
DemoAssetSections& RegisteredDemoAssetSections() {
    static DemoAssetSections sections;
    return sections;
}

// A null adder is skipped, so a section may supply only pictures or only sounds.
DemoAssetSection::DemoAssetSection(AddPictures pictures, AddSounds sounds) {
    if (pictures) RegisteredDemoAssetSections().pictures.push_back(pictures);
    if (sounds) RegisteredDemoAssetSections().sounds.push_back(sounds);
}

// First gathers every job from the registered adders, then draws and saves the jobs one at a time.
// A failed save records "path: error" in problems and the loop carries on; the return value counts
// only the files saved.
int MakeDemoPictures(const std::filesystem::path& appDir, std::vector<std::string>& problems) {
    std::vector<PictureJob> jobs;
    for (auto add : RegisteredDemoAssetSections().pictures) add(jobs);
    int made = 0;
    for (const auto& job : jobs) {
        std::string error;
        // job.path uses forward slashes and is joined to appDir with the filesystem path operator.
        if (job.draw().SaveBmp(appDir / job.path, error))
            ++made;
        else
            problems.push_back(job.path + ": " + error);
    }
    return made;
}
