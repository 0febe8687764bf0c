/*
 * Runs the game's top layer through its lifecycle. Initialize creates the screen keeper, reads the
 * help flags and restores progress. TurnOn then uses the keeper to show the intro, tools bar and
 * cursors, start the music and start the draw timer, so it must come after Initialize. Mouse
 * events update the cursor objects and go to the cursors screen while the exit dialog is up, and
 * otherwise to the tools bar and the current screen. TurnOff saves progress and the help flags,
 * and Release turns every screen off and drops it before the keeper.
 */
#include "flow/GameLogicLayer.h"

#include "flow/PersonFigure.h"
#include "flow/ProgressRecovery.h"

#include "objects/SoundState.h"
#include "render/Renderer.h"
#include "shell/ContentFiles.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// Lives in the app folder, with one True or False line per help flag.
const char* kHelpFile = "HelpSys.txt";
}  // namespace

GameLogicLayer::GameLogicLayer(Runtime& runtime) : m_runtime(runtime) {}

GameLogicLayer::~GameLogicLayer() {
    // The timer's callback captures this, so it must not outlive the layer.
    if (m_drawTimer) m_runtime.timers->KillTimer(m_drawTimer);
}

void GameLogicLayer::Initialize() {
    // The game draws its own cursor, so the system pointer is hidden.
    if (m_showPointer) m_showPointer(false);
    m_keeper = std::make_unique<ScreenKeeper>(m_runtime);
    m_keeper->InitializeScreenKeeper("\\Info\\screens.txt", this);
    ReadHelpFlags();
    // Uses m_lastRunEndedInOrder, which has to be set before this call.
    RestoreProgress(m_runtime, *m_keeper, m_lastRunEndedInOrder);
    m_floorDone = false;
}

void GameLogicLayer::ReadHelpFlags() {
    // Every flag starts false; a missing file or a short one leaves the rest false, lines after
    // the fifth are never read, and a line that is neither True nor False warns and leaves its
    // flag false.
    m_help.fill(false);
    auto in = m_runtime.files->OpenIfExists(m_runtime.AppFolder() + "\\" + kHelpFile);
    if (!in) return;
    for (auto& flag : m_help) {
        if (in->AtEndOfStream()) break;
        std::string line = in->ReadLine();
        if (EqualsNoCase(line, "True")) flag = true;
        else if (!EqualsNoCase(line, "False")) in->Warn("expected True or False, found \"" + line + "\"");
    }
}

void GameLogicLayer::WriteHelpFlags() {
    auto out = m_runtime.files->OpenContentFile(m_runtime.AppFolder() + "\\" + kHelpFile, FileMode::Write, true);
    if (!out) return;
    for (bool flag : m_help) out->WriteLine(flag ? "True" : "False");
    out->Close();
}

void GameLogicLayer::TurnOn() {
    // Uses m_keeper, so this needs Initialize to have run first.
    m_current = m_keeper->GetScreen("introscreen");
    m_music = std::make_unique<SoundState>(m_runtime);
    m_music->Initialize(m_runtime.AppFolder() + "\\info\\doodle.wma", false);
    m_music->SetLoopState("loop");
    m_music->PlaySound();
    m_music->SetRate(1);
    m_music->SetVolume(-500);
    if (m_current) m_current->TurnOn();
    m_tools = m_keeper->GetScreen("tools");
    if (m_tools) m_tools->TurnOn();
    m_toolsBarState = "off";
    m_cursorName = "hand";
    m_cursors = m_keeper->GetScreen("cursors");
    if (m_cursors) m_cursors->TurnOn();
    // The person cursor is kept only when personalization is on and the figure is usable; clearing
    // it otherwise stops MovePointer from moving a stale one.
    if (m_runtime.settings.personalization && PersonFigureUsable(m_runtime)) {
        m_personCursor = FindGlobalObject(m_runtime, "personcursor");
        if (m_personCursor && m_cursors) m_cursors->AddChildObject(m_personCursor);
    } else {
        m_personCursor.reset();
    }
    m_cursorObject = FindGlobalObject(m_runtime, "handcursor");
    if (m_cursorObject && m_cursors) m_cursors->AddChildObject(m_cursorObject);
    // Ticks every kDrawInterval but draws only while the runtime is active.
    m_drawTimer = m_runtime.timers->SetTimer(kDrawInterval, [this] {
        if (m_runtime.active) draw();
    });
}

void GameLogicLayer::TurnOff() {
    if (m_drawTimer) {
        m_runtime.timers->KillTimer(m_drawTimer);
        m_drawTimer = 0;
    }
    if (m_showPointer) m_showPointer(true);
    // The recovery copy goes once the progress is safely in userdata.txt (or a reset asked for
    // none to be kept); if that write failed, the copy is the newest progress there is.
    bool saved = !m_noSave && m_keeper && m_keeper->SaveGame(kSaveFileName);
    // After a failed save, without a reset, the recovery copy is kept.
    if (saved || m_noSave) m_runtime.files->DeleteIfExists(RecoveryFileName(m_runtime));
    // The help flags are written even after a reset.
    WriteHelpFlags();
}

void GameLogicLayer::KeepRecoveryCopy() {
    if (m_noSave || !m_keeper) return;  // a reset was asked for: nothing of this run is kept
    m_keeper->WriteRecoveryCopy(kRecoveryFileName);
}

