#pragma once
// Where the 800 x 600 frame goes in a window of any size: scaled to fit with its aspect kept
// (by a whole multiple where that fills at least four fifths of the fit), centred, black bars on
// the sides that are left over. Worked out from the size the window
// really has (the window system may grant another size than the one asked for), in the units
// of the caller: window points for the pointer, drawable pixels for drawing.
struct FramePlacement {
    int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in the window
    int windowW = 0, windowH = 0;

    bool Unscaled() const;
    bool operator==(const FramePlacement&) const = default;
};

FramePlacement PlaceFrame(int windowW, int windowH, int frameW = 800, int frameH = 600);

// A window position mapped to frame pixels, rounded down and clamped onto the frame; inside is
// false when the position is on a bar beside the picture (or outside the window).
struct FramePoint {
    int x = 0, y = 0;
    bool inside = false;
};
FramePoint WindowToFrame(const FramePlacement& placement, int wx, int wy, int frameW = 800, int frameH = 600);
