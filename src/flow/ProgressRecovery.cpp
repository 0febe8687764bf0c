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

// A write killed halfway leaves its temporary file (name + ".tmp" + process id); the file it
// was meant for is whole, so the leftover is only clutter, and this is the one game running.
void RemoveLeftoverTemporaries(Runtime& runtime) {
    for (const auto& name : runtime.fs->List(runtime.AppFolder())) {
        for (const char* progress : {kSaveFileName, kRecoveryFileName}) {
            const std::string prefix = std::string(progress) + ".tmp";
            if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
                name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
                runtime.fs->DeleteIfExists(InApp(runtime, name.c_str()));
        }
    }
}

}  // namespace

std::string RecoveryFileName(const Runtime& runtime) { return InApp(runtime, kRecoveryFileName); }

ProgressSource RestoreProgress(Runtime& runtime, ScreenKeeper& keeper, std::optional<bool> lastRunEndedInOrder) {
    const std::string copy = RecoveryFileName(runtime);
    if (!lastRunEndedInOrder) {
        keeper.LoadGame(kSaveFileName);
        return ProgressSource::SaveFile;
    }
    RemoveLeftoverTemporaries(runtime);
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
