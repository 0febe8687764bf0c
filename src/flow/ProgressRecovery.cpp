#include "flow/ProgressRecovery.h"

#include "diagnostics/EventLog.h"
#include "flow/SaveFile.h"
#include "flow/ScreenKeeper.h"
#include "platform/FileSystem.h"
#include "shell/Runtime.h"

namespace {

std::string InApp(const Runtime& runtime, const char* name) { return runtime.AppFolder() + "\\" + name; }

void Tell(Runtime& runtime, const std::string& message) {
    runtime.diag->Note("buildaroo: " + message);
    if (runtime.eventLog) runtime.eventLog->LogEvent(message, TestingObject::kWarning, "general");
}

// The copy is newer than the save file (or there is no save file).
bool RecoveryIsNewer(const Runtime& runtime) {
    auto copy = runtime.fs->ModifiedTime(RecoveryFileName(runtime));
    if (!copy) return false;
    auto saved = runtime.fs->ModifiedTime(InApp(runtime, kSaveFileName));
    return !saved || *copy > *saved;
}

}  // namespace

std::string RecoveryFileName(const Runtime& runtime) { return InApp(runtime, kRecoveryFileName); }

ProgressSource RestoreProgress(Runtime& runtime, ScreenKeeper& keeper, std::optional<bool> lastRunEndedInOrder) {
    const std::string copy = RecoveryFileName(runtime);
    if (!lastRunEndedInOrder) {
        keeper.LoadGame(kSaveFileName);
        return ProgressSource::SaveFile;
    }
    if (!*lastRunEndedInOrder && RecoveryIsNewer(runtime)) {
        LoadedSave loaded = ReadSaveFile(*runtime.files, copy);
        if (!loaded.damaged) {
            keeper.StoreMementos(std::move(loaded.mementos));
            // The copy stays: until the next screen change rewrites it, it is still the newest
            // progress, and this run may end no better than the last one.
            Tell(runtime, "the last run did not end in order; its progress was restored from " +
                              runtime.diag->ShownPath(copy));
            return ProgressSource::RecoveryCopy;
        }
        Tell(runtime, "the recovery copy " + runtime.diag->ShownPath(copy) +
                          " is damaged and was not used; the progress comes from " + kSaveFileName);
        runtime.files->DeleteIfExists(copy);
        keeper.LoadGame(kSaveFileName);
        return ProgressSource::DamagedRecovery;
    }
    // Left by an orderly end that could not remove it, or older than the save file: stale.
    runtime.files->DeleteIfExists(copy);
    keeper.LoadGame(kSaveFileName);
    return ProgressSource::SaveFile;
}
