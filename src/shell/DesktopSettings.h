#pragma once
// The player's comforts, kept in one-line settings files beside the others (and, like them,
// in the data folder when the app folder is read-only):
//   FullScreen.txt         "On" or "Off": the last choice of Alt+Enter / F11 (none: full screen)
//   Volume.txt             0 to 100: scales every sound (none: 100)
//   PauseInBackground.txt  "On" or "Off": pause and mute while the window is in the background
//                          (none: On)
// Read without regard to case; an unexpected value is reported and gives the default.
#include <optional>

class ContentFiles;

inline constexpr const char* kFullScreenFile = "\\FullScreen.txt";
inline constexpr const char* kVolumeFile = "\\Volume.txt";
inline constexpr const char* kPauseInBackgroundFile = "\\PauseInBackground.txt";

// nullopt when the player has never switched.
std::optional<bool> ReadFullScreenChoice(ContentFiles& files);
void WriteFullScreenChoice(ContentFiles& files, bool fullScreen);

int ReadVolume(ContentFiles& files);
void WriteVolume(ContentFiles& files, int percent);

bool ReadPauseInBackground(ContentFiles& files);
