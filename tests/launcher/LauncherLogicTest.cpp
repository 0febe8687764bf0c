/*
 * Drives LauncherLogic on a temporary app folder with a fake desktop, by clicking at layout
 * coordinates so hit testing takes part. The tests pin when each window shows and what Load reads
 * and writes. They also pin which settings change at once and which files are written only when
 * the game starts. Covered too: the crash guard and safe mode, the reset, the age question,
 * closing windows, the grown-up sum before opening an address, and pointer highlighting. The
 * callback passed to the logic counts how often the role model is turned off.
 */
#include <gtest/gtest.h>

#include "launcher/LauncherLayout.h"
#include "launcher/LauncherLogic.h"
#include "shell/TaskScriptVariants.h"
#include "support/TempAppFolder.h"

namespace {

// Records beeps, minimised windows and requested addresses; canOpen is what OpenAddress reports
// back.
class FakeDesktop : public LauncherServices {
public:
    void Beep() override { ++beeps; }
    void Minimise(LauncherWindow window) override { minimised.push_back(window); }
    bool OpenAddress(const std::string& address) override {
        opened.push_back(address);
        return canOpen;
    }
    int beeps = 0;
    std::vector<LauncherWindow> minimised;
    std::vector<std::string> opened;
    bool canOpen = true;
};

// A temporary app folder with the launcher's logic on it; the test clicks by coordinates, so
// the layout's hit testing takes part as it does on screen.
class LauncherTest : public ::testing::Test {
protected:
    struct Point {
        int x = 0, y = 0;
    };
    void Load() { logic.Load(); }
    // The pointer moves onto the button before pressing, just as a real click arrives at the
    // button.
    void Click(LauncherWindow w, int index) {
        Rect r = ButtonRect(LayoutOf(w), index);
        logic.PointerMoved(w, r.x + r.w / 2, r.y + r.h / 2);
        logic.PointerPressed(w, r.x + r.w / 2, r.y + r.h / 2);
    }
    void Choose(LauncherWindow w, OptionButton option) {
        for (const auto& o : LayoutOf(w).options)
            if (o.id == option) {
                // Presses 4 pixels inside the option's left edge, at mid-height.
                logic.PointerPressed(w, o.rect.x + 4, o.rect.y + o.rect.h / 2);
                return;
            }
        FAIL() << "no such option button in this window";
    }
    Point LinkPoint(LauncherWindow w, LinkLabel link) {
        for (const auto& l : LayoutOf(w).labels)
            if (l.link == link) return {l.rect.x + l.rect.w / 2, l.rect.y + l.rect.h / 2};
        ADD_FAILURE() << "no such link";
        return {};
    }
    std::vector<LauncherWindow> Shown() const {
        std::vector<LauncherWindow> shown;
        // Windows are listed in enum order, so the expected vectors put RoleModel before the
        // others.
        for (int w = 0; w < kLauncherWindowCount; ++w)
            if (logic.Visible(static_cast<LauncherWindow>(w))) shown.push_back(static_cast<LauncherWindow>(w));
        return shown;
    }
    TempAppFolder app;
    FakeDesktop desktop;
    int roleModelTurnedOff = 0;
    // Declared after app and desktop, since it reads both when it is built.
    LauncherLogic logic{app.runtime, desktop, [this] { ++roleModelTurnedOff; }};
    Settings& settings = app.runtime.settings;
};

constexpr LauncherWindow kRoleModel = LauncherWindow::RoleModel;
constexpr LauncherWindow kLauncher = LauncherWindow::Launcher;
constexpr LauncherWindow kAge = LauncherWindow::AgeGroup;
constexpr LauncherWindow kSafe = LauncherWindow::SafeMode;
constexpr LauncherWindow kOptions = LauncherWindow::Options;
// Picture-button images (odd: normal).
constexpr int kPlay = 1, kPersonalize = 3, kOptionsButton = 5, kMinimise = 7, kBeep = 9, kClose = 11, kWeb = 13;
// Dialog image indexes: OK comes first, then the title buttons.
constexpr int kOk = 1, kDialogMinimise = 3, kDialogBeep = 5, kDialogClose = 7;

}  // namespace

