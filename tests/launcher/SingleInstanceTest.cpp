/*
 * Checks that the lock file keeps out a second process until its holder is gone, and that a path
 * in a missing folder is reported as Unavailable rather than Held. ClaimSingleInstance must create
 * Mediko.lock on the first start. A second start while the first handle lives must get null and
 * show exactly one message box.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launcher/SingleInstance.h"
#include "support/TempAppFolder.h"

namespace {

// Tries the lock from a forked child process; true when the child got it.
bool ChildCanClaim(const std::filesystem::path& lockFile) {
    // A forked child is a separate process, so its attempt meets the lock exactly as a second
    // instance would; _exit skips the child's copy of the test framework's exit handlers.
    pid_t pid = ::fork();
    if (pid == 0) {
        SingleInstanceLock lock(lockFile);
        ::_exit(lock.Claim() == SingleInstanceLock::State::Held ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(SingleInstanceLock, AnotherProcessCannotClaimItUntilItIsReleased) {
    TempAppFolder app;
    auto lockFile = app.Root() / "Mediko.lock";
    {
        SingleInstanceLock held(lockFile);
        ASSERT_EQ(held.Claim(), SingleInstanceLock::State::Held);
        EXPECT_FALSE(ChildCanClaim(lockFile));
    }
    // The held object's scope has ended, so the same file must now be claimable.
    EXPECT_TRUE(ChildCanClaim(lockFile));
}

TEST(SingleInstanceLock, AFolderWhereNoLockCanBeMadeIsNotASecondInstance) {
    SingleInstanceLock lock("/nonexistent-folder-for-the-test/Mediko.lock");
    EXPECT_EQ(lock.Claim(), SingleInstanceLock::State::Unavailable);
}

TEST(ClaimSingleInstance, ASecondStartShowsTheMessageAndGetsNoLock) {
    TempAppFolder app;
    auto first = ClaimSingleInstance(app.runtime);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(app.boxes.Shown().empty());
    EXPECT_TRUE(app.Exists("Mediko.lock"));
    EXPECT_EQ(ClaimSingleInstance(app.runtime), nullptr);
    ASSERT_EQ(app.boxes.Shown().size(), 1u);
    EXPECT_EQ(app.boxes.Shown()[0].caption, "Mediko");
    EXPECT_EQ(app.boxes.Shown()[0].text, "Another version of Mediko is already running");
    // Dropping the first handle must free the lock for the next start.
    first.reset();
    EXPECT_NE(ClaimSingleInstance(app.runtime), nullptr);
}
