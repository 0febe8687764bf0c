#pragma once
// A Bobbler cell: drifts at its own velocity and bounces off the edges of the 800 x 600 screen,
// faster after a bounce than before. A game played at a slower pace scales every speed down.
#include "arcade/CellObject.h"

class CellObject_Bobbler : public CellObject {
public:
    static constexpr int kScreenRight = 800;
    static constexpr int kScreenBottom = 600;
    static constexpr int kBounceH = 10;
    static constexpr int kBounceV = 8;

    // Draws its velocities from the program's random source: horizontal -4...4, vertical -5...5
    // at full speed; speedPercent scales them and the bounce speeds (at least 1 pixel a tick).
    explicit CellObject_Bobbler(Runtime& runtime, int speedPercent = 100);

    // One tick: bounce off an edge it touches, then move.
    void Update();

private:
    int m_nBounceH = kBounceH;
    int m_nBounceV = kBounceV;
};