TEST_F(LauncherTest, LoadReadsTheSettingsAndShowsTheLauncherBesideTheRoleModel) {
    // The case of file values is not significant: "ON" turns personalization on and "hard" becomes
    // "Hard".
    app.Write("Personalize.txt", {"ON"});
    app.Write("DifficultyLevel.txt", {"hard"});
    app.Write("GraphicsMode.txt", {"16"});
    settings.safeMode = true;  // left over: the launcher clears it before reading GameMode.txt
    settings.edition = 3;
    app.runtime.active = false;
    Load();
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, kLauncher}));
    EXPECT_TRUE(settings.personalization);
    EXPECT_EQ(settings.difficulty, "Hard");
    EXPECT_EQ(settings.colourDepth, 16);
    EXPECT_FALSE(settings.safeMode);
    // Load replaces the preset edition of 3 with 9.
    EXPECT_EQ(settings.edition, 9);
    EXPECT_TRUE(app.runtime.active);
    // Load writes GameMode.txt as "Normal" because safe mode was cleared.
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Running);
    EXPECT_EQ(roleModelTurnedOff, 0);
    // Nothing else is written until the game starts.
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "hard\r\n");
    EXPECT_FALSE(app.Exists("DialogMode.txt"));
}

TEST_F(LauncherTest, TheCrashGuardOffersSafeModeUnlessSafeModeIsAlreadyOn) {
    struct Case {
        const char* gameRunning;  // nullptr: no file
        const char* gameMode;
        std::vector<LauncherWindow> shown;
    };
    // Each case gives GameRunning.txt, GameMode.txt and the windows expected. "On" in any case
    // shows the safe-mode dialog in place of the launcher, and a stored "Safe" mode suppresses it.
    const Case cases[] = {
        {nullptr, nullptr, {kRoleModel, kLauncher}},
        {"Off", nullptr, {kRoleModel, kLauncher}},
        {"On", nullptr, {kRoleModel, kSafe}},
        {"on", "Normal", {kRoleModel, kSafe}},
        {"On", "Safe", {kRoleModel, kLauncher}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gameRunning ? c.gameRunning : "-") + " / " + (c.gameMode ? c.gameMode : "-"));
        TempAppFolder folder;
        if (c.gameRunning) folder.Write("GameRunning.txt", {c.gameRunning});
        if (c.gameMode) folder.Write("GameMode.txt", {c.gameMode});
        LauncherLogic l(folder.runtime, desktop, [] {});
        l.Load();
        std::vector<LauncherWindow> shown;
        for (int w = 0; w < kLauncherWindowCount; ++w)
            if (l.Visible(static_cast<LauncherWindow>(w))) shown.push_back(static_cast<LauncherWindow>(w));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(LauncherTest, FirstPlayAsksTheAgeGroupAndOkWithoutAChoiceStartsAtNormal) {
    app.Write("Personalize.txt", {"On"});
    Load();
    // Without DialogMode.txt, Play first asks for the age group, with no option selected.
    Click(kLauncher, kPlay);
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, kAge}));
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Running);
    EXPECT_FALSE(logic.Selected(OptionButton::AgeEasy));
    EXPECT_FALSE(logic.Selected(OptionButton::AgeMedium));
    EXPECT_FALSE(logic.Selected(OptionButton::AgeHard));
    // Turned off beforehand, to show that starting the game turns it back on.
    app.runtime.directXOn = false;
    Click(kAge, kOk);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Play);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(settings.difficulty, "Normal");
    // Starting the game writes DialogMode, DifficultyLevel, Personalize and GraphicsMode, and
    // turns the role model off once.
    EXPECT_EQ(app.Read("DialogMode.txt"), "On\r\n");
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Normal\r\n");
    EXPECT_EQ(app.Read("Personalize.txt"), "On\r\n");
    EXPECT_EQ(app.Read("GraphicsMode.txt"), "32\r\n");
    EXPECT_TRUE(app.runtime.directXOn);
    EXPECT_TRUE(app.runtime.fullScreen);
    EXPECT_EQ(roleModelTurnedOff, 1);
}

