#pragma once
// The Breaker's ball: flies at a fixed horizontal speed, bounces off the left, right and top
// edges and off whatever it touches, and falls into the gutter at the bottom edge.
#include "arcade/CellObject.h"

class CellObject_BBall : public CellObject {
public:
    static constexpr int kScreenRight = 800;
    static constexpr int kScreenBottom = 600;
    static constexpr int kSpeed = 10;
    static constexpr int kStartX = 300, kStartY = 300;
    // Objects whose top is at or below this line are the paddle; above it, cells.
    static constexpr int kPaddleLine = 400;

    explicit CellObject_BBall(Runtime& runtime);

    // One tick: bounce off an edge it touches (the bottom edge sets the gutter flag), then move.
    void Update();
    // Whether a corner of either object lies on the other.
    bool DidWeHitCell(GameObject& co);
    // New velocities after touching co; velocityX 0 only mirrors the direction.
    void ChangeDirection(const GameObject& co, int velocityX);
    bool DidWeHitTheGutter() const { return m_bGutter; }
    // Back to the start: (300, 300), moving down and right.
    void ResetBall();

    // The angle in degrees (0 <= A < 360, anticlockwise from the right) from co's top-left
    // corner to the ball's, with the screen's y axis pointing down.
    double ContactAngle(const GameObject& co) const;

private:
    bool m_bGutter = false;
};
