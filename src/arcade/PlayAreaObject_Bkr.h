#pragma once
// The Breaker: a ball bounces around the screen, the player keeps it up with a paddle that
// follows the pointer, and the ball knocks out a block of 32 cells. Every cell gone wins; the
// third ball lost into the gutter loses. After a lost ball the game waits ("replaygame") until
// something (the screen's replay button) sends "restartgame".
#include <memory>
#include <string>

#include "arcade/PlayAreaObject.h"

class CellObject_BBall;
class CellObject_Blinker;

class PlayAreaObject_Bkr : public PlayAreaObject {
public:
    static constexpr int kUpdateInterval = 50;
    static constexpr int kStartLives = 3;
    static constexpr int kCellCount = 32;
    static constexpr int kPaddleX = 350, kPaddleY = 550;

    explicit PlayAreaObject_Bkr(Runtime& runtime);

    void UpdateGameData() override;

    // The data file of cell number i, after "\info\" + the parent's name.
    static std::string CellDataFileName(int i);
    // Where cell i stands when the block has a columns and rows of d cells' worth of numbers.
    static int CellX(int i, int a) { return (i % a) * 50 + 100; }
    static int CellY(int i, int d);

    // Null until the play area has been turned on (or when its data file is missing).
    const std::shared_ptr<CellObject_BBall>& Ball() const { return m_ball; }
    const std::shared_ptr<CellObject_Blinker>& Paddle() const { return m_paddle; }

protected:
    int UpdateInterval() const override { return kUpdateInterval; }
    void BeginTurnOn() override { SetLives(kStartLives); }
    void BuildCells() override;
    bool HandleGameMessage(const std::string& message, bool verifyMode, bool& isValid) override;
    void GamePointer(int X, int Y, const std::string& action) override;

private:
    // The ball or the paddle: drawn and given the pointer, but not in the cell list.
    template <class Piece>
    std::shared_ptr<Piece> MakePiece(const std::string& type, const std::string& name, const std::string& file,
                                     int x, int y, bool good);
    // Under the advanced rules a hit cell shows "bad" while it is spent; content without that
    // state would leave it to be hit for ever, so such a cell goes at once.
    void KnockOut(CellObject& cell, bool advanced);
    void LoseBall();

    std::shared_ptr<CellObject_BBall> m_ball;
    std::shared_ptr<CellObject_Blinker> m_paddle;
};
