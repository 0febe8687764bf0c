#pragma once
// A Shooter ship. The player's ship (good-cell flag) goes to its goal; an enemy sways from side
// to side around its place in the formation (its goal) and now and then fires.
#include "arcade/CellObject.h"

class CellObject_Shooter : public CellObject {
public:
    static constexpr int kSwayWidth = 150;
    static constexpr int kFireChanceDivisor = 150;

    // Draws its sway step (3...5 pixels a tick) from the program's random source.
    explicit CellObject_Shooter(Runtime& runtime);

    // Also sets the chance of firing.
    void TurnOn(int xMax, int yMax);
    using CellObject::TurnOn;

    // One tick. Returns true when an enemy fires this tick (from where it now stands).
    bool Update();

    int SwayOffset() const { return m_nSwayOffset; }
    int SwayStep() const { return m_nSwayStep; }
    bool SwayingRight() const { return m_bSwayRight; }

private:
    int m_nSwayOffset = 0;
    int m_nSwayStep = 3;
    bool m_bSwayRight = true;
    int m_nFireChanceDivisor = kFireChanceDivisor;
};
