#pragma once
// One copy of the game at a time for an app folder (they would overwrite each other's progress
// and settings). The program claims it first thing and keeps the lock until it ends.
#include <memory>

#include "platform/SingleInstanceLock.h"

struct Runtime;

inline constexpr const char* kInstanceLockFile = "\\Mediko.lock";

// The held lock, or nullptr after the message "Another version of Mediko is already running"
// when another copy holds it; the caller then ends the process. Where no lock file can be made
// (a read-only app folder) the game is allowed to run and a note says so.
std::unique_ptr<SingleInstanceLock> ClaimSingleInstance(Runtime& runtime);