TEST_F(LauncherTest, TheAgeGroupChosenBecomesTheDifficulty) {
    const std::pair<OptionButton, const char*> cases[] = {
        {OptionButton::AgeEasy, "Easy"}, {OptionButton::AgeMedium, "Normal"}, {OptionButton::AgeHard, "Hard"}};
    for (const auto& [option, difficulty] : cases) {
        SCOPED_TRACE(difficulty);
        TempAppFolder folder;
        LauncherLogic l(folder.runtime, desktop, [] {});
        l.Load();
        l.Play();
        // Choosing twice leaves only the last choice selected; the middle group maps to "Normal".
        l.ChooseOption(OptionButton::AgeHard);  // the last choice counts
        l.ChooseOption(option);
        EXPECT_TRUE(l.Selected(option));
        l.PressButton(kAge, kOk);
        EXPECT_EQ(folder.runtime.settings.difficulty, difficulty);
        EXPECT_EQ(folder.Read("DifficultyLevel.txt"), std::string(difficulty) + "\r\n");
    }
}

TEST_F(LauncherTest, OnceTheAgeIsAnsweredPlayGoesStraightToTheGame) {
    app.Write("DialogMode.txt", {"On"});
    app.Write("DifficultyLevel.txt", {"normal"});
    Load();
    // Turns off the full-screen switch that starting the game would otherwise set.
    logic.SetFullScreenAtPlay(false);
    Click(kLauncher, kPlay);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Play);
    EXPECT_FALSE(logic.Visible(kAge));
    // The settings keep the file's "normal" as read, while the file is rewritten as "Normal".
    EXPECT_EQ(settings.difficulty, "normal");
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Normal\r\n");
    EXPECT_FALSE(app.runtime.fullScreen);
    // Pressing again after the hand-over does nothing more.
    logic.PressButton(kLauncher, kPlay);
    // After the hand-over, neither another press nor closing the window changes the outcome or
    // turns the role model off again.
    logic.WindowClosed(kLauncher);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Play);
    EXPECT_EQ(roleModelTurnedOff, 1);
}

TEST_F(LauncherTest, ChoosingSafeModeStartsEasyAndKeepsThePlayersDifficultyInItsFile) {
    app.Write("GameRunning.txt", {"On"});
    app.Write("DialogMode.txt", {"On"});
    app.Write("DifficultyLevel.txt", {"Hard"});
    for (const char* variant : {"safemode", "normalmode"})
        app.Write(std::string("Info/GlobalReferences/scripts/ShuttleHullBobblerpatientillnessstate") + variant + ".txt",
                  {variant});
    Load();
    ASSERT_TRUE(logic.Visible(kSafe));
    // After a crash, the safe-mode dialog starts with Safe selected.
    EXPECT_TRUE(logic.Selected(OptionButton::Safe));
    Click(kSafe, kOk);
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, kLauncher}));
    EXPECT_TRUE(settings.safeMode);
    EXPECT_EQ(app.Read("GameMode.txt"), "Safe\r\n");
    Click(kLauncher, kPlay);
    ASSERT_EQ(logic.Outcome(), LauncherOutcome::Play);
    EXPECT_EQ(settings.difficulty, "Easy");
    // Safe mode plays at "Easy" but leaves the player's "Hard" in DifficultyLevel.txt.
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Hard\r\n");
    // The init sequence then installs the easy task scripts.
    InstallTaskScripts(*app.files, settings.difficulty);
    EXPECT_EQ(app.Read("Info/GlobalReferences/scripts/ShuttleHullBobblerpatientillnessstate.txt"), "safemode\r\n");
}

TEST_F(LauncherTest, ChoosingNormalModeAfterACrashWritesNothing) {
    app.Write("GameRunning.txt", {"On"});
    app.Write("DialogMode.txt", {"On"});
    Load();
    // Choosing Normal clears the preselected Safe option.
    Choose(kSafe, OptionButton::Normal);
    EXPECT_FALSE(logic.Selected(OptionButton::Safe));
    Click(kSafe, kOk);
    EXPECT_FALSE(settings.safeMode);
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
    Click(kLauncher, kPlay);
    // Without a DifficultyLevel.txt, the difficulty at play reads "normal".
    EXPECT_EQ(settings.difficulty, "normal");
}

