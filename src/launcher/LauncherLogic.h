#pragma once
// What the launcher does, without drawing anything: which window is shown, which picture button
// is highlighted, which option buttons are selected, what each button does and which settings
// files change. The view turns pointer events into calls here and draws the state it reads.
#include <array>
#include <functional>
#include <string>

#include "launcher/LauncherWindows.h"
#include "launcher/PictureButtons.h"
#include "platform/dialogs/DesktopFileDialog.h"
#include "wizard/WizardLogic.h"

struct Runtime;

// The desktop services the launcher asks for.
class LauncherServices {
public:
    virtual ~LauncherServices() = default;
    virtual void Beep() = 0;
    virtual void Minimise(LauncherWindow window) = 0;
    // Opens a web page or a "mailto:" address; false when nothing could open it.
    virtual bool OpenAddress(const std::string& address) = 0;
    // The desktop's open-file dialog for the photo wizard; Unavailable (the wizard's own
    // chooser stands in) where the desktop has none.
    virtual FileDialogAnswer AskForPhoto(const std::string& title, const std::vector<FileFilter>& filters,
                                         std::string* path) {
        (void)title, (void)filters, (void)path;
        return FileDialogAnswer::Unavailable;
    }
};

enum class LauncherOutcome { Running, Play, Quit };

class LauncherLogic {
public:
    // turnOffRoleModel stops the role-model window's timer and turns its character off; it
    // runs once, when the game starts or the launcher ends.
    LauncherLogic(Runtime& runtime, LauncherServices& services, std::function<void()> turnOffRoleModel);

    // Whether the game window takes the whole screen when play is pressed.
    void SetFullScreenAtPlay(bool fullScreen) { m_fullScreenAtPlay = fullScreen; }

    // The role-model window's load, which loads the launcher: reads the settings, then shows the
    // launcher, or the safe-mode dialog when the last run did not end in order.
    void Load();

    LauncherOutcome Outcome() const { return m_outcome; }
    bool Visible(LauncherWindow window) const { return m_visible[Slot(window)]; }
    const PictureButtons& Buttons(LauncherWindow window) const { return m_buttons[Slot(window)]; }
    LinkLabel Underlined(LauncherWindow window) const { return m_underlined[Slot(window)]; }
    bool Selected(OptionButton option) const;
    // Grows whenever anything shown changes, so the view knows when to draw again.
    unsigned Revision() const { return m_revision + m_wizard.Revision(); }
    // The photo wizard, whose windows are the launcher's too.
    WizardLogic& Wizard() { return m_wizard; }
    const WizardLogic& Wizard() const { return m_wizard; }

    // Pointer events in window pixels.
    void PointerMoved(LauncherWindow window, int x, int y);
    void PointerPressed(LauncherWindow window, int x, int y);
    // The window system closed a window (not one of its buttons).
    void WindowClosed(LauncherWindow window);

    // The controls' actions.
    void PressButton(LauncherWindow window, int index);
    void ChooseOption(OptionButton option);
    void ClickLink(LinkLabel link);
    // The play button (btnNormal_Click).
    void Play();
    // Starts the game: saves the options and hands over to the game window. The arguments
    // are not used.
    void processGameState(const std::string& state = "normalMode", bool alreadyDefinedState = false);

private:
    // Asks the parent gate's question; true when a grown-up answered it.
    bool GrownUpSaysYes();
    static size_t Slot(LauncherWindow w) { return static_cast<size_t>(w); }
    void Show(LauncherWindow window, bool visible);
    void PressLauncherButton(int button);
    void PressDialogButton(LauncherWindow window, int button);
    void DialogOk(LauncherWindow window);
    void AgeGroupOk();
    void SafeModeOk();
    void OptionsOk();
    void SetOptionsFromValues();
    void TurnOffRoleModel();
    void EndLauncher();
    void Changed() { ++m_revision; }

    Runtime& m_rt;
    LauncherServices& m_services;
    std::function<void()> m_turnOffRoleModel;
    bool m_fullScreenAtPlay = true;
    LauncherOutcome m_outcome = LauncherOutcome::Running;
    std::array<bool, kLauncherWindowCount> m_visible{};
    std::array<PictureButtons, kLauncherWindowCount> m_buttons;
    std::array<LinkLabel, kLauncherWindowCount> m_underlined{};
    unsigned m_revision = 0;

    // Option buttons: the age group starts with none selected, safe mode with "Safe Mode",
    // the reset choice with "No".
    int m_age = -1;  // -1 none, 0 easy, 1 medium, 2 hard
    bool m_safeChosen = true;
    int m_optionsDifficulty = 1;
    bool m_photoOn = false;
    bool m_resetChosen = false;
    int m_volume = 100;  // Volume.txt, written by the options dialog's OK
    unsigned m_parentGateTurn = 0;  // which sum the parent gate asks next

    WizardLogic m_wizard;
};
