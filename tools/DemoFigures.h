#pragma once
// The demo's recurring figures, drawn in their own design units and placed with a Pen (an
// offset and a scale), so the same rocket, robot or tool appears at any size: as an object's
// frames, in a cursor, on a reminder card.
#include <algorithm>
#include <string>
#include <vector>

#include "AssetCanvas.h"

class Pen {
public:
    Pen(Canvas& canvas, double originX, double originY, double scale) : c(canvas), ox(originX), oy(originY), s(scale) {}
    double X(double x) const { return ox + x * s; }
    double Y(double y) const { return oy + y * s; }
    void Rect(double x, double y, double w, double h, Rgb col) const;
    void Round(double x, double y, double w, double h, double r, Rgb col) const;
    void Disc(double x, double y, double r, Rgb col) const { c.Disc(X(x), Y(y), r * s, col); }
    void Oval(double x, double y, double rx, double ry, Rgb col) const { c.Ellipse(X(x), Y(y), rx * s, ry * s, col); }
    void Ring(double x, double y, double r, double t, Rgb col) const { c.Ring(X(x), Y(y), r * s, t * s, col); }
    // A band of a ring from angle a0 to a1 (radians, clockwise on screen).
    void Arc(double x, double y, double r, double t, double a0, double a1, Rgb col) const;
    void Poly(std::vector<Point> pts, Rgb col) const;
    void Line(double x0, double y0, double x1, double y1, double t, Rgb col) const {
        c.Line(X(x0), Y(y0), X(x1), Y(y1), std::max(1.0, t * s), col);
    }
    void Star(double x, double y, double outer, double inner, int n, Rgb col, double turn = 0) const {
        c.Star(X(x), Y(y), outer * s, inner * s, n, col, turn);
    }
    Canvas& c;
    double ox, oy, s;
};

// The guide robot "Robo" in a 120 x 140 box.
enum class RobotPose { Idle, Blink, Talk1, Talk2, Wave1, Wave2 };
void DrawRobot(const Pen& p, RobotPose pose);

// The rocket in a 160 x 300 box, in every look the story gives it.
enum class RocketLook { Broken, BrokenSpark, Half, HalfGlint, HullFixed, HullFixedPuff, Ready, ReadyGlow, Ouch1, Ouch2, Flying };
void DrawRocket(const Pen& p, RocketLook look);
// Sparkles around the rocket box (an overlay frame): variant 0 or 1.
void DrawSparkles(const Pen& p, int variant);

// A tool in a 64 x 64 box centred on the pen's origin (design units -32..32).
void DrawTool(const Pen& p, const std::string& tool);
// The pointer tip drawn on every cursor, its point at the pen's origin.
void DrawPointerTip(const Pen& p);

// A Bobbler cell: a rusty blob (squash 0 or 1) or its patched plate, in a 64 x 64 box.
void DrawBlob(const Pen& p, Rgb body, int squash);
void DrawPatch(const Pen& p);
void DrawBolt(const Pen& p);

// The inside of the station: wall panels, a window band onto space and a floor.
void DrawStationRoom(Canvas& c, Rgb wall, Rgb floor, uint32_t seed, bool windowBand = true);
// Deep space with stars, for outdoor scenes.
void DrawSpace(Canvas& c, uint32_t seed);
