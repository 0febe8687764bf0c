/*
 * Ties the launcher's view and logic together for one run. The view is built with the character
 * from the options, and the logic gets a callback that turns the role model off. Start loads the
 * logic and draws once. Each Step then waits for at most one window event, passes it on, advances
 * the timers and syncs the view.
 */
#include "launcher/LauncherSession.h"

#include <algorithm>

#include "platform/dialogs/DialogWindow.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"

namespace {

std::unique_ptr<RoleModelCharacter> MakeCharacter(Runtime& runtime, const LauncherOptions& options) {
    if (!options.makeCharacter) return nullptr;
    return options.makeCharacter(runtime, runtime.files->FullName(kRoleModelHeader));
}

}  // namespace

// m_view is declared before m_logic, so it is built first; the logic keeps a reference to it.
LauncherSession::LauncherSession(Runtime& runtime, const LauncherOptions& options)
    : m_rt(runtime),
      m_view(runtime, MakeCharacter(runtime, options)),
      m_logic(runtime, m_view, [this] { m_view.TurnOffRoleModel(); }) {
    m_logic.SetFullScreenAtPlay(options.fullScreen);
}

LauncherSession::~LauncherSession() { m_view.TurnOffRoleModel(); }

bool LauncherSession::Open() { return m_view.Open(); }

void LauncherSession::Start() {
    m_logic.Load();
    m_view.StartRoleModel();
    m_view.Sync(m_logic);
    m_lastStep = std::chrono::steady_clock::now();
}

// With real timers the wait stops at the next due timer. Example: due at 1030, now 1000, maxWaitMs
// 50 gives a 30 ms wait, and an overdue timer gives 0. Virtual timers always wait the full
// maxWaitMs.
void LauncherSession::Step(int maxWaitMs) {
    TimerService& timers = *m_rt.timers;
    int wait = maxWaitMs;
    if (!timers.IsVirtual()) {
        if (auto next = timers.NextDue()) wait = static_cast<int>(std::clamp<std::int64_t>(*next - timers.NowMs(), 0, maxWaitMs));
    }
    if (auto event = WaitDialogEvent(wait)) m_view.Dispatch(*event, m_logic);
    if (timers.IsVirtual()) {
        // The launcher waits for a person: the virtual clock follows the real one meanwhile.
        auto now = std::chrono::steady_clock::now();
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastStep).count();
        m_lastStep = now;
        timers.AdvanceBy(elapsed);
    } else {
        timers.RunDue();
    }
    m_view.Sync(m_logic);
}
