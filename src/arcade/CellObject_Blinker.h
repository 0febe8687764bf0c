#pragma once
// A Breaker piece that stands still: one of the block of cells the ball knocks out, or (with the
// good-cell flag) the paddle, which goes to its goal point on every tick.
#include "arcade/CellObject.h"

class CellObject_Blinker : public CellObject {
public:
    using CellObject::CellObject;

    // The paddle moves to its goal; a cell stays where it is.
    void Update() {
        if (!IsGoodCell()) return;
        Setxpos(XGoal());
        Setypos(YGoal());
    }
};
