#pragma once
// The windows and controls of the launcher, named once for the logic, the layout and the view.

// The photo wizard's four stages and its own file chooser (for desktops without an open-file
// dialog) are dialogs of the launcher too: they share its look, its buttons and its event loop.
enum class LauncherWindow {
    RoleModel, Launcher, AgeGroup, SafeMode, Options,
    SelectPicture, PartitionPicture, EditDoctorCursor, Done, ChooseFile,
};
inline constexpr int kLauncherWindowCount = 10;

inline bool IsWizardWindow(LauncherWindow w) { return w >= LauncherWindow::SelectPicture; }

enum class LinkLabel { None, WebPage, Support };

// The option buttons of the three dialogs, each in its frame.
enum class OptionButton {
    AgeEasy, AgeMedium, AgeHard,                    // age group: 3-4, 5-7, 8+ years
    Safe, Normal,                                   // safe mode
    DifficultyEasy, DifficultyMedium, DifficultyHard, // options: difficulty level
    PhotoOff, PhotoOn,                              // options: the child's photo in the game
    ResetYes, ResetNo,                              // options: start all over again
    Volume0, Volume25, Volume50, Volume75, Volume100, // options: sound volume
};

// The volume each volume option button stands for.
inline constexpr int VolumeOf(OptionButton option) {
    return option == OptionButton::Volume0    ? 0
           : option == OptionButton::Volume25 ? 25
           : option == OptionButton::Volume50 ? 50
           : option == OptionButton::Volume75 ? 75
                                              : 100;
}
