/*
 * Holds the launcher's state and acts on the view's events. A pointer event is resolved by HitTest
 * against the window's layout, then dispatched to the launcher, dialog or wizard handlers by the
 * button's odd index. Option buttons change only member fields; the dialogs' OK writes them into
 * the runtime settings and files. Every visible change goes through Changed, and the outcome moves
 * once from Running to Play or Quit, after which button presses, closes and play do nothing.
 */
#include "launcher/LauncherLogic.h"

#include "launcher/LauncherLayout.h"
#include "platform/MessageBoxes.h"
#include "shell/ContentFiles.h"
#include "shell/DesktopSettings.h"
#include "shell/GameReset.h"
#include "shell/Runtime.h"
#include "shell/SettingsFiles.h"
#include "shell/StringProcedures.h"
#include "shell/StudioAddresses.h"

namespace {

// Picture buttons of the launcher (pairs of images, numbered by their odd index).
enum LauncherButton { kPlay = 1, kPersonalize = 3, kOptions = 5, kMinimise = 7, kBeep = 9, kClose = 11, kWebPage = 13 };
// Picture buttons of the three dialogs.
enum DialogButton { kOk = 1, kDialogMinimise = 3, kDialogBeep = 5, kDialogClose = 7 };

constexpr int kEasy = 0, kMedium = 1, kHard = 2;

// Any value but 0 or 2 gives "Normal", so an age dialog confirmed with no choice (m_age -1) plays
// at Normal.
std::string DifficultyOf(int choice) {
    if (choice == kEasy) return "Easy";
    if (choice == kHard) return "Hard";
    return "Normal";
}

}  // namespace

LauncherLogic::LauncherLogic(Runtime& runtime, LauncherServices& services, std::function<void()> turnOffRoleModel)
    : m_rt(runtime),
      m_services(services),
      m_turnOffRoleModel(std::move(turnOffRoleModel)),
      m_wizard(runtime, services, [this](LauncherWindow w, bool visible) { Show(w, visible); }) {
    // Starts at 1, so slot 0 keeps a default-built PictureButtons.
    for (int w = 1; w < kLauncherWindowCount; ++w)
        m_buttons[static_cast<size_t>(w)] = PictureButtons(LayoutOf(static_cast<LauncherWindow>(w)).buttonCount);
}

bool LauncherLogic::Selected(OptionButton option) const {
    switch (option) {
    case OptionButton::AgeEasy: return m_age == kEasy;
    case OptionButton::AgeMedium: return m_age == kMedium;
    case OptionButton::AgeHard: return m_age == kHard;
    case OptionButton::Safe: return m_safeChosen;
    case OptionButton::Normal: return !m_safeChosen;
    case OptionButton::DifficultyEasy: return m_optionsDifficulty == kEasy;
    case OptionButton::DifficultyMedium: return m_optionsDifficulty == kMedium;
    case OptionButton::DifficultyHard: return m_optionsDifficulty == kHard;
    case OptionButton::PhotoOff: return !m_photoOn;
    case OptionButton::PhotoOn: return m_photoOn;
    case OptionButton::ResetYes: return m_resetChosen;
    case OptionButton::ResetNo: return !m_resetChosen;
    case OptionButton::Volume0:
    case OptionButton::Volume25:
    case OptionButton::Volume50:
    case OptionButton::Volume75:
    case OptionButton::Volume100:
        // The step nearest the setting (a hand-edited Volume.txt may hold any number).
        return (m_volume + 12) / 25 * 25 == VolumeOf(option);
    }
    return false;
}

void LauncherLogic::Show(LauncherWindow window, bool visible) {
    // Showing a window that is already shown does not bump the revision.
    if (m_visible[Slot(window)] == visible) return;
    m_visible[Slot(window)] = visible;
    Changed();
}

