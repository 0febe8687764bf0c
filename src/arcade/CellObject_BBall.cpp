/*
 * Moves the Breaker ball one tick at a time. Each edge sets a fixed-speed velocity. On contact,
 * ChangeDirection computes new velocities from the angle that ContactAngle gives between the two
 * top-left corners. Objects at or below the paddle line are treated as the paddle.
 */
#include "arcade/CellObject_BBall.h"

#include <algorithm>
#include <cmath>

#include "shell/StringProcedures.h"

namespace {
// The angle arithmetic uses this value, not a more precise pi: the bounces depend on it.
constexpr double kPi = 3.14159;
}  // namespace

CellObject_BBall::CellObject_BBall(Runtime& runtime) : CellObject(runtime) {
    m_nHVelocity = kSpeed;
    m_nVVelocity = kSpeed;
}

void CellObject_BBall::Update() {
    bool bounce = false;
    // Each axis is checked on its own, so a corner hit turns both velocities in one tick.
    if (xpos() <= 0) {
        m_nHVelocity = kSpeed;
        bounce = true;
    } else if (xpos() + width() >= kScreenRight) {
        m_nHVelocity = -kSpeed;
        bounce = true;
    }
    if (ypos() <= 0) {
        m_nVVelocity = kSpeed;
        bounce = true;
    } else if (ypos() + height() >= kScreenBottom) {
        m_nVVelocity = -kSpeed;
        m_bGutter = true;
    }
    Setxpos(xpos() + m_nHVelocity);
    Setypos(ypos() + m_nVVelocity);
    if (bounce) RunSound("bounce");
}

bool CellObject_BBall::DidWeHitCell(GameObject& co) {
    const int x = xpos(), y = ypos(), w = width(), h = height();
    // Both directions are checked because an object larger than the other can cover it with none
    // of its own corners inside.
    if (co.AreWeOnTheObject(x, y) || co.AreWeOnTheObject(x + w, y) || co.AreWeOnTheObject(x, y + h) ||
        co.AreWeOnTheObject(x + w, y + h))
        return true;
    const int cx = co.xpos(), cy = co.ypos(), cw = co.width(), ch = co.height();
    return AreWeOnTheObject(cx, cy) || AreWeOnTheObject(cx + cw, cy) || AreWeOnTheObject(cx, cy + ch) ||
           AreWeOnTheObject(cx + cw, cy + ch);
}

double CellObject_BBall::ContactAngle(const GameObject& co) const {
    const double dx = xpos() - co.xpos();
    const double dy = co.ypos() - ypos();  // positive when the ball is above co
    // Straight above or below: 90 when the ball is level with or above co, or when co is the
    // paddle; otherwise 270.
    if (dx == 0) return (dy >= 0 || co.ypos() > kPaddleLine) ? 90 : 270;
    // For example, with the ball at (110, 380) and co at (100, 400), dx = 10 and dy = 20, so A =
    // atan(2) ≈ 63.4 degrees.
    double r = std::atan(dy / dx) * 180 / kPi;
    if (dx < 0) return r + 180;
    return r < 0 ? r + 360 : r;
}

void CellObject_BBall::ChangeDirection(const GameObject& co, int velocityX) {
    const double A = ContactAngle(co);
    if (velocityX != 0) {
        // The clamp keeps the vertical speed within 20 pixels a tick. A rounded 0 becomes ±1, so
        // the ball never flies flat.
        double t = std::clamp(std::tan(A / 180 * kPi), -2.0, 2.0);
        m_nVVelocity = RoundToInt16(t * 10);
        if (m_nVVelocity == 0) m_nVVelocity = t <= 0 ? -1 : 1;
        m_nHVelocity = kSpeed;
        if (co.ypos() >= kPaddleLine) {
            // Off the paddle: upward, to the right of its left edge and to the left before it.
            if (A <= 90) m_nVVelocity = -m_nVVelocity;
            if (A >= 90) m_nHVelocity = -m_nHVelocity;
        } else if (A <= 45 || A >= 315 || (135 <= A && A < 225)) {
            m_nHVelocity = -m_nHVelocity;
        }
    } else if (135 <= A && A < 225) {
        m_nHVelocity = -m_nHVelocity;
    } else {
        m_nVVelocity = -m_nVVelocity;
    }
    RunSound("bounce");
}

void CellObject_BBall::ResetBall() {
    m_bGutter = false;
    m_nHVelocity = kSpeed;
    m_nVVelocity = kSpeed;
    Setxpos(kStartX);
    Setypos(kStartY);
}
