#pragma once
// A Shooter shot, one of a pool of ten shared by both sides. A player's shot (good-cell flag)
// flies up from its start, an enemy's flies down; a shot that hits shows "bad" for two more
// ticks and then goes. Its goal is the column it flies in and the line it starts from.
#include "arcade/CellObject.h"

class CellObject_Shot : public CellObject {
public:
    static constexpr int kSpeed = 12;
    static constexpr int kLowerLimit = 600;
    static constexpr int kLife = 100;
    static constexpr int kDyingTicks = 2;

    using CellObject::CellObject;

    // Ready to fly again from its goal: state "default", nothing travelled.
    void Reset();
    bool GettingDestroyed() const { return m_bGettingDestroyed; }
    // True also shows "bad"; every write leaves the shot two ticks to live.
    void SetGettingDestroyed(bool value);
    // One tick; a shot that is hidden keeps its place and stays hidden.
    void Update();

    int Distance() const { return m_nDistance; }
    int Life() const { return m_nLife; }

private:
    int m_nDistance = 0;
    int m_nSpeed = kSpeed;
    int m_nLowerLimit = kLowerLimit;
    int m_nLife = kLife;
    bool m_bGettingDestroyed = false;
};
