#pragma once
// The launcher's windows and logic for one start of the program, run step by step: each step
// waits a little for a window event, handles it, runs the timers that are due and draws what
// changed. RunLauncher steps it until the player has decided; a smoke test steps it by hand.
#include <chrono>

#include "launcher/LauncherLogic.h"
#include "launcher/LauncherView.h"
#include "launcher/RunLauncher.h"

class LauncherSession {
public:
    LauncherSession(Runtime& runtime, const LauncherOptions& options);
    ~LauncherSession();

    // Opens the windows; false when there is no display.
    bool Open();
    // Loads the launcher, starts the role-model timer and shows the first windows.
    void Start();
    void Step(int maxWaitMs = 50);

    LauncherOutcome Outcome() const { return m_logic.Outcome(); }
    LauncherLogic& Logic() { return m_logic; }
    LauncherView& View() { return m_view; }

private:
    Runtime& m_rt;
    LauncherView m_view;
    LauncherLogic m_logic;
    std::chrono::steady_clock::time_point m_lastStep;
};
