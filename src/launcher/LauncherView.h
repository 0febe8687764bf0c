#pragma once
// The launcher on screen: one window for the role-model character and one for each dialog,
// drawn from the logic's state with the dialog toolkit. It also answers the logic's desktop
// requests (beep, minimise, open an address).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "launcher/LauncherLogic.h"
#include "launcher/PixelImage.h"
#include "launcher/RoleModelCharacter.h"
#include "platform/TimerService.h"

class DialogWindow;
struct DialogEvent;
struct Runtime;
struct WindowLayout;

class LauncherView : public LauncherServices {
public:
    LauncherView(Runtime& runtime, std::unique_ptr<RoleModelCharacter> character);
    ~LauncherView() override;

    // Opens the windows (hidden) and places them; false when there is no display.
    bool Open();
    // Starts the role-model window's 100 ms timer that draws the character.
    void StartRoleModel();
    // Stops the timer and turns the character off (once, even if it never started).
    void TurnOffRoleModel();

    // Shows and hides the windows as the logic says and draws what changed.
    void Sync(const LauncherLogic& logic);
    // Passes a window event on to the logic.
    void Dispatch(const DialogEvent& event, LauncherLogic& logic);

    bool SaveScreenshot(LauncherWindow window, const std::string& realPath) const;

    // LauncherServices
    void Beep() override;
    void Minimise(LauncherWindow window) override;
    bool OpenAddress(const std::string& address) override;
    FileDialogAnswer AskForPhoto(const std::string& title, const std::vector<FileFilter>& filters,
                                 std::string* path) override;

private:
    static size_t Slot(LauncherWindow w) { return static_cast<size_t>(w); }
    std::optional<LauncherWindow> WindowOf(unsigned id) const;
    void DrawRoleModel();
    void DrawDialog(LauncherWindow window, const LauncherLogic& logic);
    void DrawButton(DialogWindow& win, const WindowLayout& layout, int index);
    void DrawFrame(DialogWindow& win, const WindowLayout& layout, int x, int y, int w, int h, const std::string& caption);

    Runtime& m_rt;
    std::unique_ptr<RoleModelCharacter> m_character;
    std::array<std::unique_ptr<DialogWindow>, kLauncherWindowCount> m_windows;
    PixelImage m_roleModelImage;
    std::optional<TimerId> m_roleModelTimer;
    bool m_characterOff = false;  // turned off and released: drawn no more
    unsigned m_drawnRevision = 0;
    bool m_redraw = true;
};
