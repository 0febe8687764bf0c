// A play area's life: loading, turning on and off, the update timer and the end of the game.
#include "arcade/PlayAreaObject.h"

#include <cstdlib>

#include "arcade/CellObject.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// The data file's line that names the cell file: ReadCellFileOf skips the lines before it, and
// warnings about the cell file cite this number as their line.
constexpr int kDataFileCellLine = 6;
}

PlayAreaObject::PlayAreaObject(Runtime& runtime, std::string kind) : ForwardingObject(runtime), m_kind(std::move(kind)) {}

// Killing the timer stops the runtime's callback for this area; a tick already queued captures no
// pointer to the object and finds only an expired weak entry.
PlayAreaObject::~PlayAreaObject() {
    KillUpdateTimer();
    m_cells.clear();
    m_ownChildren.clear();
}

// The edition is read from the runtime's settings on every call, so a change of settings takes
// effect at the next tick or click.
bool PlayAreaObject::AdvancedRules() const {
    int edition = GetRuntime().settings.edition;
    return edition == 3 || edition == 4 || edition == 5 || edition == 9;
}

void PlayAreaObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                                int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                                GameObject* derivedObject, const std::string& /*preferences*/,
                                SurfaceHandle DrawingSurfaceNew) {
    // The contained object gets the most-derived object (this when none was given), so the game's
    // overrides receive its callbacks; the preferences are replaced by "unused".
    Inner().LoadObject(objType, objName, dataFileName, depth, Parent, width, height, Children,
                       derivedObject ? derivedObject : this, "unused", DrawingSurfaceNew);
    ReadCellFileOf(dataFileName);
}

// m_cellFile keeps its default when the data file is missing, its cell line is empty or "nothing",
// or the named cell file does not exist.
void PlayAreaObject::ReadCellFileOf(const std::string& dataFileName) {
    Runtime& runtime = GetRuntime();
    ContentFiles& files = *runtime.files;
    if (!files.ContentFileExists(dataFileName)) {
        // The contained object has already said that the file is missing.
        if (runtime.diag) runtime.diag->WarnOnce(dataFileName, 0, "the play area has no data file, so no cell file");
        return;
    }
    auto in = files.OpenContentFile(dataFileName, FileMode::Read, false);
    if (!in) return;
    for (int line = 1; line < kDataFileCellLine; ++line) in->ReadLine();
    std::string cellLine = in->ReadLine();  // a missing line is reported by the stream
    if (cellLine.empty() || EqualsNoCase(cellLine, "nothing")) return;
    std::string fullName = files.FullName(Inner().LoadCurrentDirectory(cellLine));
    if (!files.ContentFileExists(fullName)) {
        if (runtime.diag)
            runtime.diag->WarnOnce(dataFileName, kDataFileCellLine,
                                   "the cell file \"" + fullName + "\" does not exist; the play area goes on without it");
        return;
    }
    m_cellFile = ReadCellFile(files, fullName, [this](const std::string& line) { return Inner().LoadCurrentDirectory(line); });
}

void PlayAreaObject::TurnOn() {
    auto keep = weak_from_this().lock();
    // Stopped until "startgame": ticks return early through Playing(), and clicks are dropped in
    // UpdateGameObject.
    m_bStopped = true;
    BeginTurnOn();
    // Cells left from an earlier game (turned off before it ended) would share their names with
    // the new ones, and the contained object keeps one child per name.
    RemoveAllCells();
    Inner().TurnOn();
    BuildCells();
    ShowPlay1();
    CellsShown();
    StartUpdateTimer();
    m_nPhase = 1;
    // Registered last, this replaces any earlier play area of the same kind; that area's timer
    // ticks then find this one, whose timer id differs, and do nothing.
    GetRuntime().currentPlayAreas[m_kind] = weak_from_this();
}

void PlayAreaObject::TurnOff() {
    // A copy of the list is walked, so a cell that changes m_cells while turning off cannot break
    // the loop.
    for (const auto& cell : CellList(m_cells)) cell->TurnOff();
    Inner().TurnOff();
    KillUpdateTimer();
}

void PlayAreaObject::AddChildObject(GameObjectPtr newObject) {
    if (newObject) m_ownChildren.push_back(std::move(newObject));
}

