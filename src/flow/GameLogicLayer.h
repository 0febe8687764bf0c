#pragma once
// The top of the running game. It owns the screen keeper and the live screens (current,
// previous, tools bar, cursors), turns window mouse events into mouse actions for them, draws
// them in a fixed order on every draw tick, keeps the first-time help flags, and handles the
// game-level messages that reach the top of the object tree.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "flow/ScreenKeeper.h"
#include "objects/GameObject.h"
#include "objects/ObjectContainer.h"
#include "platform/TimerService.h"

struct Runtime;
class SoundState;

class GameLogicLayer : public ObjectContainer {
public:
    static constexpr int kDrawInterval = 50;
    static constexpr int kMusicRestartTicks = 3500;

    explicit GameLogicLayer(Runtime& runtime);
    ~GameLogicLayer() override;

    const std::string& ObjectType() const { return m_objectType; }

    void Initialize();
    void TurnOn();
    void TurnOff();
    void Release();
    void draw();
    void drawDD();
    void MapMouseClick(int x, int y);
    void MapMouseCoords(int x, int y);
    void MapMouseDrag(int x, int y);
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
    void PlaySound();
    void PauseSound();
    void KillAllMessageTimers() {}
    void HandleIdleTime() {}

    bool IsLogicLayer() const override { return true; }
    std::string ContainerName() const override { return m_objectType; }

    // Runs the shutdown sequence when a message ends the game ("exitgame").
    void SetExitHandler(std::function<void()> onExit) { m_onExit = std::move(onExit); }
    // Receives "mouseclick_x_y" and "mousemove_x_y" for every click, move and drag (the recorder).
    void SetActionRecorder(std::function<void(const std::string&)> record) { m_record = std::move(record); }
    // Told the name of every screen the game changes to (a trace for crash tests).
    void SetScreenObserver(std::function<void(const std::string&)> observe) { m_observeScreen = std::move(observe); }
    // Whether the last run ended in order (its crash guard said "Off"); read before Initialize,
    // which restores from the recovery copy when it did not. nullopt: the recovery copy is left
    // alone and userdata.txt is read (the content check, which writes nothing).
    void SetLastRunEndedInOrder(std::optional<bool> inOrder) { m_lastRunEndedInOrder = inOrder; }
    // Shows or hides the system pointer (the game draws its own cursor).
    void SetPointerControl(std::function<void(bool)> show) { m_showPointer = std::move(show); }

    // The game's situation, for the program, the content check and tests.
    ScreenKeeper* Keeper() { return m_keeper.get(); }
    const GameObjectPtr& CurrentScreen() const { return m_current; }
    const GameObjectPtr& PreviousScreen() const { return m_previous; }
    const GameObjectPtr& ToolsScreen() const { return m_tools; }
    const GameObjectPtr& CursorsScreen() const { return m_cursors; }
    const GameObjectPtr& CursorObject() const { return m_cursorObject; }
    const std::string& CursorName() const { return m_cursorName; }
    const std::string& PreviousCursorName() const { return m_prevCursorName; }
    bool ToolsBarOn() const { return m_toolsBarState == "on"; }
    bool ExitDialogUp() const { return m_exitDialog; }
    bool HelpFlag(int n) const { return m_help[static_cast<size_t>(n - 1)]; }
    bool NoSave() const { return m_noSave; }
    SoundState* Music() const { return m_music.get(); }
    int FrameCounter() const { return m_frameCounter; }

    // Sends a game-level message to itself (no sender, verification off).
    void Send(const std::string& message);

private:
    // Game-level messages, one handler per kind.
    void ToCurrentScreen(const std::string& message);
    void ChangeCursor(const std::string& name);
    void SetExitDialog(bool up);
    void ReplayHint();
    void ToolAnswer(const std::vector<std::string>& tokens);
    void MessageToScreen(const std::vector<std::string>& tokens);
    void ChangeScreen(const std::string& name);
    void SubgameMessage(const std::vector<std::string>& tokens);
    void BackToPreviousScreen();
    void ResetGame();
    void ReminderScreen();
    void FirstTimeHints(const std::string& screenName);

    // After a screen change: the progress so far, safe from a crash.
    void KeepRecoveryCopy();
    void ReadHelpFlags();
    void WriteHelpFlags();
    void MoveCursorTo(int x, int y);
    // A pointer move without (mouseover) or with (mousedrag) a button held.
    void MovePointer(int x, int y, const char* verb);

    Runtime& m_runtime;
    std::string m_objectType = "GameLogic";
    std::unique_ptr<ScreenKeeper> m_keeper;
    GameObjectPtr m_current, m_previous, m_tools, m_cursors;
    std::string m_toolsBarState = "off";
    std::string m_cursorName = "hand";
    std::string m_prevCursorName;
    GameObjectPtr m_cursorObject;
    GameObjectPtr m_personCursor;
    std::unique_ptr<SoundState> m_music;
    TimerId m_drawTimer = 0;
    int m_frameCounter = 0;
    bool m_noSave = false;
    bool m_exitDialog = false;
    int m_pointerX = 0, m_pointerY = 0;  // where the pointer was last seen, for a new cursor
    bool m_clickConsumed = false;
    std::array<bool, 5> m_help{};
    bool m_floorDone = false;
    std::function<void()> m_onExit;
    std::function<void(const std::string&)> m_record;
    std::function<void(bool)> m_showPointer;
    std::function<void(const std::string&)> m_observeScreen;
    std::optional<bool> m_lastRunEndedInOrder = true;
};
