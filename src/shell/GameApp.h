#pragma once
// The running program: services, the start-up chain, the init sequence with its loading
// progress, the routing of window events to the game logic layer, and the orderly shutdown.
#include <memory>
#include <string>

#include "platform/EventLoop.h"
#include "shell/CommandLine.h"
#include "shell/LoadingProgress.h"
#include "shell/Runtime.h"

class FileSystem;
class MessageBoxes;
class Window;
class GameLogicLayer;
class ZoduzarOzuzirObj;

class GameApp : public WindowEvents {
public:
    GameApp(const CommandLine& commandLine, const std::string& appFolder);
    ~GameApp() override;

    // Runs the game until an orderly end; returns the process exit code.
    int Run();
    // The content check: every object of every screen verified, every problem reported with its
    // file and line. Exit code 1 when there is any.
    int Verify();

    Runtime& GetRuntime() { return m_runtime; }

    // Game window events.
    void OnMouseDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseUp(int x, int y) override;
    void OnKeyPress(int characterCode) override;
    void OnClose() override;
    void OnActivate(bool active) override;
    void OnToggleFullScreen() override;

private:
    bool InitSequence();
    void OpenDisplay();
    // Once loading has ended: shows the game window with its first frame drawn, and drops the
    // input that arrived while nothing could take it.
    void ShowGameWindow();
    // The accelerated back end's particle textures; a missing one is reported and left out.
    void LoadParticleTextures();
    void Shutdown();
    void Finish();
    // Starts the user-action recorder or player the command line asks for; false when the game
    // should end at once (a file to play that cannot be read, with nothing else to end the game).
    bool StartTestTools();
    // --soak: the screen walk going round, and the process's figures every 10 minutes.
    void StartSoak(long minutes);

    CommandLine m_cl;
    std::unique_ptr<FileSystem> m_fs;
    std::unique_ptr<MessageBoxes> m_boxes;
    std::unique_ptr<class WriteFailureNotice> m_writeNotice;  // the player told once of a failed write
    Diagnostics m_diag;
    std::unique_ptr<ContentFiles> m_files;
    std::unique_ptr<TimerService> m_timers;
    Runtime m_runtime;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<EventLoop> m_loop;
    std::unique_ptr<class Renderer> m_renderer;
    std::unique_ptr<class AudioOutput> m_audio;
    std::unique_ptr<GameLogicLayer> m_logic;
    std::unique_ptr<ZoduzarOzuzirObj> m_tester;
    std::unique_ptr<class ScreenWalk> m_walk;  // --soak
    long m_soakMinute = 0;
    LoadingProgress m_progress;
    std::unique_ptr<TimerService> m_loadingClock;  // the real clock that times loading (--calibrate-loading)
    std::unique_ptr<class LoadingWindow> m_loadingWindow;
    bool m_drag = false;
    // The game was reached: the intro screen is up. Only then does the end of the run save the
    // player's progress and help flags; a start that fails leaves them as they were.
    bool m_gameReached = false;
    bool m_pauseInBackground = true;  // PauseInBackground.txt
    bool m_shutDown = false;
    int m_exitCode = 0;
};
