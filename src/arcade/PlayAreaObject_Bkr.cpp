/*
 * Runs the Breaker's board: BuildCells lays out up to 32 blinker cells in a randomly shaped block,
 * plus a ball and a paddle that are drawn but kept out of the cell list. Each timer tick checks
 * the ball against every visible cell, then the paddle, moves both and tests the gutter. A lost
 * ball costs a life and sends "replaygame", which HandleGameMessage turns into phase 2 so ticks
 * stop; "restartgame" sets phase 1 again.
 */
#include "arcade/PlayAreaObject_Bkr.h"

#include "arcade/CellObject_BBall.h"
#include "arcade/CellObject_Blinker.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

PlayAreaObject_Bkr::PlayAreaObject_Bkr(Runtime& runtime) : PlayAreaObject(runtime, "breaker") {}

// The order of tests decides shared multiples: 30 is cell1 (6 first), 20 is cell2 (5 before 4), 9
// is cell4, 7 is cell5.
std::string PlayAreaObject_Bkr::CellDataFileName(int i) {
    if (i % 6 == 0) return "\\cell1data.txt";
    if (i % 5 == 0) return "\\cell2data.txt";
    if (i % 4 == 0) return "\\cell3data.txt";
    if (i % 3 == 0) return "\\cell4data.txt";
    return "\\cell5data.txt";
}

// For i = 12 and d = 5, 12 / 5 = 2.4 rounds to 2, so y = 100; with a = 7, CellX gives 12 % 7 = 5,
// so x = 350.
int PlayAreaObject_Bkr::CellY(int i, int d) { return RoundToInt16(static_cast<double>(i) / d) * 50; }

void PlayAreaObject_Bkr::BuildCells() {
    Random& random = GetRuntime().random;
    // The shape of the block: a numbers to a row (3...11), rows of d numbers (5...10).
    int a = RoundToInt16(random.Next() * 10 + 1);
    // A value of a below 3 becomes 5, and d is b when b is above 4, otherwise 5.
    if (a < 3) a = 5;
    int b = RoundToInt16(random.Next() * 9 + 1);
    int d = b > 4 ? b : 5;
    for (int i = 1; i <= kCellCount; ++i) {
        std::string path = CellDataPath(CellDataFileName(i));
        if (!CellDataExists(path)) continue;  // reported; the block has a gap
        auto cell = std::make_shared<CellObject_Blinker>(GetRuntime());
        LoadCell(*cell, "cell1", "cell" + std::to_string(i), path);
        // A cell loaded without a picture is never added, so it is neither drawn nor counted
        // toward the win.
        if (!CellCanBeHit(*cell, path)) continue;
        AddCell(cell);
        cell->Setxpos(CellX(i, a));
        cell->Setypos(CellY(i, d));
        cell->SetVisible(true);
        cell->TurnOn();
    }
    // Either piece is null when its data file is missing; ticks then return early while the ball
    // is null.
    m_ball = MakePiece<CellObject_BBall>("shot", "shot1", "\\balldata.txt", CellObject_BBall::kStartX,
                                         CellObject_BBall::kStartY, false);
    m_paddle = MakePiece<CellObject_Blinker>("paddle", "paddle1", "\\paddledata.txt", kPaddleX, kPaddleY, true);
    // The paddle stays where it stands until the pointer moves (a goal of (0, 0) would put it
    // in the top left corner on the first tick).
    if (m_paddle) m_paddle->SetGoal(kPaddleX, kPaddleY);
}

template <class Piece>
std::shared_ptr<Piece> PlayAreaObject_Bkr::MakePiece(const std::string& type, const std::string& name,
                                                     const std::string& file, int x, int y, bool good) {
    std::string path = CellDataPath(file);
    if (!CellDataExists(path)) return nullptr;
    auto piece = std::make_shared<Piece>(GetRuntime());
    piece->SetGoodCell(good);
    LoadCell(*piece, type, name, path);
    Inner().Children().Add(piece->ObjectName(), piece);
    piece->Setxpos(x);
    piece->Setypos(y);
    piece->TurnOn();
    return piece;
}

bool PlayAreaObject_Bkr::HandleGameMessage(const std::string& message, bool verifyMode, bool& isValid) {
    // In a content check this answers valid and changes nothing; otherwise phase 2 makes Playing()
    // false until "restartgame".
    if (ContainsNoCase(message, "replaygame")) {
        if (verifyMode) {
            isValid = true;
            return true;
        }
        SetPhase(2);
        bool ignored = false;
        Inner().NotifyParent("showobj_replay", false, ignored);
        return true;
    }
    if (ContainsNoCase(message, "restartgame")) {
        if (verifyMode) isValid = true;
        else SetPhase(1);
        return true;
    }
    return false;
}

void PlayAreaObject_Bkr::GamePointer(int X, int /*Y*/, const std::string& action) {
    if (m_paddle && ContainsNoCase(action, "mouseover")) m_paddle->SetGoal(X, kPaddleY);
}

void PlayAreaObject_Bkr::KnockOut(CellObject& cell, bool advanced) {
    if (advanced) {
        cell.ProcessState("bad");
        if (cell.CurrentState() == "bad") return;
    }
    cell.SetVisible(false);
}

void PlayAreaObject_Bkr::UpdateGameData() {
    if (!Playing()) return;
    // Nothing to win or lose without cells or a ball (content that could not be loaded, or a
    // game that has ended).
    if (Cells().empty() || !m_ball) return;
    auto keep = weak_from_this().lock();
    auto ball = m_ball;
    bool advanced = AdvancedRules();
    bool anyVisible = false;
    // Every visible cell the ball touches in one tick turns the ball again, so two hits in a tick
    // each apply.
    for (const auto& cell : CellList(Cells())) {
        if (!cell->Visible()) continue;
        anyVisible = true;
        // State names are compared exactly.
        if (advanced && cell->CurrentState() == "bad") {
            cell->AgeSpent();
            continue;
        }
        if (!ball->DidWeHitCell(*cell)) continue;
        KnockOut(*cell, advanced);
        cell->RunSound("bounce");
        ball->ChangeDirection(*cell, 1);
        ball->Celebrate();
    }
    // The win is checked before the paddle and ball move, so the winning tick moves neither.
    if (!anyVisible) {
        EndGame(true);
        return;
    }
    if (m_paddle && ball->DidWeHitCell(*m_paddle)) ball->ChangeDirection(*m_paddle, 1);
    ball->Update();
    if (m_paddle) m_paddle->Update();
    if (ball->DidWeHitTheGutter()) LoseBall();
}

// With 3 starting lives the third lost ball leaves 0 and ends the game lost; before that the ball
// is reset and the game waits.
void PlayAreaObject_Bkr::LoseBall() {
    m_ball->RunSound("hit");
    m_ball->ResetBall();
    DecrementLife(1);
    if (Lives() <= 0) {
        EndGame(false);
        return;
    }
    SendMessage("replaygame");
}
