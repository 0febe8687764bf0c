/*
 * Gives each Bobbler cell random drift velocities and fixed bounce speeds, all scaled by the
 * game's pace. Update then bounces and moves it once per tick.
 */
#include "arcade/CellObject_Bobbler.h"

#include <algorithm>

#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

CellObject_Bobbler::CellObject_Bobbler(Runtime& runtime, int speedPercent) : CellObject(runtime) {
    // At full speed the scale is exactly 1, so the velocities are the game's own to the bit.
    double scale = speedPercent / 100.0;
    m_nHVelocity = RoundToInt16((runtime.random.Next() * 8 - 4) * scale);
    m_nVVelocity = RoundToInt16((runtime.random.Next() * 10 - 5) * scale);
    // For example, at 50 percent the bounce speeds are 5 and 4. At 10 percent, 8 × 0.1 rounds to
    // 1, and the floor of 1 keeps even smaller results from reaching 0.
    m_nBounceH = std::max(1, RoundToInt16(kBounceH * scale));
    m_nBounceV = std::max(1, RoundToInt16(kBounceV * scale));
}

void CellObject_Bobbler::Update() {
    // A bounce replaces the drift velocity with the bounce speed and keeps it afterwards.
    if (xpos() <= 0)
        m_nHVelocity = m_nBounceH;
    else if (xpos() + width() >= kScreenRight)
        m_nHVelocity = -m_nBounceH;
    if (ypos() <= 0)
        m_nVVelocity = m_nBounceV;
    else if (ypos() + height() >= kScreenBottom)
        m_nVVelocity = -m_nBounceV;
    Setxpos(xpos() + m_nHVelocity);
    Setypos(ypos() + m_nVVelocity);
}
