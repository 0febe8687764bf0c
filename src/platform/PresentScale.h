#pragma once
// How the 800 x 600 frame fills an output of real pixels (a window, or the whole screen, on a
// display of any density): the picture keeps its aspect and is centred. It is scaled by the
// largest whole multiple that fits, copied pixel for pixel and so perfectly sharp, when that
// multiple fills at least four fifths of what the full fit would (800 x 600 at 1x, 2560 x 1440
// at 2x, 3840 x 2160 at 3x); otherwise it is scaled smoothly to the full fit (1920 x 1080 at
// 1.8x), where a whole multiple would leave the picture small in a wide border.
struct PresentPlacement {
    int x = 0, y = 0;           // top left of the picture in the output
    int width = 0, height = 0;  // the picture's size in the output
    bool wholeMultiple = false; // true: nearest-pixel copies; false: smooth scaling
    int multiple = 0;           // the whole multiple when wholeMultiple
};

PresentPlacement PlaceFrame(int outputWidth, int outputHeight, int frameWidth = 800, int frameHeight = 600);

// Maps an output pixel back to frame coordinates (rounded down, clamped into the frame).
void OutputToFrame(const PresentPlacement& placement, int ox, int oy, int* fx, int* fy, int frameWidth = 800,
                   int frameHeight = 600);
