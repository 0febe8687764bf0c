#include "arcade/PlayAreaObject_Bob.h"

#include "arcade/CellObject_Bobbler.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

PlayAreaObject_Bob::PlayAreaObject_Bob(Runtime& runtime) : PlayAreaObject(runtime, "bobbler") {
    // Lives are given once: a play area turned on again goes on with what the last game left.
    SetLives(kStartLives);
}

std::string PlayAreaObject_Bob::CellDataFileName(int i, bool goodForOdd) {
    if (goodForOdd && i % 2 == 1) return "\\gooddata.txt";
    if (i % 12 == 0) return "\\cell1data.txt";
    if (i % 10 == 0) return "\\cell2data.txt";
    if (i % 8 == 0) return "\\cell3data.txt";
    if (i % 6 == 0) return "\\cell4data.txt";
    if (i % 4 == 0) return "\\cell5data.txt";
    return "\\cell6data.txt";
}

int PlayAreaObject_Bob::StartCells() const {
    int cells = CellFile().PaceFor(GetRuntime().settings.difficulty).cells;
    return cells > 0 ? cells : kStartCells;
}

int PlayAreaObject_Bob::SpeedPercent() const {
    int speed = CellFile().PaceFor(GetRuntime().settings.difficulty).speedPercent;
    return speed > 0 ? speed : 100;
}

void PlayAreaObject_Bob::BuildCells() {
    m_nCellsCreated = 0;
    // A board with some cells missing could be won or lost on its first tick; with any cell data
    // file missing the game gets no cells at all, and nothing ends it.
    bool complete = true;
    const int start = StartCells();
    for (int i = 1; i <= start; ++i)
        if (!CellDataExists(CellDataPath(CellDataFileName(i, true)))) complete = false;
    if (!complete) return;
    for (int i = 1; i <= start; ++i) {
        CreateCell(i, i % 2 == 1 ? "good" : "bad", CellDataFileName(i, true));
        m_nCellsCreated = i;
    }
}

void PlayAreaObject_Bob::CreateCell(int number, const std::string& type, const std::string& fileName) {
    Runtime& runtime = GetRuntime();
    auto cell = std::make_shared<CellObject_Bobbler>(runtime, SpeedPercent());
    LoadCell(*cell, type, "cell" + std::to_string(number), CellDataPath(fileName));
    AddCell(cell);
    cell->Setxpos(RoundToInt16(runtime.random.Next() * CellObject_Bobbler::kScreenRight));
    cell->Setypos(RoundToInt16(runtime.random.Next() * CellObject_Bobbler::kScreenBottom));
    cell->SetVisible(true);
    cell->TurnOn();
}

void PlayAreaObject_Bob::AddBadCells(int n) {
    for (int i = m_nCellsCreated + 1; i <= m_nCellsCreated + n; ++i) {
        std::string fileName = CellDataFileName(i, false);
        if (CellDataExists(CellDataPath(fileName))) CreateCell(i, "bad", fileName);
    }
    m_nCellsCreated += n;
}

void PlayAreaObject_Bob::UpdateGameData() {
    if (!Playing()) return;
    // Nothing to win or lose without cells (content that could not be loaded).
    if (Cells().empty()) return;
    auto keep = weak_from_this().lock();
    bool advanced = AdvancedRules();
    bool badLeft = false, goodLeft = false;
    for (const auto& cell : CellList(Cells())) {
        if (cell->Visible()) {
            // Types and state names are compared exactly.
            if (cell->ObjectType() == "bad" && (!advanced || cell->CurrentState() == "default")) badLeft = true;
            if (cell->ObjectType() == "good") goodLeft = true;
        }
        static_cast<CellObject_Bobbler&>(*cell).Update();
    }
    if (!badLeft)
        EndGame(true);
    else if (!goodLeft)
        EndGame(false);
}

void PlayAreaObject_Bob::GamePointer(int X, int Y, const std::string& action) {
    if (!ContainsNoCase(action, "mouseclick")) return;
    auto keep = weak_from_this().lock();
    bool advanced = AdvancedRules();
    // Cells that a wrong click adds are not tested against that same click.
    for (const auto& cellPtr : CellList(Cells())) {
        auto& cell = static_cast<CellObject_Bobbler&>(*cellPtr);
        if (!cell.Visible() || !cell.AreWeOnTheObject(X, Y)) continue;
        bool hit = cell.ObjectType() == "bad" && (!advanced || cell.CurrentState() == "default");
        if (hit) {
            if (advanced) cell.ProcessState("bad");
            else cell.SetVisible(false);
            Hit(cell);
            continue;
        }
        DecrementLife(1);
        cell.RunSound("owww");
        // At or below 0: a play area that starts again with no lives left still ends at a miss.
        if (Lives() <= 0) {
            EndGame(false);
            return;
        }
        if (m_nCellsCreated < kAddCellsBelow) AddBadCells(kCellsPerMiss);
    }
}

void PlayAreaObject_Bob::Hit(CellObject_Bobbler& cell) {
    cell.Celebrate();
    cell.RunSound("hit");
}
