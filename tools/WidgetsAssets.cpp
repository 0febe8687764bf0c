// The parts bay and its question screen: a shelf of rocket parts (a scroll menu), the workbench
// that shows the part picked last, the part counter the guide reads out (a point system), the
// quiz wheel (a pie menu) with its question badges, and the spoken question with its answers.
#include <cctype>
#include <cmath>
#include <string>

#include "DemoAssets.h"
#include "DemoFigures.h"

using P = Palette;
using Align = Canvas::Align;

namespace {

// Draws the parts bay and rocket quiz pictures and lists the guide's spoken lines for them.
// AddWidgetsPictures and AddWidgetsSounds only push jobs: each picture job holds a drawing
// function, often a lambda capturing a part name, instead of a finished picture. Each part picture
// (shelf tile, workbench frame, quiz card and answer button) goes through DrawPart, whose shapes
// sit in coordinates about (0, 0), with the Pen arguments placing and scaling them. The order of
// kParts sets the bench frame order, and the counter frames and counted speech lines assume
// exactly eight parts.
const char* const kParts[] = {"bolt", "gear", "spring", "wheel", "pipe", "fin", "antenna", "battery"};
// Must equal the number of names in kParts. BenchSheet, CounterSheet and AddWidgetsSounds size
// their frames and loops from it, while the counter text and the last spoken line hard-code eight.
constexpr int kPartCount = 8;

// ---------------------------------------------------------------- the parts, in a 64 x 64 box

void DrawGear(const Pen& p, Rgb body) {
    // Eight teeth at 45° steps on a circle of radius 22. They are drawn before the body disc so
    // that the body covers their inner halves and only the outer bumps show.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        double cx = 22 * std::cos(a), cy = 22 * std::sin(a);
        p.Disc(cx, cy, 7, body);
    }
    p.Disc(0, 0, 22, body);
    p.Disc(0, 0, 8, P::ink);
    p.Ring(0, 0, 15, 2, Mix(body, P::white, 0.4));
}

// A name not handled here draws nothing. "engine" is not on the shelf; it appears only on the
// answered quiz card and as an answer button.
void DrawPart(const Pen& p, const std::string& part) {
    if (part == "bolt") {
        p.Poly({{-16, -28}, {16, -28}, {22, -18}, {16, -8}, {-16, -8}, {-22, -18}}, P::silver);
        p.Rect(-8, -8, 16, 36, Mix(P::silver, P::steel, 0.4));
        for (int y = -4; y < 28; y += 7) p.Line(-9, y, 9, y + 3, 2, P::steel);
    } else if (part == "gear") {
        DrawGear(p, P::amber);
    } else if (part == "spring") {
        // Six coils spaced 9 apart, from y = -22 to 23, alternating two shades. The smaller dark
        // ovals drawn afterwards hollow each coil out.
        for (int k = 0; k < 6; ++k) p.Oval(0, -22 + k * 9, 18, 6, k % 2 ? P::teal : Mix(P::teal, P::white, 0.4));
        for (int k = 0; k < 6; ++k) p.Oval(0, -22 + k * 9, 12, 3, Mix(P::night, P::deep, 0.5));
    } else if (part == "wheel") {
        p.Disc(0, 0, 28, P::ink);
        p.Disc(0, 0, 18, P::silver);
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3;
            p.Line(0, 0, 16 * std::cos(a), 16 * std::sin(a), 3, P::steel);
        }
        p.Disc(0, 0, 5, P::red);
    } else if (part == "pipe") {
        p.Rect(-26, -8, 52, 16, P::green);
        p.Rect(-30, -12, 8, 24, Mix(P::green, P::ink, 0.3));
        p.Rect(22, -12, 8, 24, Mix(P::green, P::ink, 0.3));
        p.Rect(-20, -5, 40, 3, Mix(P::green, P::white, 0.4));
    } else if (part == "fin") {
        p.Poly({{-20, 28}, {-20, -14}, {22, 28}}, P::red);
        p.Poly({{-20, -14}, {-14, -28}, {-14, 10}}, Mix(P::red, P::white, 0.3));
        p.Rect(-24, 24, 50, 6, P::silver);
    } else if (part == "antenna") {
        p.Line(0, 28, 0, -14, 4, P::silver);
        p.Disc(0, -20, 7, P::red);
        p.Arc(0, -20, 16, 3, -2.4, -0.7, P::yellow);
        p.Arc(0, -20, 24, 3, -2.4, -0.7, P::yellow);
        p.Round(-14, 22, 28, 8, 3, P::steel);
    } else if (part == "battery") {
        p.Round(-16, -22, 32, 50, 6, P::indigo);
        p.Rect(-7, -28, 14, 6, P::silver);
        p.Rect(-16, 4, 32, 24, P::green);
        p.Poly({{2, -16}, {-8, 2}, {0, 2}, {-4, 18}, {8, -2}, {0, -2}}, P::yellow);
    } else if (part == "engine") {
        p.Round(-18, -28, 36, 26, 6, P::silver);
        p.Poly({{-14, -2}, {14, -2}, {22, 18}, {-22, 18}}, P::steel);
        p.Poly({{-16, 18}, {16, 18}, {8, 30}, {0, 36}, {-8, 30}}, P::orange);
        p.Poly({{-8, 18}, {8, 18}, {0, 32}}, P::yellow);
    }
}