void LauncherLogic::Load() {
    // The launcher's own load. Another running copy has been turned away before this point,
    // and the old-Windows version question has no meaning here.
    m_rt.settings.safeMode = false;
    m_rt.settings.edition = 9;
    // -1 is the same value the background uses in PointerMoved, so no window starts with a
    // highlighted button.
    for (auto& buttons : m_buttons) buttons.PointerOver(-1);
    ContentFiles& files = *m_rt.files;
    ReadPlayerSettings(files, m_rt.settings);
    m_volume = ReadVolume(files);
    // This runs before ReadGameMode, so the options dialog starts from the player settings just
    // read.
    SetOptionsFromValues();
    ReadGameMode(files, m_rt.settings);

    // Back in the role-model window's load: the character animates from now on.
    m_rt.active = true;
    Show(LauncherWindow::RoleModel, true);
    // The crash guard is consulted only when the settings read do not already ask for safe mode.
    if (!m_rt.settings.safeMode && CrashGuardOn(files)) Show(LauncherWindow::SafeMode, true);
    else Show(LauncherWindow::Launcher, true);
    Changed();
}

void LauncherLogic::SetOptionsFromValues() {
    const std::string& d = m_rt.settings.difficulty;
    // "Hard" matches in any case; anything neither easy nor hard, including an empty string,
    // selects Normal.
    m_optionsDifficulty = IsEasy(d) ? kEasy : EqualsNoCase(d, "Hard") ? kHard : kMedium;
    m_photoOn = m_rt.settings.personalization;
    Changed();
}

void LauncherLogic::PointerMoved(LauncherWindow window, int x, int y) {
    if (window == LauncherWindow::RoleModel || !Visible(window)) return;
    const WindowLayout& layout = LayoutOf(window);
    PictureButtons& buttons = m_buttons[Slot(window)];
    LinkLabel& underlined = m_underlined[Slot(window)];
    // Copies taken so the change test below compares whole states after the hit is applied.
    const PictureButtons buttonsBefore = buttons;
    const LinkLabel underlinedBefore = underlined;
    Hit hit = HitTest(layout, buttons, x, y);
    // Nothing and Option hits leave the highlight and underline as they were, so the pointer over
    // a caption or frame does not clear them.
    switch (hit.kind) {
    case Hit::Kind::Button:
        buttons.PointerOver(hit.button);
        break;
    case Hit::Kind::Link:
        underlined = hit.link;
        break;
    case Hit::Kind::Background:
        buttons.PointerOver(-1);
        underlined = LinkLabel::None;
        break;
    default:
        break;
    }
    // Most moves change nothing; only a change is drawn again.
    if (!(buttons == buttonsBefore) || underlined != underlinedBefore) Changed();
}

void LauncherLogic::PointerPressed(LauncherWindow window, int x, int y) {
    if (window == LauncherWindow::RoleModel || !Visible(window)) return;
    Hit hit = HitTest(LayoutOf(window), m_buttons[Slot(window)], x, y);
    // Only a press that no button, link or option takes reaches the wizard, and only in the
    // wizard's windows.
    if (hit.kind == Hit::Kind::Button) PressButton(window, hit.button);
    else if (hit.kind == Hit::Kind::Link) ClickLink(hit.link);
    else if (hit.kind == Hit::Kind::Option) ChooseOption(hit.option);
    else if (IsWizardWindow(window)) m_wizard.PointerPressed(window, x, y);
}

void LauncherLogic::WindowClosed(LauncherWindow window) {
    // Once the game has started or the launcher has ended, closes are ignored.
    if (m_outcome != LauncherOutcome::Running) return;
    if (window == LauncherWindow::Launcher || window == LauncherWindow::RoleModel) {
        // The player's choices are kept even though the game was not started.
        TurnOffRoleModel();
        SaveOptions(*m_rt.files, m_rt.settings);
        EndLauncher();
        return;
    }
    // A close of a window that is already hidden is ignored; a dialog's close counts as its OK.
    if (!Visible(window)) return;
    if (IsWizardWindow(window)) m_wizard.WindowClosed(window);
    else DialogOk(window);
}

void LauncherLogic::PressButton(LauncherWindow window, int index) {
    if (m_outcome != LauncherOutcome::Running || !Visible(window)) return;
    if (index < 1 || index > m_buttons[Slot(window)].Count()) return;
    // The highlighted image (even index) acts as its normal button, so 14 acts as 13.
    int normal = index % 2 == 0 ? index - 1 : index;
    if (window == LauncherWindow::Launcher) PressLauncherButton(normal);
    else if (IsWizardWindow(window)) m_wizard.PressButton(window, normal);
    else PressDialogButton(window, normal);
}

