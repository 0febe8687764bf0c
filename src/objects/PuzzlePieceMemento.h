#pragma once
// The puzzle data a puzzle piece carries: motion, state, grid place and its layers (bottom first).
#include <string>
#include <vector>

#include "script/ScriptState.h"

struct PuzzlePieceMemento {
    std::string m_strName;
    std::string m_strType;
    std::string m_strSubType;
    std::string m_strState;
    std::string m_strTag;
    int m_nVelocityX = 0, m_nVelocityY = 0;
    int m_nAccelerationX = 0, m_nAccelerationY = 0;
    int m_nMass = 0;
    bool m_bMovable = false;
    int m_nXPos = 0, m_nYPos = 0;
    int m_nGridPosX = 0, m_nGridPosY = 0;
    int m_nTemperature = 0;
    bool m_bVisible = false;
    int m_nAngle = 0;
    std::vector<variable> m_ptrLayers;

    // Copies every field into dest, with a fresh copy of the layer list.
    void CopyVal(PuzzlePieceMemento& dest) const { dest = *this; }
};
