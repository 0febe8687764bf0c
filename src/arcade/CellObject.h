#pragma once
// What every moving piece of the arcade games shares: velocities, a goal point, the box it moves
// in, a two-way state switch, a hit flag and a good-cell flag. A cell is loaded from its data
// file like any object, but it has no children, ignores its preferences line and stays on when
// its screen turns it off (the play area owns its life).
#include <string>

#include "objects/ForwardingObject.h"

class CellObject : public ForwardingObject {
public:
    explicit CellObject(Runtime& runtime) : ForwardingObject(runtime) {}

    // The velocities, in pixels per tick.
    int GetHDisposition() const { return m_nHVelocity; }
    int GetVDisposition() const { return m_nVVelocity; }
    void SetHDisposition(int newH) { m_nHVelocity = newH; }
    void SetVDisposition(int newV) { m_nVVelocity = newV; }

    int XGoal() const { return m_nXGoal; }
    int YGoal() const { return m_nYGoal; }
    void SetGoal(int x, int y);

    int xMax() const { return m_nXMax; }
    int yMax() const { return m_nYMax; }
    // The first argument of the original call (a collision surface) was never used.
    void UpdateValidMoveArea(int width, int height);

    // The cell's own two-way state (0 or 1); not the object's state name, which CurrentState()
    // of the object interface gives.
    int CurrentCellState() const { return m_nCurrentState; }
    bool HitRecently() const { return m_bHitRecently; }
    void SetHitRecently(bool value) { m_bHitRecently = value; }

    bool IsGoodCell() const { return m_bGoodCell; }
    void SetGoodCell(bool NewVal) { m_bGoodCell = NewVal; }

    // 1 -> 0 showing "default", 0 -> 1 showing "bad".
    void SwitchState();

    // Runs "runsound " + name: the sound of a bounce, a hit or a shot.
    void RunSound(const std::string& name);
    // The particle burst of a hit ("specialeffect_flowerfireworks").
    void Celebrate();

    // Under the advanced rules a hit cell stays on screen, spent, for this many ticks.
    static constexpr int kExpireAfterTicks = 45;
    // One more tick of a spent cell; it disappears on the tick after the last one.
    void AgeSpent() {
        if (++m_nExpiredTicks > kExpireAfterTicks) SetVisible(false);
    }
    // Ticks since the cell was spent (0: not spent). Public, as the games set it.
    int m_nExpiredTicks = 0;

    // Stores the movement box, clears the two-way state and the hit flag, turns the cell on.
    void TurnOn(int xMax, int yMax);
    using ForwardingObject::TurnOn;

    // --- overrides of the object interface ---
    // dataFileName is a content path; the app folder is put in front of it here. The preferences
    // line is not applied.
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    // Cells have no children.
    void AddChildObject(GameObjectPtr) override {}
    // Statements always run for real.
    void Interpret(const std::string& statement, bool verifyMode, bool& isValid) override;
    // "reset" shows the state "default"; everything else is the generic vocabulary.
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    // The play area decides when a cell is gone; turning the screen off leaves it on.
    void TurnOff() override {}

protected:
    int m_nHVelocity = 0;
    int m_nVVelocity = 0;

private:
    int m_nXGoal = 0, m_nYGoal = 0;
    int m_nXMax = 0, m_nYMax = 0;
    int m_nCurrentState = 0;
    bool m_bHitRecently = false;
    bool m_bGoodCell = false;
};
