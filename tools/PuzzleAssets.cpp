// The fuel lab: the puzzle room where the child leads fuel from the tank through pipes and a
// filter into the rocket's engine. Its background, the puzzle pieces (one 48 x 48 frame per kind
// and the "dirt" layer drawn over a fuel drop), the piece menu, the start and reset buttons, the
// rocket's fuel gauge, the "FUEL OK" sign, the board's chime and buzz, and the guide's lines.
#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

const std::string S = "Info/screens/fuellab/";
const std::string Pieces = "Info/GlobalReferences/puzzlepieces/";

Canvas FuelLabBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::indigo, P::steel, 0.3), P::steel, 25);
    c.Text("FUEL LAB", 400, 18, 30, P::amber, Align::Centre, 2);
    // The board's panel behind the grid (123..699 x 90..474).
    c.RoundRect(113, 80, 596, 404, 12, Mix(P::night, P::steel, 0.25));
    c.FillRect(123, 90, 576, 384, Mix(P::deep, P::steel, 0.35));
    // The tank on the left, its outlet at row 2.
    c.RoundRect(20, 150, 90, 150, 16, P::silver);
    c.RoundRect(28, 160, 74, 130, 12, Mix(P::green, P::deep, 0.3));
    c.Text("FUEL", 65, 200, 18, P::white, Align::Centre, 2);
    c.FillRect(110, 196, 61, 30, P::silver);
    // The rocket on the right, its engine inlet at row 5.
    c.Polygon({{720.0, 250.0}, {790.0, 250.0}, {755.0, 150.0}}, P::red);
    c.RoundRect(720, 250, 70, 190, 10, P::white);
    c.FillRect(699, 340, 21, 30, P::silver);
    // The strip where the piece menu and the buttons sit.
    c.RoundRect(10, 486, 780, 104, 14, Mix(P::night, P::steel, 0.2));
    return c;
}

void DrawPipe(Canvas& c, int ox, bool acrossIn, bool down, bool up) {
    Rgb body = P::silver, inner = Mix(P::steel, P::night, 0.3);
    // The pipe comes in from the left and leaves right, down or up.
    if (acrossIn) c.FillRect(ox, 16, 30, 16, body);
    if (down) c.FillRect(ox + 16, 16, 16, 32, body);
    if (up) c.FillRect(ox + 16, 0, 16, 32, body);
    if (!down && !up) c.FillRect(ox, 16, 48, 16, body);
    c.FillRect(ox + 20, 20, 8, 8, inner);
    c.Polygon({{ox + 34.0, 24.0 - 6}, {ox + 44.0, 24.0}, {ox + 34.0, 24.0 + 6}}, P::amber);
}

// One 48 x 48 frame per piece kind, side by side, then the dirt layer.
Canvas PieceSheet() {
    Canvas c(48 * 8, 48);
    // 0: the fuel drop (matter).
    c.Disc(24, 28, 15, P::green);
    c.Polygon({{24.0, 4.0}, {36.0, 24.0}, {12.0, 24.0}}, P::green);
    c.Disc(19, 24, 4, Mix(P::green, P::white, 0.6));
    // 1: lpipe (to the right), 2: reverselpipe (down), 3: spipe (up).
    DrawPipe(c, 48, true, false, false);
    DrawPipe(c, 96, true, true, false);
    DrawPipe(c, 144, true, false, true);
    // 4: the dirt filter: a mesh in a frame.
    c.RoundRect(192 + 4, 4, 40, 40, 8, P::amber);
    c.FillRect(192 + 10, 10, 28, 28, Mix(P::night, P::steel, 0.4));
    for (int k = 0; k < 5; ++k) {
        c.Line(192 + 12 + 6 * k, 10, 192 + 12 + 6 * k, 38, 1.5, P::silver);
        c.Line(192 + 10, 12 + 6 * k, 192 + 38, 12 + 6 * k, 1.5, P::silver);
    }
    // 5: the goal: the rocket's engine.
    c.RoundRect(240 + 4, 6, 40, 36, 8, P::red);
    c.Disc(240 + 24, 24, 11, P::night);
    c.Disc(240 + 24, 24, 6, P::orange);
    // 6: an obstacle rock.
    c.Disc(288 + 24, 26, 18, Mix(P::rust, P::steel, 0.4));
    c.Disc(288 + 18, 20, 5, Mix(P::rust, P::white, 0.3));
    // 7: the dirt layer: brown specks on the key colour, drawn over a drop.
    for (auto [x, y] : {std::pair{18, 24}, {28, 30}, {22, 34}, {30, 22}, {16, 32}})
        c.Disc(336 + x, y, 4, P::rust);
    return c;
}