TEST_F(LauncherTest, SafeModeFromGameModeTxtForcesEasyWithoutAsking) {
    // "safe" in lower case still counts as safe mode, so the crash dialog is skipped.
    app.Write("GameMode.txt", {"safe"});
    app.Write("GameRunning.txt", {"On"});
    app.Write("DialogMode.txt", {"On"});
    app.Write("DifficultyLevel.txt", {"Normal"});
    Load();
    EXPECT_FALSE(logic.Visible(kSafe));
    logic.Play();
    // Play forces "Easy" with no age question and leaves the file at "Normal".
    EXPECT_EQ(settings.difficulty, "Easy");
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Normal\r\n");
}

TEST_F(LauncherTest, TheOptionsDialogShowsTheValuesAndItsOkChangesThemForTheNextStart) {
    app.Write("DialogMode.txt", {"On"});
    app.Write("DifficultyLevel.txt", {"Easy"});
    Load();
    Click(kLauncher, kOptionsButton);
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, kOptions}));
    // The options dialog opens with the current values: Easy, no photo, and no reset.
    EXPECT_TRUE(logic.Selected(OptionButton::DifficultyEasy));
    EXPECT_TRUE(logic.Selected(OptionButton::PhotoOff));
    EXPECT_TRUE(logic.Selected(OptionButton::ResetNo));
    Choose(kOptions, OptionButton::DifficultyHard);
    Choose(kOptions, OptionButton::PhotoOn);
    Click(kOptions, kOk);
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, kLauncher}));
    EXPECT_EQ(settings.difficulty, "Hard");
    EXPECT_TRUE(settings.personalization);
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Easy\r\n");  // written when the game starts
    // The options OK changes only the settings; the files follow at Play.
    EXPECT_FALSE(app.Exists("Personalize.txt"));
    Click(kLauncher, kPlay);
    EXPECT_EQ(app.Read("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(app.Read("Personalize.txt"), "On\r\n");
}

TEST_F(LauncherTest, OpeningTheOptionsAgainShowsTheCurrentValues) {
    app.Write("DifficultyLevel.txt", {"normal"});
    Load();
    // A stored "normal" selects the medium difficulty option.
    EXPECT_TRUE(logic.Selected(OptionButton::DifficultyMedium));
    Click(kLauncher, kOptionsButton);
    Choose(kOptions, OptionButton::DifficultyEasy);
    Click(kOptions, kOk);
    EXPECT_EQ(settings.difficulty, "Easy");
    Click(kLauncher, kOptionsButton);
    EXPECT_TRUE(logic.Selected(OptionButton::DifficultyEasy));
}

TEST_F(LauncherTest, TheOptionsResetDeletesTheSavedGameOnceAndTheChoiceGoesBackToNo) {
    for (const char* f : {"userdata.txt", "HelpSys.txt", "DifficultyLevel.txt", "DialogMode2.txt"}) app.Write(f, {"x"});
    app.Write("DialogMode.txt", {"On"});
    Load();
    Click(kLauncher, kOptionsButton);
    Choose(kOptions, OptionButton::ResetYes);
    Click(kOptions, kOk);
    // Yes plus OK deletes the save, the help and difficulty files, DialogMode2 and GameMode, but
    // keeps DialogMode.txt.
    for (const char* f : {"userdata.txt", "HelpSys.txt", "DifficultyLevel.txt", "DialogMode2.txt", "GameMode.txt"})
        EXPECT_FALSE(app.Exists(f)) << f;
    EXPECT_TRUE(app.Exists("DialogMode.txt"));
    // Progress made meanwhile survives a later OK: the reset is not armed any more.
    app.Write("userdata.txt", {"x"});
    Click(kLauncher, kOptionsButton);
    // The reset choice goes back to No, so the next OK deletes nothing.
    EXPECT_TRUE(logic.Selected(OptionButton::ResetNo));
    EXPECT_FALSE(logic.Selected(OptionButton::ResetYes));
    Click(kOptions, kOk);
    EXPECT_TRUE(app.Exists("userdata.txt"));
    // The next launch starts in normal mode again.
    TempAppFolder* same = &app;
    LauncherLogic next(same->runtime, desktop, [] {});
    // A new launcher on the same folder writes "Normal" into GameMode.txt again after the reset
    // removed it.
    next.Load();
    EXPECT_EQ(app.Read("GameMode.txt"), "Normal\r\n");
}

TEST_F(LauncherTest, ClosingADialogActsAsItsOk) {
    // For every dialog: its close button, then the window system's close.
    for (bool byWindowSystem : {false, true}) {
        SCOPED_TRACE(byWindowSystem ? "closed by the window system" : "close button");
        // Runs every dialog check twice: once through the close button and once through the window
        // system's close.
        auto close = [&](LauncherLogic& l, LauncherWindow w) {
            if (byWindowSystem) l.WindowClosed(w);
            else l.PressButton(w, kDialogClose);
        };
        {
            TempAppFolder f;
            f.Write("GameRunning.txt", {"On"});
            f.Write("DialogMode.txt", {"On"});
            LauncherLogic l(f.runtime, desktop, [] {});
            l.Load();
            // Closing the crash dialog accepts its preselected Safe option.
            close(l, kSafe);
            EXPECT_TRUE(f.runtime.settings.safeMode);
            EXPECT_EQ(f.Read("GameMode.txt"), "Safe\r\n");
            EXPECT_TRUE(l.Visible(kLauncher));
            EXPECT_FALSE(l.Visible(kSafe));
        }
        {
            TempAppFolder f;
            f.Write("userdata.txt", {"x"});
            LauncherLogic l(f.runtime, desktop, [] {});
            l.Load();
            l.PressButton(kLauncher, kOptionsButton);
            l.ChooseOption(OptionButton::PhotoOn);
            l.ChooseOption(OptionButton::ResetYes);
            // Closing the options dialog applies both the photo choice and the reset.
            close(l, kOptions);
            EXPECT_TRUE(f.runtime.settings.personalization);
            EXPECT_FALSE(f.Exists("userdata.txt"));
            EXPECT_TRUE(l.Visible(kLauncher));
        }
        {
            TempAppFolder f;
            LauncherLogic l(f.runtime, desktop, [] {});
            l.Load();
            l.Play();
            l.ChooseOption(OptionButton::AgeEasy);
            // Closing the age dialog starts the game with the chosen age, writing the difficulty
            // and DialogMode.txt.
            close(l, kAge);
            EXPECT_EQ(l.Outcome(), LauncherOutcome::Play);
            EXPECT_EQ(f.Read("DifficultyLevel.txt"), "Easy\r\n");
            EXPECT_TRUE(f.Exists("DialogMode.txt"));
        }
    }
}

TEST_F(LauncherTest, TheCloseButtonQuitsWithoutSaving) {
    Load();
    Click(kLauncher, kOptionsButton);
    Choose(kOptions, OptionButton::DifficultyHard);
    Click(kOptions, kOk);
    // The launcher's close button quits and discards the difficulty chosen in the options.
    Click(kLauncher, kClose);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Quit);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(roleModelTurnedOff, 1);
    EXPECT_FALSE(app.Exists("DifficultyLevel.txt"));
}