void LauncherLogic::PressLauncherButton(int button) {
    switch (button) {
    case kPlay:
        Play();
        break;
    case kPersonalize:
        m_wizard.Start();
        break;
    case kOptions:
        // Reloads the option buttons from the settings, so choices left unconfirmed in an earlier
        // visit are dropped.
        SetOptionsFromValues();
        Show(LauncherWindow::Launcher, false);
        Show(LauncherWindow::Options, true);
        break;
    case kMinimise:
        m_services.Minimise(LauncherWindow::Launcher);
        break;
    case kBeep:
        m_services.Beep();
        break;
    case kClose:
        TurnOffRoleModel();
        // Unlike closing the window, the close button ends without saving the options.
        EndLauncher();
        break;
    case kWebPage:
        // The web page opens only after the parent gate has been answered.
        if (!GrownUpSaysYes()) break;
        if (!m_services.OpenAddress(kProductWebPage))
            m_rt.boxes->Show(kAppTitle, std::string("Could not open ") + kProductWebPage);
        break;
    default:
        break;
    }
}

void LauncherLogic::PressDialogButton(LauncherWindow window, int button) {
    switch (button) {
    case kOk:
    // The close button confirms like OK: closing the age dialog therefore starts the game too.
    case kDialogClose:
        DialogOk(window);
        break;
    case kDialogMinimise:
        m_services.Minimise(window);
        break;
    case kDialogBeep:
        m_services.Beep();
        break;
    default:
        break;
    }
}

// Choices stay in these fields until the dialog's OK; only the redraw happens now.
void LauncherLogic::ChooseOption(OptionButton option) {
    switch (option) {
    case OptionButton::AgeEasy: m_age = kEasy; break;
    case OptionButton::AgeMedium: m_age = kMedium; break;
    case OptionButton::AgeHard: m_age = kHard; break;
    case OptionButton::Safe: m_safeChosen = true; break;
    case OptionButton::Normal: m_safeChosen = false; break;
    case OptionButton::DifficultyEasy: m_optionsDifficulty = kEasy; break;
    case OptionButton::DifficultyMedium: m_optionsDifficulty = kMedium; break;
    case OptionButton::DifficultyHard: m_optionsDifficulty = kHard; break;
    case OptionButton::PhotoOff: m_photoOn = false; break;
    case OptionButton::PhotoOn: m_photoOn = true; break;
    case OptionButton::ResetYes: m_resetChosen = true; break;
    case OptionButton::ResetNo: m_resetChosen = false; break;
    case OptionButton::Volume0:
    case OptionButton::Volume25:
    case OptionButton::Volume50:
    case OptionButton::Volume75:
    case OptionButton::Volume100: m_volume = VolumeOf(option); break;
    }
    Changed();
}

void LauncherLogic::ClickLink(LinkLabel link) {
    std::string address;
    // Any other link value opens nothing and asks no question.
    if (link == LinkLabel::WebPage) address = kMakerWebPage;
    else if (link == LinkLabel::Support) address = std::string("mailto:") + kSupportAddress;
    else return;
    if (!GrownUpSaysYes()) return;
    if (!m_services.OpenAddress(address)) m_rt.boxes->Show(kAppTitle, "Could not open " + address);
}

bool LauncherLogic::GrownUpSaysYes() {
    // Links leave the game for a browser or a mail program: first a question that a young child
    // cannot answer, a sum written in words. The sums take turns, so a guess that worked once
    // does not work twice.
    struct Sum {
        const char* words;
        const char* digits;
        const char* answerWord;
    };
    static const Sum kSums[] = {
        {"seven plus five", "12", "twelve"},     {"nine plus six", "15", "fifteen"},
        {"eight plus eight", "16", "sixteen"},   {"thirteen minus four", "9", "nine"},
        {"six plus seven", "13", "thirteen"},
    };
    // The turn advances even when the answer is wrong, so after five questions the sixth call asks
    // the first sum again.
    const Sum& sum = kSums[m_parentGateTurn++ % (sizeof kSums / sizeof kSums[0])];
    std::string typed = m_rt.boxes->Input(
        "For grown-ups", std::string("This opens a page outside the game. Grown-ups, please type the answer: what is ") +
                             sum.words + "?")
                        .value_or("");
    // Spaces around the answer and the case of a word do not matter.
    auto first = typed.find_first_not_of(" \t");
    auto last = typed.find_last_not_of(" \t");
    // Only spaces and tabs are trimmed; an answer of nothing but those becomes empty.
    typed = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    // Digits must match exactly; the word matches in any case, so "Twelve" and "12" both pass the
    // first sum.
    if (typed == sum.digits || EqualsNoCase(typed, sum.answerWord)) return true;
    // An empty or cancelled answer fails without the message.
    if (!typed.empty()) m_rt.boxes->Show(kAppTitle, "That is not the answer, so nothing was opened.");
    return false;
}

