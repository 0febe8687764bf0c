#pragma once
// One running copy of the game per app folder. The lock is an exclusive flock on a file in the
// app folder: the system drops it when the process ends in any way (even killed), so a crash
// never blocks the next start.
#include <filesystem>

class SingleInstanceLock {
public:
    enum class State {
        Held,        // this process is the only one
        HeldByOther, // another process holds the lock
        Unavailable  // the lock file cannot be made (read-only folder); nothing is enforced
    };

    explicit SingleInstanceLock(const std::filesystem::path& lockFile);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    State Claim() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};
