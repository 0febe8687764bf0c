#pragma once
// The hand-over between the program and the launcher. The program claims the single instance
// (SingleInstance.h), then runs the launcher; when it returns Play the settings are saved and
// the runtime's settings, directXOn and fullScreen are set for the init sequence.
#include "launcher/RoleModelCharacter.h"

struct Runtime;

enum class LauncherResult { Play, Quit };

struct LauncherOptions {
    // Builds the role-model character; empty (or answering nullptr) draws the stand-in figure.
    RoleModelFactory makeCharacter;
    // The full-screen flag set at play (the program's --windowed clears it).
    bool fullScreen = true;
};

// Shows the role-model window and the launcher (or the safe-mode question after a run that did
// not end in order) and runs them on the runtime's timers until the player starts the game or
// quits. Without a display it starts the game as StartWithoutLauncher does.
LauncherResult RunLauncher(Runtime& runtime, const LauncherOptions& options);

// The launcher's settings work without its windows (--skip-launcher, no display): reads the
// settings files as the launcher does, then starts the game as its play button would, saving
// the options. The crash-guard and age-group questions are not asked.
LauncherResult StartWithoutLauncher(Runtime& runtime, bool fullScreen);
