// The board's life: loading the puzzle file and making its pieces, turning on and off, the
// messages it answers and the one running update timer.
#include "puzzle/PuzzleObject.h"

#include "puzzle/MasterPuzzlePiece.h"
#include "puzzle/PieceKinds.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleGeometry.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// The data-file line that names the puzzle file.
constexpr int kDataFilePuzzleLine = 6;
// The running puzzle is kept with the current play areas, under a kind of its own.
constexpr const char* kRunningPuzzle = "puzzle";
// One data file is used for every piece kind.
constexpr const char* kPieceDataFile = "\\info\\globalreferences\\puzzlepieces\\piecedata.txt";
}  // namespace

// Killing the timer here stops ticks for a board that no longer exists.
PuzzleObject::~PuzzleObject() { KillTimer(); }

void PuzzleObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                              int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                              GameObject* derivedObject, const std::string& preferences,
                              SurfaceHandle DrawingSurfaceNew) {
    // When no derived object is given, the board passes itself, so the inner object refers back to
    // the board.
    Inner().LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children,
                       derivedObject ? derivedObject : this, preferences, DrawingSurfaceNew);
    m_dataFileName = dataFileName;
    ReadPuzzleFileOf(dataFileName);
    BuildCells();
}

void PuzzleObject::ReadPuzzleFileOf(const std::string& dataFileName) {
    Runtime& runtime = Inner().GetRuntime();
    ContentFiles& files = *runtime.files;
    const std::string& dataFull = dataFileName;  // a full name, as every loader gets it
    if (!files.ContentFileExists(dataFull)) return;  // the inner object has said so already
    auto data = files.OpenContentFile(dataFull, FileMode::Read, false);
    if (!data) return;
    std::string line;
    // Up to six lines are read, and line keeps the last one read.
    for (int n = 1; n <= kDataFilePuzzleLine && !data->AtEndOfStream(); ++n) line = data->ReadLine();
    // A data file shorter than six lines, or a sixth line that is empty, "nothing" or "unused",
    // means the board has no puzzle. No warning is given in that case.
    if (data->LineNumber() < kDataFilePuzzleLine || line.empty() || EqualsNoCase(line, "nothing") ||
        EqualsNoCase(line, "unused"))
        return;
    // For a board named Puzzle3, "<objectname>.txt" becomes "Puzzle3.txt".
    line = SF_replace(line, "<objectname>", ObjectName());
    if (EqualsNoCase(runtime.settings.difficulty, "Easy")) line = SF_replace(line, "Info", "InfoEasy");
    std::string fullName = files.FullName(Inner().LoadCurrentDirectory(line));
    if (!files.ContentFileExists(fullName)) {
        if (runtime.diag)
            runtime.diag->Warn(dataFull, kDataFilePuzzleLine,
                               "the puzzle file \"" + fullName + "\" does not exist; the board has no pieces");
        return;
    }
    auto in = files.OpenContentFile(fullName, FileMode::Read, false);
    if (!in) return;
    // Problems in the puzzle file are reported through the content files' diagnostics.
    PuzzleFileRecord record = ReadPuzzleFile(*in, files.Diag());
    m_strActiveRows = record.activeRows;
    m_strActiveColumns = record.activeColumns;
    for (PuzzlePieceBlock& block : record.pieces) {
        auto piece = CreatePiece(block.record.m_strType);
        // CreatePiece fails only when the piece data file is missing, and that fails for every
        // kind. Loading stops here, though the active rows and columns are already set.
        if (!piece) return;
        PuzzlePieceMemento& saved = block.record;
        // The piece's name is copied into the saved record; ResetPuzzle finds a mover's record by
        // this name.
        saved.m_strName = piece->ObjectName();
        piece->Info().m_strType = saved.m_strType;
        piece->SetPuzzlePieceInfo(saved);
        // The piece's place comes from its grid place, not from the x and y read from the file.
        piece->Setxpos(puzzle::ColumnLeft(saved.m_nGridPosX));
        piece->Setypos(puzzle::RowTop(saved.m_nGridPosY));
        piece->ProcessState(piece->ObjectType());
        m_cPieces.push_back(piece);
        // These records are the snapshot that ResetPuzzle restores movers from.
        m_cSavedPieces.push_back(saved);
    }
}

