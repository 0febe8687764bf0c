#pragma once
// The demo edition's pictures and sounds, written into an assembled app folder.
#include <filesystem>
#include <string>
#include <vector>

// Each writes its files under appDir and returns how many it wrote; a file that could not be
// made adds a line to problems.
int MakeDemoPictures(const std::filesystem::path& appDir, std::vector<std::string>& problems);
int MakeDemoSounds(const std::filesystem::path& appDir, std::vector<std::string>& problems);
// The particle textures of the effects (Info\GlobalReferences\Images\Particles).
int MakeEffectsPictures(const std::filesystem::path& appDir, std::vector<std::string>& problems);