void GameLogicLayer::Release() {
    // The current screen is saved before it is dropped so its state survives; the previous screen
    // was saved when it was left.
    if (m_current) {
        m_current->TurnOff();
        m_keeper->SaveScreen(m_current);
        m_current.reset();
    }
    if (m_previous) {
        m_previous->TurnOff();
        m_previous.reset();
    }
    if (m_tools) m_tools->TurnOff();
    if (m_cursors) m_cursors->TurnOff();
    m_tools.reset();
    m_cursors.reset();
    if (m_cursorObject) m_cursorObject->Release(false);
    m_cursorObject.reset();
    m_personCursor.reset();
    m_runtime.animatedObjects.clear();
    // The keeper is released only after every screen it gave out has been turned off.
    if (m_keeper) m_keeper->Release();
    m_keeper.reset();
    if (m_drawTimer) {
        m_runtime.timers->KillTimer(m_drawTimer);
        m_drawTimer = 0;
    }
    if (m_music) m_music->StopSound();
    m_music.reset();
}

void GameLogicLayer::draw() { drawDD(); }

void GameLogicLayer::drawDD() {
    // The music restarts every 3500 draws, counted even when no screen is shown.
    if (++m_frameCounter >= kMusicRestartTicks) {
        if (m_music) m_music->PlaySound();
        m_frameCounter = 0;
    }
    if (!m_current) return;
    Renderer* r = m_runtime.renderer;
    if (r) r->BeginFrame();
    // Hold the screens: drawing can run scripts that change them.
    GameObjectPtr current = m_current, tools = m_tools, cursors = m_cursors;
    bool toolsOn = m_toolsBarState == "on";
    auto drawOne = [&](const GameObjectPtr& s) {
        if (!s) return;
        if (m_runtime.useDirect3D) s->RefreshDirectX(0, 0);
        else if (m_runtime.directXOn) s->RefreshDirectXDD(0, 0);
        else s->Refresh(0, 0);
    };
    drawOne(current);
    if (toolsOn) drawOne(tools);
    drawOne(cursors);
    if (r) r->PresentFrame();
}

void GameLogicLayer::MoveCursorTo(int x, int y) {
    m_pointerX = x;
    m_pointerY = y;
    if (m_cursorObject) {
        // The cursor object sits 16 to the left of and 8 above the pointer.
        m_cursorObject->Setxpos(x - 16);
        m_cursorObject->Setypos(y - 8);
    }
}

void GameLogicLayer::MapMouseClick(int x, int y) {
    if (m_record) m_record("mouseclick_" + std::to_string(x) + "_" + std::to_string(y));
    MoveCursorTo(x, y);
    // For example, with the hand cursor the action is "handmouseclick".
    std::string action = m_cursorName + "mouseclick";
    // Hold the screens: a click can change any of them.
    GameObjectPtr cursors = m_cursors, tools = m_tools;
    if (m_exitDialog) {
        // The exit dialog is modal: its buttons take the click and nothing underneath sees it,
        // not even when the click closes the dialog.
        if (cursors) cursors->UpdateGameObject(x, y, action);
        m_clickConsumed = false;
        return;
    }
    if (m_toolsBarState == "on" && tools) tools->UpdateGameObject(x, y, action);
    // Picking a tool runs ChangeCursor, which sets m_clickConsumed, so the click that chose a tool
    // never reaches the screen underneath.
    if (!m_clickConsumed) {
        GameObjectPtr current = m_current;
        if (current) current->UpdateGameObject(x, y, action);
    }
    // Cleared after every click so the next one starts unconsumed.
    m_clickConsumed = false;
}

void GameLogicLayer::MapMouseCoords(int x, int y) { MovePointer(x, y, "mouseover"); }

void GameLogicLayer::MapMouseDrag(int x, int y) { MovePointer(x, y, "mousedrag"); }

void GameLogicLayer::MovePointer(int x, int y, const char* verb) {
    // Drags are recorded as "mousedrag_x_y", and every other move as "mousemove_x_y".
    if (m_record) m_record(std::string(verb == std::string("mousedrag") ? "mousedrag_" : "mousemove_") + std::to_string(x) +
                           "_" + std::to_string(y));
    if (m_runtime.settings.personalization && m_personCursor) {
        m_personCursor->Setxpos(x - 82);
        m_personCursor->Setypos(y - 50);
    }
    MoveCursorTo(x, y);
    // The exit dialog only ever sees the pointer pass over; the tools bar and the screen see the
    // move or the drag.
    std::string over = m_cursorName + "mouseover";
    std::string action = m_cursorName + verb;
    GameObjectPtr cursors = m_cursors, tools = m_tools, current = m_current;
    if (m_exitDialog) {
        // Modal: the game underneath sees neither moves nor drags until the dialog is answered.
        if (cursors) cursors->UpdateGameObject(x, y, over);
        return;
    }
    if (m_toolsBarState == "on" && tools) tools->UpdateGameObject(x, y, action);
    // Unlike a click, a move reaches the current screen even after the tools bar has seen it.
    if (current) current->UpdateGameObject(x, y, action);
}

void GameLogicLayer::PlaySound() {
    if (m_music) m_music->PlaySound();
}

void GameLogicLayer::PauseSound() {
    if (m_music) m_music->Pause();
}