// The counter grows only when a piece is actually made, so a board's names run puzzlepiece1,
// puzzlepiece2 and so on, and none is ever reused.
std::shared_ptr<MasterPuzzlePiece> PuzzleObject::CreatePiece(const std::string& kind) {
    Runtime& runtime = Inner().GetRuntime();
    std::string dataFile = runtime.files->FullName(kPieceDataFile);
    if (!runtime.files->ContentFileExists(dataFile)) {
        // Every piece would report the same missing file: one message, and no pieces.
        if (runtime.diag)
            runtime.diag->WarnOnce(dataFile, 0, "the puzzle pieces' data file is missing; the board \"" + ObjectName() +
                                                    "\" has no pieces");
        return nullptr;
    }
    ++m_nPieceCounter;
    auto piece = std::make_shared<MasterPuzzlePiece>(runtime);
    int width = 300, height = 300;  // placeholders: loading gives the picture's size
    piece->LoadObject(kind, "puzzlepiece" + std::to_string(m_nPieceCounter), dataFile, 1,
                      this, width, height,
                      "nothing", piece.get(), "unused", Inner().DrawingSurface());
    piece->Info().m_strType = kind;
    // Mover and acts-on-nothing flags are set from the kind string through the kind
    // classification.
    piece->SetMover(puzzle::IsMover(kind));
    piece->SetActsOnNothing(puzzle::ActsOnNothing(kind));
    return piece;
}

void PuzzleObject::BuildCells() {
    m_cCells.clear();
    // Cells go in row order: cell i is column i % 12 and row i / 12. Cell 13 is column 1, row 1,
    // with its top left at (171, 138).
    for (int i = 0; i < puzzle::kCellCount; ++i) {
        Region cell;
        cell.Name = "cell" + std::to_string(i);
        cell.X1 = puzzle::ColumnLeft(i % puzzle::kColumns);
        cell.X2 = cell.X1 + puzzle::kCellWidth;
        cell.Y1 = puzzle::RowTop(i / puzzle::kColumns);
        cell.Y2 = cell.Y1 + puzzle::kCellHeight;
        m_cCells.push_back(cell);
    }
}

void PuzzleObject::TurnOn() {
    Inner().TurnOn();
    // The loop runs over a copy of the piece list, so changes to m_cPieces during the loop do not
    // disturb it.
    for (const auto& piece : PieceList(m_cPieces)) piece->TurnOn();
    m_bDragging = false;
    // The drawing data is rebuilt on each TurnOn from the active-area header text.
    BuildDrawingData();
    m_bSolvedOnce = false;
}

void PuzzleObject::TurnOff() {
    for (const auto& piece : PieceList(m_cPieces)) piece->TurnOff();
    StopPuzzle();
    Inner().TurnOff();
}

void PuzzleObject::HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) {
    // Words are found anywhere in the message. When several are present, start wins over stop, and
    // stop over reset.
    bool start = ContainsNoCase(message, "startpuzzle"), stop = ContainsNoCase(message, "stoppuzzle"),
         reset = ContainsNoCase(message, "resetpuzzle");
    if (!start && !stop && !reset) {
        Inner().HandleMessage(message, child, verifyMode, isValid);
        return;
    }
    // In verify mode the three puzzle messages are accepted without being acted on.
    if (verifyMode) {
        isValid = true;
        return;
    }
    if (start) StartTimer();
    else if (stop) StopPuzzle();
    else ResetPuzzle();
}

