#include "arcade/CellObject_Bobbler.h"

#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

CellObject_Bobbler::CellObject_Bobbler(Runtime& runtime) : CellObject(runtime) {
    m_nHVelocity = RoundToInt16(runtime.random.Next() * 8 - 4);
    m_nVVelocity = RoundToInt16(runtime.random.Next() * 10 - 5);
}

void CellObject_Bobbler::Update() {
    if (xpos() <= 0)
        m_nHVelocity = kBounceH;
    else if (xpos() + width() >= kScreenRight)
        m_nHVelocity = -kBounceH;
    if (ypos() <= 0)
        m_nVVelocity = kBounceV;
    else if (ypos() + height() >= kScreenBottom)
        m_nVVelocity = -kBounceV;
    Setxpos(xpos() + m_nHVelocity);
    Setypos(ypos() + m_nVVelocity);
}
