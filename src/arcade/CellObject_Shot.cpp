/*
 * Moves a pooled Shooter shot along its column, up or down from its start line. Reset readies it
 * to fly again. SetGettingDestroyed starts a short countdown, and Update hides the shot when that
 * countdown ends.
 */
#include "arcade/CellObject_Shot.h"

void CellObject_Shot::Reset() {
    m_nDistance = 0;
    m_bGettingDestroyed = false;
    m_nSpeed = kSpeed;
    m_nLife = kLife;
    ProcessState("default");
    m_nLowerLimit = kLowerLimit;
}

void CellObject_Shot::SetGettingDestroyed(bool value) {
    m_bGettingDestroyed = value;
    if (value) ProcessState("bad");
    m_nLife = kDyingTicks;
}

void CellObject_Shot::Update() {
    // At zero life the shot hides, and its life goes back to full for its next flight.
    if (m_nLife == 0) {
        SetVisible(false);
        m_nLife = kLife;
        return;
    }
    if (m_bGettingDestroyed) --m_nLife;
    Setxpos(XGoal());
    bool gone;
    if (IsGoodCell()) {
        Setypos(YGoal() - m_nDistance);
        // A player's shot is gone once it passes above y = 0. An enemy's is gone below the lower
        // limit.
        gone = YGoal() < m_nDistance;
    } else {
        Setypos(YGoal() + m_nDistance);
        gone = ypos() > m_nLowerLimit;
    }
    if (gone) SetVisible(false);
    else m_nDistance += m_nSpeed;
}