// ---------------------------------------------------------------- the parts bay

Canvas PartsBayBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::teal, P::deep, 0.55), P::steel, 23);
    c.Text("PARTS BAY", 400, 34, 34, P::amber, Align::Centre, 3);
    // The workbench corner behind the bench and the counter.
    c.RoundRect(28, 98, 244, 272, 16, Mix(P::ink, P::deep, 0.4));
    c.Text("PICK A PART", 150, 372, 16, P::silver, Align::Centre, 2);
    // The quiz wheel's ring, through the middles of its badges.
    c.Ring(482, 220, 75, 6, Mix(P::amber, P::deep, 0.5));
    c.Text("QUIZ WHEEL", 482, 316, 18, P::yellow, Align::Centre, 2);
    // The shelf the parts stand on.
    c.RoundRect(126, 462, 552, 100, 14, Mix(P::rust, P::ink, 0.45));
    c.FillRect(134, 552, 536, 6, P::amber);
    return c;
}

// Two 80 x 80 frames: the part on its tile, and the tile dimmed with a tick once it is on the bench.
Canvas PartSheet(const std::string& part) {
    Canvas c(160, 80);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 80;
        // Frame 0 uses the indigo-teal tile, and frame 1 the dimmed steel tile.
        c.Button(ox + 2, 2, 76, 76, i ? Mix(P::steel, P::ink, 0.4) : Mix(P::indigo, P::teal, 0.4), 14);
        // At scale 0.9, a part spanning about ±30 stays within roughly ±27, inside the 76-pixel
        // tile's half-width of 38.
        DrawPart(Pen(c, ox + 40, 40, 0.9), part);
        if (i) {
            c.Disc(ox + 62, 62, 13, P::green);
            c.Line(ox + 55, 62, ox + 60, 68, 4, P::white);
            c.Line(ox + 60, 68, ox + 69, 55, 4, P::white);
        }
    }
    return c;
}

Canvas ArrowButton(bool forward) {
    Canvas c(70, 80);
    c.Button(2, 2, 66, 76, P::orange, 14);
    // d mirrors the triangle about x = 35. Forward puts the base at x = 21 and the tip at 51;
    // backward puts the base at 49 and the tip at 19.
    double d = forward ? 1 : -1;
    c.Polygon({{35 - 14 * d, 20}, {35 + 16 * d, 40}, {35 - 14 * d, 60}}, P::white);
    return c;
}

