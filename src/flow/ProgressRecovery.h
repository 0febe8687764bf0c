#pragma once
// Progress that survives a crash. Besides userdata.txt, written at the orderly end of a run, the
// game keeps a recovery copy of its progress (same format) beside it, rewritten atomically after
// every screen change. At the next start the copy is used only when the crash guard shows that
// the last run did not end in order and the copy is newer than userdata.txt; otherwise it is
// stale and goes. An orderly end removes it once userdata.txt is written.
#include <optional>
#include <string>

class ScreenKeeper;
struct Runtime;

inline constexpr const char* kSaveFileName = "userdata.txt";
inline constexpr const char* kRecoveryFileName = "userdata.recovery.txt";

enum class ProgressSource {
    SaveFile,        // userdata.txt (or nothing): the usual start
    RecoveryCopy,    // the last run did not end in order; its recovery copy was newer
    DamagedRecovery  // the recovery copy should have been used but could not be read whole
};

// Fills the keeper's memento store from the right file and says which. A restore from the copy
// and a damaged copy are told on the diagnostic stream and in the event log; a copy that is not
// used is removed, except a damaged one, which ReadSaveFile keeps beside itself as ".bad".
// lastRunEndedInOrder nullopt (the content check, which only reads): userdata.txt, and the copy
// is left alone.
ProgressSource RestoreProgress(Runtime& runtime, ScreenKeeper& keeper, std::optional<bool> lastRunEndedInOrder);

// The recovery copy's full file name (app folder + name).
std::string RecoveryFileName(const Runtime& runtime);
