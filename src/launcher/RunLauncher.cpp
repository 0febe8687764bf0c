#include "launcher/RunLauncher.h"

#include "launcher/LauncherLogic.h"
#include "launcher/LauncherSession.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"

namespace {

// Without windows there is nothing to beep, minimise or open.
class NoDesktop : public LauncherServices {
public:
    void Beep() override {}
    void Minimise(LauncherWindow) override {}
    bool OpenAddress(const std::string&) override { return false; }
};

// Any outcome other than Play, including one still running, counts as Quit.
LauncherResult ResultOf(LauncherOutcome outcome) {
    return outcome == LauncherOutcome::Play ? LauncherResult::Play : LauncherResult::Quit;
}

}  // namespace

LauncherResult RunLauncher(Runtime& runtime, const LauncherOptions& options) {
    LauncherSession session(runtime, options);
    if (!session.Open()) {
        runtime.diag->Note("No display for the launcher: the game starts with the saved settings.");
        return StartWithoutLauncher(runtime, options.fullScreen);
    }
    session.Start();
    while (session.Outcome() == LauncherOutcome::Running) session.Step();
    return ResultOf(session.Outcome());
}

LauncherResult StartWithoutLauncher(Runtime& runtime, bool fullScreen) {
    NoDesktop desktop;
    // There is no role model without windows, so the turn-off callback does nothing.
    LauncherLogic logic(runtime, desktop, [] {});
    logic.SetFullScreenAtPlay(fullScreen);
    logic.Load();
    logic.processGameState("normalMode", false);
    return ResultOf(logic.Outcome());
}