// Nine 220 x 170 frames: the empty bench, then each part on it.
Canvas BenchSheet() {
    Canvas c(220 * (kPartCount + 1), 170);
    // Uses <= so that there are kPartCount + 1 frames. Frame 0 is the empty bench, and frame i
    // shows kParts[i - 1].
    for (int i = 0; i <= kPartCount; ++i) {
        int ox = i * 220;
        c.RoundRect(ox + 6, 6, 208, 158, 14, Mix(P::steel, P::ink, 0.2));
        c.RoundRect(ox + 14, 14, 192, 112, 10, Mix(P::night, P::deep, 0.6));
        c.FillRect(ox + 10, 130, 200, 10, P::amber);
        if (i == 0) {
            c.Text("?", ox + 110, 36, 48, Mix(P::silver, P::deep, 0.4), Align::Centre);
        } else {
            c.Glow(ox + 110, 70, 60, P::teal, 0.35);
            DrawPart(Pen(c, ox + 110, 70, 1.5), kParts[i - 1]);
        }
        std::string label = i == 0 ? "WORKBENCH" : kParts[i - 1];
        // The cast to unsigned char keeps std::toupper defined for characters whose char value is
        // negative.
        for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        c.Text(label, ox + 110, 140, 16, P::white, Align::Centre, 2);
    }
    return c;
}

// Nine 220 x 60 frames: "PARTS n/8" and eight lamps, n of them lit.
Canvas CounterSheet() {
    Canvas c(220 * (kPartCount + 1), 60);
    for (int n = 0; n <= kPartCount; ++n) {
        int ox = n * 220;
        c.Button(ox + 2, 2, 216, 56, Mix(P::indigo, P::ink, 0.3), 12);
        // The label is centred at x = 60 in the left half, which leaves the right half of the
        // frame for the lamps.
        c.Text("PARTS " + std::to_string(n) + "/8", ox + 60, 8, 16, P::white, Align::Centre, 2);
        for (int k = 0; k < kPartCount; ++k) {
            // Two rows of four lamps, 22 apart. For example, k = 5 gives x = ox + 142 and y = 38.
            int x = ox + 120 + (k % 4) * 22, y = 16 + (k / 4) * 22;
            // Frame n lights lamps 0 to n - 1, so frame 0 is all dark and frame 8 is all lit.
            c.Disc(x, y, 8, k < n ? P::yellow : Mix(P::steel, P::ink, 0.4));
            if (k < n) c.Star(x, y, 6, 2.5, 4, P::white);
        }
    }
    return c;
}

Canvas WheelHub() {
    Canvas c(60, 60);
    c.Disc(30, 30, 29, Mix(P::amber, P::ink, 0.3));
    c.Disc(30, 30, 24, P::amber);
    c.Text("QUIZ", 30, 22, 13, P::ink, Align::Centre);
    return c;
}

// Two 60 x 60 frames: the badge and the badge with a shine.
Canvas BadgeSheet(bool star) {
    Canvas c(120, 60);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 60;
        Rgb rim = star ? Mix(P::amber, P::rust, 0.4) : Mix(P::teal, P::ink, 0.4);
        c.Disc(ox + 30, 30, 29, rim);
        c.Disc(ox + 30, 30, 24, star ? P::yellow : P::teal);
        if (star) c.Star(ox + 30, 31, 18, 8, 5, P::amber);
        else c.Text("?", ox + 30, 10, 30, P::white, Align::Centre, 2);
        // Only the second frame gets the small white shine star.
        if (i) c.Star(ox + 44, 14, 9, 3, 4, P::white);
    }
    return c;
}

// ---------------------------------------------------------------- the question screen

Canvas QuizBackground() {
    Canvas c(800, 600);
    DrawStationRoom(c, Mix(P::violet, P::deep, 0.5), P::steel, 27);
    c.Text("ROCKET QUIZ", 400, 34, 34, P::amber, Align::Centre, 3);
    return c;
}

// Two 520 x 340 frames: the question, and the question answered.
Canvas QuizCardSheet() {
    Canvas c(1040, 340);
    for (int i = 0; i < 2; ++i) {
        int ox = i * 520;
        c.RoundRect(ox + 4, 4, 512, 332, 22, Mix(P::silver, P::steel, 0.3));
        c.RoundRect(ox + 12, 12, 496, 316, 18, P::white);
        c.Text("Which part makes", ox + 260, 30, 28, P::deep, Align::Centre);
        c.Text("the rocket go up?", ox + 260, 70, 28, P::deep, Align::Centre);
        c.Disc(ox + 470, 52, 24, P::orange);
        c.Text("?", ox + 470, 34, 30, P::white, Align::Centre);
        // The second frame adds the answer panel, with the engine drawn on the left and the praise
        // text and star on the right.
        if (i) {
            c.RoundRect(ox + 40, 150, 440, 160, 18, Mix(P::green, P::white, 0.6));
            DrawPart(Pen(c, ox + 120, 230, 1.3), "engine");
            c.Text("YES! THE ENGINE!", ox + 320, 190, 26, P::deep, Align::Centre);
            c.Star(ox + 320, 268, 26, 11, 5, P::yellow);
        }
    }
    return c;
}