// With no timer service, m_updateTimer stays 0 and the game never ticks.
void PlayAreaObject::StartUpdateTimer() {
    KillUpdateTimer();  // a second TurnOn must not leave the first timer running
    Runtime& runtime = GetRuntime();
    if (!runtime.timers) return;
    Runtime* rt = &runtime;
    std::string kind = m_kind;
    // The id is known only after SetTimer returns, so the callback shares a cell that is filled in
    // afterwards; it captures the runtime and the kind, never this.
    auto id = std::make_shared<TimerId>(0);
    *id = runtime.timers->SetTimer(UpdateInterval(), [rt, kind, id] { PlayAreaTimerProc(*rt, kind, *id); });
    m_updateTimer = *id;
}

void PlayAreaObject::KillUpdateTimer() {
    if (m_updateTimer == 0) return;
    if (TimerService* timers = GetRuntime().timers) timers->KillTimer(m_updateTimer);
    m_updateTimer = 0;
}

// Area A runs timer 7, then B of the same kind turns on with timer 9; a leftover tick of 7 finds
// B, sees 9 != 7, and returns.
void PlayAreaTimerProc(Runtime& runtime, const std::string& kind, TimerId id) {
    auto found = runtime.currentPlayAreas.find(kind);
    if (found == runtime.currentPlayAreas.end()) return;
    // Held for the tick: ending the game can make the screen drop its play area.
    auto area = std::dynamic_pointer_cast<PlayAreaObject>(found->second.lock());
    if (!area || area->GameUpdateTimerID() != id) return;
    area->UpdateGameData();
}

void PlayAreaObject::EndGame(bool Won) {
    // Held because notifying the parent can make it drop this play area.
    auto keep = weak_from_this().lock();
    RemoveAllCells();
    StopGame();
    bool ignored = false;
    Inner().NotifyParent(Won ? "subgame_won" : "subgame_lost", false, ignored);
}

// std::abs makes DecrementLife(-2) also take two lives; lives can fall below zero.
void PlayAreaObject::DecrementLife(int Amount) { m_nLives -= std::abs(Amount); }

void PlayAreaObject::RemoveAllCells() {
    m_cells.clear();
    // Both are cleared, so the names of the cells can be used again by the next AddCell.
    Inner().Children().Clear();
}

void PlayAreaObject::AddCell(const std::shared_ptr<CellObject>& cell) {
    m_cells.push_back(cell);
    Inner().Children().Add(cell->ObjectName(), cell);
}

void PlayAreaObject::LoadCell(CellObject& cell, const std::string& objType, const std::string& objName,
                              const std::string& contentPath) {
    int width = 300, height = 300;  // placeholders: loading gives the picture's size
    cell.LoadObject(objType, objName, contentPath, 1, this, width, height, "nothing", &cell, "unused",
                    Inner().DrawingSurface());
}

std::string PlayAreaObject::CellDataPath(const std::string& fileName) const {
    ObjectContainer* parent = Parent();
    // With a container named "lvl" and "\cell1data.txt" this gives "\info\lvl\cell1data.txt";
    // without a parent the name part is empty.
    return "\\info\\" + (parent ? parent->ContainerName() : std::string()) + fileName;
}

bool PlayAreaObject::CellDataExists(const std::string& contentPath) const {
    Runtime& runtime = GetRuntime();
    std::string fullName = runtime.files->FullName(contentPath);
    if (runtime.files->ContentFileExists(fullName)) return true;
    if (runtime.diag) runtime.diag->WarnOnce(fullName, 0, "the cell data file of the play area \"" + ObjectName() + "\" is missing");
    return false;
}

bool PlayAreaObject::CellCanBeHit(CellObject& cell, const std::string& contentPath) const {
    if (cell.Inner().HasPicture()) return true;
    Runtime& runtime = GetRuntime();
    constexpr int kAnimationLine = 2;  // the animation file names the picture
    if (runtime.diag)
        runtime.diag->WarnOnce(runtime.files->FullName(contentPath), kAnimationLine,
                               "the cells of the play area \"" + ObjectName() +
                                   "\" have no picture, so nothing could hit them; they are left out");
    return false;
}

void PlayAreaObject::ShowPlay1() {
    if (ObjectContainer* parent = Parent()) {
        bool ignored = false;
        parent->HandleMessage("showobj_Play1", this, false, ignored);
    }
}

void PlayAreaObject::StopGame() {
    // A second "stopgame", or an EndGame after one, changes nothing here.
    if (m_bStopped) return;
    Inner().ProcessState("default");
    ShowPlay1();
    m_bStopped = true;
    for (const auto& cell : CellList(m_cells)) cell->SetVisible(false);
}

void PlayAreaObject::StartGame() {
    if (!m_bStopped) return;
    m_bStopped = false;
    // Phase 1 again, so a Breaker waiting after a lost ball plays on.
    m_nPhase = 1;
    for (const auto& cell : m_cells) cell->SetVisible(true);
}
