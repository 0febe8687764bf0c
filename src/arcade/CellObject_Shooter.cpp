/*
 * Moves a Shooter ship each tick: the player's ship straight to its goal, an enemy swaying around
 * its goal. Enemies also draw a random chance to fire. TurnOn restores the firing divisor before
 * the shared turn-on.
 */
#include "arcade/CellObject_Shooter.h"

#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

CellObject_Shooter::CellObject_Shooter(Runtime& runtime) : CellObject(runtime) {
    m_nSwayStep = RoundToInt16(runtime.random.Next() * 2 + 3);
}

void CellObject_Shooter::TurnOn(int xMax, int yMax) {
    m_nFireChanceDivisor = kFireChanceDivisor;
    CellObject::TurnOn(xMax, yMax);
}

bool CellObject_Shooter::Update() {
    if (IsGoodCell()) {
        Setxpos(XGoal());
        Setypos(YGoal());
        return false;
    }
    // The position uses the offset before this tick's step, so the ship stands where it was
    // placed.
    Setxpos(XGoal() + m_nSwayOffset);
    Setypos(YGoal());
    m_nSwayOffset += m_bSwayRight ? m_nSwayStep : -m_nSwayStep;
    // The direction flips once the offset reaches 150 or falls to 0 or below, so it stays roughly
    // within 0 to 150.
    if (m_nSwayOffset >= kSwayWidth || m_nSwayOffset <= 0) m_bSwayRight = !m_bSwayRight;
    // One chance in the divisor (rounding makes it a little less likely at the ends).
    return RoundToInt16(Inner().GetRuntime().random.Next() * m_nFireChanceDivisor) == 1;
}