void PuzzleObject::StartTimer() {
    // Killing this board's own timer first keeps a restart from leaving two timers running.
    KillTimer();
    Runtime& runtime = Inner().GetRuntime();
    // Another board that was running stops: only one puzzle runs at a time.
    auto found = runtime.currentPlayAreas.find(kRunningPuzzle);
    if (found != runtime.currentPlayAreas.end())
        if (auto other = found->second.lock(); other && other.get() != this)
            if (auto* board = dynamic_cast<PuzzleObject*>(other.get())) board->StopPuzzle();  // drops the entry
    // The entry is weak, so a board that has been destroyed leaves an expired entry, which the
    // timer callback ignores.
    runtime.currentPlayAreas[kRunningPuzzle] = weak_from_this();
    // Without a timer service the board is registered as running but never ticks.
    if (!runtime.timers) return;
    Runtime* rt = &runtime;
    // The id is shared so the callback can read the value SetTimer returns after the callback has
    // been made. PuzzleTimerProc compares it with the board's current id, so ticks from a replaced
    // timer are dropped.
    auto id = std::make_shared<TimerId>(0);
    *id = runtime.timers->SetTimer(puzzle::kTickInterval, [rt, id] { PuzzleTimerProc(*rt, *id); });
    m_nTimerID = *id;
}

void PuzzleObject::KillTimer() {
    // 0 stands for no timer.
    if (m_nTimerID == 0) return;
    if (TimerService* timers = Inner().GetRuntime().timers) timers->KillTimer(m_nTimerID);
    m_nTimerID = 0;
}

void PuzzleObject::StopPuzzle() {
    KillTimer();
    Runtime& runtime = Inner().GetRuntime();
    auto found = runtime.currentPlayAreas.find(kRunningPuzzle);
    // The entry is erased only when it is this board, so stopping an idle board leaves a running
    // one alone.
    if (found != runtime.currentPlayAreas.end() && found->second.lock().get() == this) runtime.currentPlayAreas.erase(found);
}

void PuzzleObject::ResetPuzzle() {
    StopPuzzle();
    for (const auto& piece : m_cPieces) {
        // Only movers are restored, each from the saved record with the same name and at its saved
        // grid place. Fixed pieces stay where the player left them.
        if (!piece->IsMover()) continue;
        for (const auto& saved : m_cSavedPieces) {
            if (!EqualsNoCase(saved.m_strName, piece->ObjectName())) continue;
            saved.CopyVal(piece->Info());
            piece->Setxpos(puzzle::ColumnLeft(saved.m_nGridPosX));
            piece->Setypos(puzzle::RowTop(saved.m_nGridPosY));
            break;
        }
    }
    // Clearing these leaves no half-finished drag or placement after a reset.
    m_nTargetCell = -1;
    m_ptrSelectedPiece.reset();
    m_bDragging = false;
    m_bPlacing = false;
}

// The first piece whose name matches, ignoring case, or null when there is none.
MasterPuzzlePiece* PuzzleObject::FindPiece(const std::string& name) const {
    for (const auto& piece : m_cPieces)
        if (EqualsNoCase(piece->ObjectName(), name)) return piece.get();
    return nullptr;
}

void PuzzleObject::Send(const std::string& message) {
    bool ignored = false;
    // The parent's answer on validity is not used.
    NotifyParent(message, false, ignored);
}

void PuzzleTimerProc(Runtime& runtime, TimerId id) {
    // Ticks that arrive while mini-games are paused are skipped, not saved up.
    if (runtime.miniGamesPaused) return;
    auto found = runtime.currentPlayAreas.find(kRunningPuzzle);
    if (found == runtime.currentPlayAreas.end()) return;
    // The board is found through the running entry, not through a captured pointer. A board that
    // has been stopped or destroyed therefore gets no tick.
    auto running = found->second.lock();
    auto* board = dynamic_cast<PuzzleObject*>(running.get());
    if (!board || board->PuzzleUpdateTimerID() != id) return;
    board->UpdateGameData();
}