// The menu's hub and its two items, each two frames (plain, lit).
Canvas MenuHub() {
    Canvas c(48, 48);
    c.Disc(24, 24, 22, P::steel);
    c.Disc(24, 24, 16, Mix(P::night, P::steel, 0.3));
    c.Text("PIPES", 24, 18, 10, P::white, Align::Centre, 0);
    return c;
}

Canvas MenuItem(bool down) {
    Canvas c(96, 48);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 48;
        c.RoundRect(ox, 0, 48, 48, 10, i ? P::amber : P::teal);
        Canvas pipe(48, 48);
        DrawPipe(pipe, 0, true, down, false);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (pipe.Get(x, y) != kKey) c.Set(ox + x, y, pipe.Get(x, y));
    }
    return c;
}

Canvas PipeCursor(bool down) {
    Canvas c(48, 48);
    DrawPipe(c, 0, true, down, false);
    return c;
}

Canvas FuelGauge() {
    // Two frames: empty and full.
    Canvas c(120, 80);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 60;
        c.RoundRect(ox + 4, 4, 52, 72, 10, P::silver);
        c.FillRect(ox + 12, 12, 36, 56, P::night);
        if (i) c.FillRect(ox + 12, 16, 36, 52, P::green);
        else c.FillRect(ox + 12, 60, 36, 8, P::red);
    }
    return c;
}

Canvas FuelOkSign() {
    Canvas c(300, 90);
    c.Button(0, 0, 300, 90, P::green, 20);
    c.Text("FUEL OK!", 150, 22, 36, P::white, Align::Centre, 2);
    return c;
}

void AddPuzzlePictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({S + "background.bmp", FuelLabBackground});
    jobs.push_back({Pieces + "pieces.bmp", PieceSheet});
    jobs.push_back({Pieces + "cursors/lpipecursor.bmp", [] { return PipeCursor(false); }});
    jobs.push_back({Pieces + "cursors/reverselpipecursor.bmp", [] { return PipeCursor(true); }});
    jobs.push_back({S + "piecemenu/hub.bmp", MenuHub});
    jobs.push_back({S + "piecemenu/lpipeitem.bmp", [] { return MenuItem(false); }});
    jobs.push_back({S + "piecemenu/reverselpipeitem.bmp", [] { return MenuItem(true); }});
    jobs.push_back({S + "buttons/start.bmp", [] { return LabelButton(130, 56, P::green, "START", 24); }});
    jobs.push_back({S + "buttons/reset.bmp", [] { return LabelButton(130, 56, P::orange, "RESET", 24); }});
    jobs.push_back({S + "buttons/hint.bmp", [] { return LabelButton(56, 56, P::violet, "?", 30); }});
    jobs.push_back({S + "rocket/gauge.bmp", FuelGauge});
    jobs.push_back({S + "invention/fuelok.bmp", FuelOkSign});
}

void AddPuzzleSounds(std::vector<SoundJob>& jobs) {
    jobs.push_back({S + "board/highlight2.wma",
                    [] {
                        Pcm p;
                        AddTone(p, 0.0, 0.12, 880, 0.5, Wave::Sine, {0.005, 0.05, 8});
                        AddTone(p, 0.08, 0.2, 1320, 0.4, Wave::Sine, {0.005, 0.1, 6});
                        Normalize(p, 0.7);
                        return p;
                    },
                    48000});
    jobs.push_back({S + "board/beep.wma",
                    [] {
                        Pcm p;
                        AddTone(p, 0.0, 0.15, 220, 0.5, Wave::Square, {0.005, 0.04, 0});
                        LowPass(p, 0.0, 0.15, 1800, 900);
                        Normalize(p, 0.5);
                        return p;
                    },
                    48000});
    const std::string speech = "Info/GlobalReferences/doctor/speech/";
    jobs.push_back(SpokenLine(speech + "fuelhint.wma",
                              "Lead the fuel to the rocket! Put a down pipe and a right pipe on the grid, then press "
                              "start. The filter cleans the fuel."));
    jobs.push_back(SpokenLine(speech + "better1fuelrocket.wma", "The rocket is full of clean fuel. Great work, engineer!"));
}

DemoAssetSection section{AddPuzzlePictures, AddPuzzleSounds};

}  // namespace
