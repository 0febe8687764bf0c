#pragma once
// The one-line settings files in the app folder: what the launcher reads when it loads, what it
// writes when the game starts, and the crash guard. Every value read without regard to case;
// a missing or empty file gives the default, an unexpected value is reported and gives the
// default too.
#include <string>

#include "shell/TaskScriptVariants.h"  // the difficulty also chooses the task scripts

class ContentFiles;
struct Settings;

inline constexpr const char* kPersonalizeFile = "\\Personalize.txt";
inline constexpr const char* kDifficultyFile = "\\DifficultyLevel.txt";
inline constexpr const char* kGraphicsModeFile = "\\GraphicsMode.txt";
inline constexpr const char* kGameModeFile = "\\GameMode.txt";
inline constexpr const char* kDialogModeFile = "\\DialogMode.txt";
inline constexpr const char* kGameRunningFile = "\\GameRunning.txt";
inline constexpr const char* kRendererFile = "\\Renderer.txt";

// Personalize.txt, DifficultyLevel.txt and GraphicsMode.txt into the settings.
void ReadPlayerSettings(ContentFiles& files, Settings& settings);
// GameMode.txt: created with "Normal" when missing; "Safe" sets the safe-mode flag (it never
// clears it: the launcher clears the flag itself before it reads).
void ReadGameMode(ContentFiles& files, Settings& settings);
// Writes Personalize.txt, GraphicsMode.txt and DifficultyLevel.txt from the settings.
void SaveOptions(ContentFiles& files, const Settings& settings);
// Writes Personalize.txt alone (the photo wizard's last stage turns the photo on).
void SavePersonalization(ContentFiles& files, const Settings& settings);

// DialogMode.txt exists once the age-group question has been answered.
bool AgeGroupAnswered(ContentFiles& files);
void MarkAgeGroupAnswered(ContentFiles& files);
// Later starts run in safe mode too.
void WriteSafeGameMode(ContentFiles& files);

// GameRunning.txt: "On" while the game runs, "Off" after an orderly end.
bool CrashGuardOn(ContentFiles& files);
void WriteCrashGuard(ContentFiles& files, bool running);

// True for the difficulty "Easy" in any case; "Normal", "normal" and "Hard" are not easy.
bool IsEasy(const std::string& difficulty);

// Renderer.txt: "accelerated" asks for the accelerated back end (and with it particle effects),
// "surface" or no file for the surface back end.
bool ReadAcceleratedSetting(ContentFiles& files);
