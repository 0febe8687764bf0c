/*
 * Holds the state every arcade cell shares and routes the object interface to the inner object.
 * Each override runs its statements and messages for real, whatever mode the caller asks for.
 * RunSound and Celebrate go through these same routes.
 */
#include "arcade/CellObject.h"

#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

void CellObject::SetGoal(int x, int y) {
    m_nXGoal = x;
    m_nYGoal = y;
}

void CellObject::UpdateValidMoveArea(int width, int height) {
    m_nXMax = width;
    m_nYMax = height;
}

// Any state other than 1 switches to 1, so only state 1 returns to "default".
void CellObject::SwitchState() {
    if (m_nCurrentState == 1) {
        m_nCurrentState = 0;
        ProcessState("default");
    } else {
        m_nCurrentState = 1;
        ProcessState("bad");
    }
}

// The movement box is stored before the inner object is turned on. The state and the hit flag are
// cleared on every turn-on.
void CellObject::TurnOn(int xMax, int yMax) {
    UpdateValidMoveArea(xMax, yMax);
    m_nCurrentState = 0;
    m_bHitRecently = false;
    Inner().TurnOn();
}

void CellObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                            int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                            GameObject* derivedObject, const std::string& /*preferences*/,
                            SurfaceHandle DrawingSurfaceNew) {
    // When no derived object is given, the cell passes itself. The caller's preferences are
    // replaced by the literal "unused".
    Inner().LoadObject(objType, objName, Inner().GetRuntime().AppFolder() + dataFileName, depth, Parent, width, height,
                       Children, derivedObject ? derivedObject : this, "unused", DrawingSurfaceNew);
}

void CellObject::Interpret(const std::string& statement, bool /*verifyMode*/, bool& /*isValid*/) {
    bool ignored = false;
    // The caller's verifyMode and isValid are ignored; the inner object always gets false and a
    // local flag.
    Inner().Interpret(statement, false, ignored);
}

void CellObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    // "reset" in any case only shows "default" and is not forwarded, so the two-way state and the
    // velocities stay as they were.
    if (EqualsNoCase(message, "reset")) {
        ProcessState("default");
        return;
    }
    Inner().HandleMessage(message, child, verifyMode, isValid);
}

void CellObject::RunSound(const std::string& name) {
    bool ignored = false;
    // Going through Interpret means the sound statement always runs.
    Interpret("runsound " + name, false, ignored);
}

void CellObject::Celebrate() {
    bool ignored = false;
    HandleMessage("specialeffect_flowerfireworks", nullptr, false, ignored);
}