TEST_F(LauncherTest, ClosingTheLauncherByTheWindowSystemSavesAndQuits) {
    for (LauncherWindow closed : {kLauncher, kRoleModel}) {
        TempAppFolder f;
        int turnedOff = 0;
        LauncherLogic l(f.runtime, desktop, [&] { ++turnedOff; });
        l.Load();
        l.PressButton(kLauncher, kOptionsButton);
        l.ChooseOption(OptionButton::DifficultyHard);
        l.PressButton(kOptions, kOk);
        // Closing the launcher or the role model through the window system saves the difficulty
        // and personalization, but not DialogMode.txt, and then quits.
        l.WindowClosed(closed);
        EXPECT_EQ(l.Outcome(), LauncherOutcome::Quit);
        EXPECT_EQ(turnedOff, 1);
        EXPECT_EQ(f.Read("DifficultyLevel.txt"), "Hard\r\n");
        EXPECT_EQ(f.Read("Personalize.txt"), "Off\r\n");
        EXPECT_FALSE(f.Exists("DialogMode.txt"));
    }
}

TEST_F(LauncherTest, TitleButtonsMinimiseAndBeepTheirOwnWindow) {
    app.Write("GameRunning.txt", {"On"});
    Load();
    // The safe dialog's title buttons act on that dialog; its OK returns to the launcher, whose
    // own buttons then act on the launcher.
    Click(kSafe, kDialogMinimise);
    Click(kSafe, kDialogBeep);
    Click(kSafe, kOk);
    Click(kLauncher, kMinimise);
    Click(kLauncher, kBeep);
    EXPECT_EQ(desktop.minimised, (std::vector{kSafe, kLauncher}));
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Running);
}