Canvas AnswerButton(const std::string& part) {
    Canvas c(120, 120);
    c.Button(2, 2, 116, 116, Mix(P::indigo, P::teal, 0.3), 18);
    DrawPart(Pen(c, 60, 58, 1.3), part);
    return c;
}

void AddWidgetsPictures(std::vector<PictureJob>& jobs) {
    const std::string B = "Info/screens/partsbay/";
    jobs.push_back({B + "background.bmp", PartsBayBackground});
    jobs.push_back({B + "bench/bench.bmp", BenchSheet});
    jobs.push_back({B + "partcount/partcount.bmp", CounterSheet});
    jobs.push_back({B + "quizwheel/hub.bmp", WheelHub});
    jobs.push_back({B + "partsshelf/arrows/backarrow.bmp", [] { return ArrowButton(false); }});
    jobs.push_back({B + "partsshelf/arrows/forwardarrow.bmp", [] { return ArrowButton(true); }});
    // Each lambda captures the pointer to a string literal held in kParts. The literal lives for
    // the whole program, so the pointer stays valid whenever the job runs.
    for (const char* part : kParts)
        jobs.push_back({B + "partsshelf/parts/" + part + ".bmp", [part] { return PartSheet(part); }});
    const std::string Q = "Info/GlobalReferences/questions/";
    // The star badge and the question badge share BadgeSheet; the flag picks the star or the "?"
    // face.
    jobs.push_back({Q + "rocketquestion/badge.bmp", [] { return BadgeSheet(false); }});
    jobs.push_back({Q + "starbadge/badge.bmp", [] { return BadgeSheet(true); }});
    const std::string Z = "Info/screens/partsquiz/";
    jobs.push_back({Z + "background.bmp", QuizBackground});
    jobs.push_back({Z + "quizcard/quizcard.bmp", QuizCardSheet});
    // These pointers also point to string literals, so capturing them by value in the lambda stays
    // valid after this loop's initializer list is gone.
    for (const char* part : {"wheel", "engine", "antenna"})
        jobs.push_back({Z + "quizcard/answers/" + part + "answer.bmp", [part] { return AnswerButton(part); }});
}

// ---------------------------------------------------------------- what is said

void AddWidgetsSounds(std::vector<SoundJob>& jobs) {
    const std::string speech = "Info/GlobalReferences/doctor/speech/";
    // Holds seven phrases, indexed n - 1 for n = 1..7. If kPartCount grows, this array must grow
    // with it, or the loop reads past its end.
    const char* counts[] = {"One part", "Two parts", "Three parts", "Four parts",
                            "Five parts", "Six parts", "Seven parts"};
    // Stops before kPartCount, so it writes partsbetter1 to partsbetter7. Eight has its own line
    // below with different words.
    for (int n = 1; n < kPartCount; ++n)
        jobs.push_back(SpokenLine(speech + "partsbetter" + std::to_string(n) + ".wma",
                                  std::string(counts[n - 1]) + " on the workbench!"));
    jobs.push_back(SpokenLine(speech + "partsbetter8.wma", "Eight parts! Every part is on the workbench. Well done!"));
    jobs.push_back(SpokenLine(speech + "partsbadge.wma", "That is your star badge for the rocket quiz!"));
    const std::string card = "Info/screens/partsquiz/quizcard/";
    jobs.push_back(SpokenLine(card + "ask.wma", "Which part makes the rocket go up? The wheel, the engine, or the antenna?"));
    jobs.push_back(SpokenLine(card + "tryagain.wma", "Not that one. Try again!"));
    jobs.push_back(SpokenLine(card + "right.wma", "Yes! The engine pushes the rocket up. You won a star badge!"));
}

// Hands both functions to DemoAssetSection through an object at namespace scope in this file.
DemoAssetSection section{AddWidgetsPictures, AddWidgetsSounds};

}  // namespace