void LauncherLogic::Play() {
    if (m_outcome != LauncherOutcome::Running) return;
    // The first play asks the age group, whose OK then starts the game.
    if (!AgeGroupAnswered(*m_rt.files)) {
        Show(LauncherWindow::Launcher, false);
        Show(LauncherWindow::AgeGroup, true);
        return;
    }
    processGameState("normalMode", false);
}

void LauncherLogic::processGameState(const std::string&, bool) {
    if (m_outcome != LauncherOutcome::Running) return;
    // The role model is turned off before the options are saved, the same order WindowClosed uses.
    Show(LauncherWindow::RoleModel, false);
    TurnOffRoleModel();
    SaveOptions(*m_rt.files, m_rt.settings);
    // After saving, so that DifficultyLevel.txt keeps the player's own choice.
    if (m_rt.settings.safeMode) m_rt.settings.difficulty = "Easy";
    m_rt.directXOn = true;
    m_rt.fullScreen = m_fullScreenAtPlay;
    // Starts from 0, so every window, the role-model window included, is hidden before the outcome
    // changes.
    for (int w = 0; w < kLauncherWindowCount; ++w) Show(static_cast<LauncherWindow>(w), false);
    m_outcome = LauncherOutcome::Play;
    Changed();
}

void LauncherLogic::DialogOk(LauncherWindow window) {
    // Any other window has no OK action here.
    if (window == LauncherWindow::AgeGroup) AgeGroupOk();
    else if (window == LauncherWindow::SafeMode) SafeModeOk();
    else if (window == LauncherWindow::Options) OptionsOk();
}

void LauncherLogic::AgeGroupOk() {
    // With no age chosen this is "Normal" (see DifficultyOf).
    m_rt.settings.difficulty = DifficultyOf(m_age);
    MarkAgeGroupAnswered(*m_rt.files);
    Show(LauncherWindow::AgeGroup, false);
    // Straight on to the game: the question has been answered even if DialogMode.txt could not
    // be written, and asking it again would keep the child from ever playing.
    processGameState("normalMode", false);
}

void LauncherLogic::SafeModeOk() {
    // Choosing Normal Mode leaves the settings and files untouched.
    if (m_safeChosen) {
        m_rt.settings.safeMode = true;
        WriteSafeGameMode(*m_rt.files);
    }
    Show(LauncherWindow::SafeMode, false);
    Show(LauncherWindow::Launcher, true);
}

void LauncherLogic::OptionsOk() {
    m_rt.settings.personalization = m_photoOn;
    m_rt.settings.difficulty = DifficultyOf(m_optionsDifficulty);
    // Runs before WriteVolume, so the volume written here is the one saved after the reset.
    if (m_resetChosen) ResetGameFiles(*m_rt.files, m_rt.settings.edition);
    WriteVolume(*m_rt.files, m_volume);
    // A reset is carried out once: a later OK must not wipe the progress made since.
    m_resetChosen = false;
    Show(LauncherWindow::Options, false);
    Show(LauncherWindow::Launcher, true);
}

void LauncherLogic::TurnOffRoleModel() {
    if (!m_turnOffRoleModel) return;
    // Moved out and cleared before the call, so a call made from inside turnOff, or any later one,
    // finds it empty; the explicit nullptr is needed because a moved-from std::function is left in
    // an unspecified state.
    auto turnOff = std::move(m_turnOffRoleModel);
    m_turnOffRoleModel = nullptr;
    turnOff();
}

void LauncherLogic::EndLauncher() {
    // Hides every window, then sets Quit, which ends all further button, close and play handling.
    for (int w = 0; w < kLauncherWindowCount; ++w) Show(static_cast<LauncherWindow>(w), false);
    m_outcome = LauncherOutcome::Quit;
    Changed();
}
