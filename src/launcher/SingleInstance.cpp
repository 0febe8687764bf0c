/*
 * Claims the lock file in the app folder. Another holder leads to a message box and nullptr. A
 * lock that cannot be made only adds a note, and the lock is still returned, so the game runs. The
 * caller keeps the returned lock alive to hold the claim.
 */
#include "launcher/SingleInstance.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"

std::unique_ptr<SingleInstanceLock> ClaimSingleInstance(Runtime& runtime) {
    // Turns the content path into a writable path before the lock tries to create the file there.
    auto lockFile = runtime.fs->LocateForWriting(runtime.files->FullName(kInstanceLockFile));
    auto lock = std::make_unique<SingleInstanceLock>(lockFile);
    switch (lock->Claim()) {
    case SingleInstanceLock::State::HeldByOther:
        runtime.boxes->Show(kAppTitle, std::string("Another version of ") + kAppTitle + " is already running");
        return nullptr;
    case SingleInstanceLock::State::Unavailable:
        runtime.diag->Note("Could not make the lock file " + lockFile.string() +
                           "; a second copy of the game would not be noticed");
        break;
    case SingleInstanceLock::State::Held:
        break;
    }
    return lock;
}
