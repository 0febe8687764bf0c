#pragma once
// A named rectangle in the pixel space of one frame (origin at the frame's top-left corner).
#include <string>

struct Region {
    std::string Name;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    // Left and top edges inside, right and bottom edges outside.
    bool AreWeInRegion(int X, int Y) const { return X1 <= X && X < X2 && Y1 <= Y && Y < Y2; }
    // All four edges inside: the rule of the region lookup.
    bool ContainsWithEdges(int x, int y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
};
