#pragma once
// The Bobbler: good and bad cells drift and bounce across the screen; the player clicks the bad
// ones. Every wrong click costs one of five lives and, up to 42 cells, brings three more bad
// cells. No bad cell left wins; no good cell left, or the last life gone, loses. The cell file may
// give each difficulty fewer starting cells and slower cells (see CellPace).
#include <string>

#include "arcade/PlayAreaObject.h"

class CellObject_Bobbler;

class PlayAreaObject_Bob : public PlayAreaObject {
public:
    static constexpr int kUpdateInterval = 75;
    static constexpr int kStartLives = 5;
    static constexpr int kStartCells = 30;
    // Wrong clicks add cells while fewer than this many were created (30 + 4 x 3 = 42 at most).
    static constexpr int kAddCellsBelow = 40;
    static constexpr int kCellsPerMiss = 3;

    explicit PlayAreaObject_Bob(Runtime& runtime);

    void UpdateGameData() override;

    int CellsCreated() const { return m_nCellsCreated; }
    // The cells at the start and their speed in percent, for the difficulty being played.
    int StartCells() const;
    int SpeedPercent() const;
    // The data file of cell number i, after "\info\" + the parent's name: good cells (odd numbers
    // when goodForOdd) share one, bad cells take one of six by their number.
    static std::string CellDataFileName(int i, bool goodForOdd);

protected:
    int UpdateInterval() const override { return kUpdateInterval; }
    void BuildCells() override;
    void GamePointer(int X, int Y, const std::string& action) override;

private:
    void CreateCell(int number, const std::string& type, const std::string& fileName);
    void AddBadCells(int n);
    void Hit(CellObject_Bobbler& cell);

    int m_nCellsCreated = 0;
};
