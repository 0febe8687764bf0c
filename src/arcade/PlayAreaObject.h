#pragma once
// The frame every arcade game shares. A play area is a full-screen object that builds its own
// cells when it turns on, moves them on a private update timer, reacts to the pointer and to the
// messages "startgame", "stopgame", "select" and "acceptedcell", and tells its parent how the
// game ended ("subgame_won", "subgame_lost") or that the last cell was accepted ("subgamedone").
// A game derives from it and adds only its own rules: how the cells are built, what a tick does
// and what the pointer does besides the shared forwarding.
#include <memory>
#include <string>
#include <vector>

#include "arcade/CellFile.h"
#include "objects/ForwardingObject.h"
#include "platform/TimerService.h"

class CellObject;

class PlayAreaObject : public ForwardingObject {
public:
    using CellList = std::vector<std::shared_ptr<CellObject>>;

    ~PlayAreaObject() override;

    // --- overrides of the object interface ---
    // Loads the contained object without applying the preferences line, then reads the cell file
    // named on line 6 of the data file.
    void LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName, int depth,
                    ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                    GameObject* derivedObject, const std::string& preferences,
                    SurfaceHandle DrawingSurfaceNew) override;
    // Builds the cells (the game waits stopped for "startgame"), asks the parent to show Play1,
    // starts the update timer and becomes the current play area of its kind.
    void TurnOn() override;
    // Turns the contained object off and kills the update timer; the cells stay in the list.
    void TurnOff() override;
    // Objects from the children file are only held: the cells are the play area's children.
    void AddChildObject(GameObjectPtr newObject) override;
    void UpdateGameObject(int X, int Y, const std::string& action) override;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;

    // One game tick; the update timer calls it.
    virtual void UpdateGameData() = 0;
    // Removes every cell, stops the game and tells the parent "subgame_won" or "subgame_lost".
    void EndGame(bool Won);
    // Lives decrease by the absolute value of Amount.
    void DecrementLife(int Amount);
    // Only the Shooter's enemies fire.
    virtual void EnemyFire(int /*xpos*/, int /*ypos*/) {}

    // The running update timer, 0 when there is none.
    TimerId GameUpdateTimerID() const { return m_updateTimer; }

    // --- the game's situation, for the games and for tests ---
    // The kind this play area is the current one of ("bobbler", "breaker", "shooter").
    const std::string& Kind() const { return m_kind; }
    const CellList& Cells() const { return m_cells; }
    const std::vector<GameObjectPtr>& OwnChildren() const { return m_ownChildren; }
    const CellFileRecord& CellFile() const { return m_cellFile; }
    int Lives() const { return m_nLives; }
    bool Stopped() const { return m_bStopped; }
    // 1 playing; 2 waiting for the player to restart (the Breaker after a lost ball).
    int Phase() const { return m_nPhase; }
    const std::string& SelectedCell() const { return m_strSelectedCell; }
    // Editions 3, 4, 5 and 9 play the advanced rules, the others the normal ones.
    bool AdvancedRules() const;

protected:
    PlayAreaObject(Runtime& runtime, std::string kind);

    Runtime& GetRuntime() const { return Inner().GetRuntime(); }

    // --- what each game supplies ---
    // The update timer's interval in milliseconds.
    virtual int UpdateInterval() const = 0;
    // First step of turning on (games that give new lives at every start set them here).
    virtual void BeginTurnOn() {}
    // Creates the cells (AddCell for those in the cell list).
    virtual void BuildCells() = 0;
    // After the parent was asked to show Play1, before the timer starts.
    virtual void CellsShown() {}
    // Messages of the game's own, tested after "stopgame" and before "select"; true if handled.
    virtual bool HandleGameMessage(const std::string& /*message*/, bool /*verifyMode*/, bool& /*isValid*/) {
        return false;
    }
    // Pointer input beyond the shared forwarding, only while the game is not stopped. X and Y are
    // relative to the play area, the space its cells move in.
    virtual void GamePointer(int /*X*/, int /*Y*/, const std::string& /*action*/) {}

    // --- tools for the games ---
    bool Playing() const { return !m_bStopped && m_nPhase == 1; }
    void SetPhase(int phase) { m_nPhase = phase; }
    void SetLives(int lives) { m_nLives = lives; }
    // Appends to the cell list and to the contained object's children (drawn, get the pointer).
    void AddCell(const std::shared_ptr<CellObject>& cell);
    // Loads a cell the way every game does: depth 1, this play area as parent, no children,
    // no preferences. contentPath is relative to the app folder.
    void LoadCell(CellObject& cell, const std::string& objType, const std::string& objName,
                  const std::string& contentPath);
    // "\info\" + the parent's object name + fileName: where a game's cell data files live.
    std::string CellDataPath(const std::string& fileName) const;
    // Whether a cell data file exists; a missing one is reported (once).
    bool CellDataExists(const std::string& contentPath) const;
    // Whether a loaded cell has a picture: one without is never touched, so a game that needs it
    // gone could not be won. A missing one is reported (once) with the data file's line.
    bool CellCanBeHit(CellObject& cell, const std::string& contentPath) const;
    // Empties the cell list and the contained object's children.
    void RemoveAllCells();
    // "stopgame": back to "default", Play1 shown again, stopped, cells hidden.
    void StopGame();
    // "startgame": playing, cells shown.
    void StartGame();

private:
    void ReadCellFileOf(const std::string& dataFileName);
    void StartUpdateTimer();
    void KillUpdateTimer();
    void ShowPlay1();
    void SelectCell(const std::string& message);
    void AcceptCell(bool verifyMode, bool& isValid);

    std::string m_kind;
    CellList m_cells;
    std::vector<GameObjectPtr> m_ownChildren;
    CellFileRecord m_cellFile;
    TimerId m_updateTimer = 0;
    int m_nLives = 0;
    bool m_bStopped = true;
    int m_nPhase = 1;
    std::string m_strSelectedCell;
};

// The update timer's callback: the current play area of that kind takes a tick if the timer is
// its own; a tick of any other timer is stale and does nothing.
void PlayAreaTimerProc(Runtime& runtime, const std::string& kind, TimerId id);
