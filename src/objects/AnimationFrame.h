#pragma once
// One frame: a rectangle of the object's picture and where it goes on the screen.
#include <string>

struct AnimationFrame {
    std::string Name;
    std::string RegionName = "nothing";  // the frame's name when it has a region file
    int textureX = 0, textureY = 0;
    int width = 0, height = 0;
    // Placement: >= 0 absolute; -1 the object's own position ("stable"); -n the object's position + n.
    int ScreenX = 0, ScreenY = 0;
    int FrameSetWidth = 0, FrameSetHeight = 0;  // 0 = use the frame's own size
    bool IsVirt = false;
};

// The frame placement rule: a coordinate of 0 or more is absolute, -1 is the base itself, any
// other negative value -n is base + n.
inline int PlaceCoordinate(int base, int v) {
    if (v >= 0) return v;
    if (v == -1) return base;
    return base - v;
}
