#pragma once
// The demo edition's pictures and sounds, written into an assembled app folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AssetCanvas.h"
#include "SoundSynth.h"

struct PictureJob {
    std::string path;  // relative to the app folder, forward slashes
    std::function<Canvas()> draw;
};

struct SoundJob {
    std::string path;  // relative to the app folder; ".wma"
    std::function<Pcm()> make;
    int bitRate;
};

// A line spoken in the guide's voice (espeak-ng; chirps where it is missing), as a sound job.
SoundJob SpokenLine(const std::string& path, const std::string& text);

// A part of the demo edition with pictures and sounds of its own (a mini-game's screens, a
// widget's screen). Each lives in its own file and adds itself with a static DemoAssetSection,
// so a new part never edits the shared lists:
//     static DemoAssetSection section{AddMyPictures, AddMySounds};
struct DemoAssetSection {
    using AddPictures = void (*)(std::vector<PictureJob>&);
    using AddSounds = void (*)(std::vector<SoundJob>&);
    DemoAssetSection(AddPictures pictures, AddSounds sounds);
};

// The sections registered so far (the shared lists add themselves the same way).
struct DemoAssetSections {
    std::vector<DemoAssetSection::AddPictures> pictures;
    std::vector<DemoAssetSection::AddSounds> sounds;
};
DemoAssetSections& RegisteredDemoAssetSections();

// Looks shared by every part of the demo: a rounded button with a centred label; a door sheet of
// two 150 x 240 frames (closed, lit) with a label and icon 0 wrench, 1 rocket, 2 moon, other
// values a plain porthole of stars.
Canvas LabelButton(int w, int h, Rgb face, const std::string& label, int size);
Canvas DoorSheet(Rgb colour, const std::string& label, int icon);

// Each writes its files under appDir and returns how many it wrote; a file that could not be
// made adds a line to problems.
int MakeDemoPictures(const std::filesystem::path& appDir, std::vector<std::string>& problems);
int MakeDemoSounds(const std::filesystem::path& appDir, std::vector<std::string>& problems);
// The desktop icon in the hicolor theme's sizes, under appDir/desktop/ (installed, not content).
int MakeDesktopAssets(const std::filesystem::path& appDir, std::vector<std::string>& problems);
