#pragma once
// The Shooter: a formation of enemy ships sways across the top of the screen and drops shots at
// random; the player's ship follows the pointer along the bottom and fires upward at each click.
// Both sides share a pool of ten shots. Every enemy gone wins; the second hit on the player loses.
//
// The cell list holds the enemies, then the ten shots, then the player's ship. The pictures come
// from the cell-list file (line 4 of the cell file): the player's ship on its first line, the
// shot on its last, enemy ships on the lines between. The formations are in
// "\info\shooterdata.txt".
#include <memory>
#include <string>
#include <vector>

#include "arcade/Formations.h"
#include "arcade/PlayAreaObject.h"

class CellObject_Shooter;
class CellObject_Shot;

class PlayAreaObject_Shtr : public PlayAreaObject {
public:
    static constexpr int kHardInterval = 50;
    static constexpr int kInterval = 60;
    static constexpr int kStartLives = 2;
    static constexpr int kShotCount = 10;
    static constexpr int kFireCooldown = 5;
    static constexpr int kPlayerLine = 535;
    static constexpr const char* kFormationsFile = "\\info\\shooterdata.txt";

    explicit PlayAreaObject_Shtr(Runtime& runtime);

    void UpdateGameData() override;
    void EnemyFire(int xpos, int ypos) override;

    const std::vector<std::string>& CellListEntries() const { return m_entries; }
    const std::vector<Formation>& Formations() const { return m_formations; }
    // 1-based; 0 before the first game.
    int FormationIndex() const { return m_nFormation; }
    int FireCooldown() const { return m_nFireCooldown; }
    // The first hidden shot in list order, or null when all ten fly.
    std::shared_ptr<CellObject_Shot> FreeShot() const;
    const std::shared_ptr<CellObject_Shooter>& Player() const { return m_player; }

protected:
    int UpdateInterval() const override;
    void BeginTurnOn() override { SetLives(kStartLives); }
    void BuildCells() override;
    void CellsShown() override;
    void GamePointer(int X, int Y, const std::string& action) override;

private:
    bool ReadPieces();
    template <class Piece>
    std::shared_ptr<Piece> MakePiece(const std::string& type, const std::string& name, const std::string& path,
                                     bool mustBeHit);
    void TestPlayerShot(CellObject_Shot& shot, bool advanced);
    // Returns false when the hit ended the game.
    bool TestEnemyShot(CellObject_Shot& shot);

    std::vector<std::string> m_entries;
    std::vector<Formation> m_formations;
    int m_nFormation = 0;
    int m_nFireCooldown = kFireCooldown;
    // The enemies in formation order with their places; the shots; the player's ship.
    std::vector<std::pair<std::shared_ptr<CellObject_Shooter>, CoordObject>> m_enemies;
    std::vector<std::shared_ptr<CellObject_Shot>> m_shots;
    std::shared_ptr<CellObject_Shooter> m_player;
    std::vector<CellObject_Shooter*> m_walkEnemies;  // during a tick only
};