TEST_F(LauncherTest, TheWebButtonAndTheLinksOpenTheirAddressesOnceAGrownUpAnswersTheSum) {
    Load();
    // The sums take turns: seven plus five, nine plus six, eight plus eight, thirteen minus four.
    for (const char* typed : {"12", " fifteen ", "16", "9"}) app.boxes.QueueInput(typed);
    Click(kLauncher, kWeb);
    auto web = LinkPoint(kLauncher, LinkLabel::WebPage);
    logic.PointerPressed(kLauncher, web.x, web.y);
    auto mail = LinkPoint(kLauncher, LinkLabel::Support);
    logic.PointerPressed(kLauncher, mail.x, mail.y);
    // The web button and both links each asked a sum, got the right answer, and opened their
    // address.
    ASSERT_EQ(desktop.opened.size(), 3u);
    EXPECT_EQ(desktop.opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(desktop.opened[1].rfind("https://", 0), 0u);
    EXPECT_EQ(desktop.opened[2].rfind("mailto:", 0), 0u);
    ASSERT_EQ(app.boxes.Shown().size(), 3u);
    EXPECT_NE(app.boxes.Shown()[0].text.find("seven plus five"), std::string::npos) << app.boxes.Shown()[0].text;
    app.boxes.ClearShown();
    desktop.canOpen = false;
    // The fourth answer, "9", is right, but the address fails to open, so a second box reports the
    // failure naming the address.
    logic.PointerPressed(kLauncher, mail.x, mail.y);
    ASSERT_EQ(app.boxes.Shown().size(), 2u);
    EXPECT_EQ(app.boxes.Shown()[1].text, "Could not open " + desktop.opened[3]);
}

TEST_F(LauncherTest, AWrongOrNoAnswerToTheGrownUpsSumOpensNothing) {
    Load();
    app.boxes.QueueInput("5");  // a child's guess at seven plus five
    Click(kLauncher, kWeb);
    auto mail = LinkPoint(kLauncher, LinkLabel::Support);
    // With no queued input the box closes unanswered: no message follows, leaving three boxes in
    // all.
    logic.PointerPressed(kLauncher, mail.x, mail.y);  // no answer (the box closed): nothing more said
    EXPECT_TRUE(desktop.opened.empty());
    ASSERT_EQ(app.boxes.Shown().size(), 3u);
    EXPECT_EQ(app.boxes.Shown()[1].text, "That is not the answer, so nothing was opened.");
    // The answer to the first sum does not open the second.
    app.boxes.QueueInput("12");
    logic.PointerPressed(kLauncher, mail.x, mail.y);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(LauncherTest, PersonaliseHidesTheLauncherAndShowsThePhotoWizard) {
    Load();
    // Personalise hides the launcher and shows the picture window without any message box.
    Click(kLauncher, kPersonalize);
    EXPECT_TRUE(app.boxes.Shown().empty());
    EXPECT_EQ(Shown(), (std::vector{kRoleModel, LauncherWindow::SelectPicture}));
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Running);
}

TEST_F(LauncherTest, ThePointerHighlightsButtonsAndUnderlinesLinks) {
    Load();
    const PictureButtons& buttons = logic.Buttons(kLauncher);
    Rect options = ButtonRect(LayoutOf(kLauncher), kOptionsButton);
    // Over a button, the highlighted image replaces the normal one.
    logic.PointerMoved(kLauncher, options.x + 5, options.y + 5);
    EXPECT_FALSE(buttons.Visible(kOptionsButton));
    EXPECT_TRUE(buttons.Visible(kOptionsButton + 1));
    // Revision counts changes to draw; moving within the same button adds none.
    unsigned lit = logic.Revision();
    logic.PointerMoved(kLauncher, options.x + 30, options.y + 20);  // still over it: nothing to draw
    EXPECT_EQ(logic.Revision(), lit);
    auto web = LinkPoint(kLauncher, LinkLabel::WebPage);
    logic.PointerMoved(kLauncher, web.x, web.y);
    EXPECT_EQ(logic.Underlined(kLauncher), LinkLabel::WebPage);
    EXPECT_TRUE(buttons.Visible(kOptionsButton + 1));  // a link changes only the links
    auto mail = LinkPoint(kLauncher, LinkLabel::Support);
    logic.PointerMoved(kLauncher, mail.x, mail.y);
    EXPECT_EQ(logic.Underlined(kLauncher), LinkLabel::Support);
    unsigned before = logic.Revision();
    // Moving to the background restores the normal image and clears the underline, so there is
    // something to redraw.
    logic.PointerMoved(kLauncher, 6, LayoutOf(kLauncher).height - 6);  // background
    EXPECT_GT(logic.Revision(), before);
    EXPECT_EQ(logic.Underlined(kLauncher), LinkLabel::None);
    EXPECT_TRUE(buttons.Visible(kOptionsButton));
    EXPECT_FALSE(buttons.Visible(kOptionsButton + 1));
    // A hidden window takes no pointer events.
    Rect ok = ButtonRect(LayoutOf(kAge), kOk);
    // The age window is hidden, so neither the move nor the press on its OK has any effect.
    logic.PointerMoved(kAge, ok.x + 5, ok.y + 5);
    EXPECT_TRUE(logic.Buttons(kAge).Visible(kOk));
    logic.PointerPressed(kAge, ok.x + 5, ok.y + 5);
    EXPECT_EQ(logic.Outcome(), LauncherOutcome::Running);
    EXPECT_FALSE(app.Exists("DialogMode.txt"));
}

TEST_F(LauncherTest, TheOptionsVolumeShowsTheNearestStepAndOkRemembersIt) {
    struct Case {
        const char* file;  // Volume.txt; nullptr: none
        OptionButton shown;
        OptionButton chosen;
        const char* written;
    };
    // Each case gives Volume.txt's content, the step shown, the step chosen and the value OK
    // writes. No file or "loud" shows 100; 37 is nearer 25 and 38 is nearer 50.
    const Case cases[] = {
        {nullptr, OptionButton::Volume100, OptionButton::Volume25, "25\r\n"},
        {"0", OptionButton::Volume0, OptionButton::Volume75, "75\r\n"},
        {"37", OptionButton::Volume25, OptionButton::Volume0, "0\r\n"},
        {"38", OptionButton::Volume50, OptionButton::Volume50, "50\r\n"},
        {"loud", OptionButton::Volume100, OptionButton::Volume100, "100\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        TempAppFolder folder;
        if (c.file) folder.Write("Volume.txt", {c.file});
        LauncherLogic options(folder.runtime, desktop, [] {});
        options.Load();
        options.PressButton(kLauncher, kOptionsButton);
        for (OptionButton o : {OptionButton::Volume0, OptionButton::Volume25, OptionButton::Volume50,
                               OptionButton::Volume75, OptionButton::Volume100})
            EXPECT_EQ(options.Selected(o), o == c.shown) << VolumeOf(o);
        options.ChooseOption(c.chosen);
        EXPECT_TRUE(options.Selected(c.chosen));
        options.PressButton(kOptions, kOk);
        EXPECT_EQ(folder.Read("Volume.txt"), c.written);
    }
}
