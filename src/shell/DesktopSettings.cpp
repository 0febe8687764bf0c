#include "shell/DesktopSettings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

namespace {

std::optional<std::string> FirstLine(ContentFiles& files, const char* name) {
    auto in = files.OpenIfExists(files.FullName(name));
    if (!in) return std::nullopt;
    // An existing but empty file gives empty text, which every reader here treats like no file.
    if (in->AtEndOfStream()) return std::string();
    return TrimRight(in->ReadLine());
}

void WriteOneLine(ContentFiles& files, const char* name, const std::string& line) {
    // The create flag keeps a first write from showing "not found", and Write mode discards the
    // old line.
    auto out = files.OpenContentFile(files.FullName(name), FileMode::Write, true);
    if (!out) return;
    out->WriteLine(line);
    // A failed write is reported by Close itself, so its result is not needed here.
    out->Close();
}

// "On" or "Off"; nullopt for no file or an empty one; anything else reported, nullopt too.
std::optional<bool> ReadOnOff(ContentFiles& files, const char* name, const char* fallback) {
    auto line = FirstLine(files, name);
    if (!line || line->empty()) return std::nullopt;
    if (EqualsNoCase(*line, "On")) return true;
    if (EqualsNoCase(*line, "Off")) return false;
    // WarnOnce keeps settings read again and again from repeating the complaint; fallback only
    // names the default in the message, and the caller applies it.
    files.Diag().WarnOnce(files.FullName(name), 1,
                          "expected On or Off, found \"" + *line + "\"; using " + fallback);
    return std::nullopt;
}

}  // namespace

std::optional<bool> ReadFullScreenChoice(ContentFiles& files) { return ReadOnOff(files, kFullScreenFile, "On"); }

void WriteFullScreenChoice(ContentFiles& files, bool fullScreen) {
    WriteOneLine(files, kFullScreenFile, fullScreen ? "On" : "Off");
}

int ReadVolume(ContentFiles& files) {
    auto line = FirstLine(files, kVolumeFile);
    if (!line || line->empty()) return 100;
    char* end = nullptr;
    long v = std::strtol(line->c_str(), &end, 10);
    // Example: "80%" stops at '%' and "150" is out of range, so both give 100, while "0" is a
    // valid silence.
    if (*end != '\0' || v < 0 || v > 100) {
        files.Diag().WarnOnce(files.FullName(kVolumeFile), 1,
                              "expected a whole number from 0 to 100, found \"" + *line + "\"; using 100");
        return 100;
    }
    return static_cast<int>(v);
}

void WriteVolume(ContentFiles& files, int percent) {
    // Out-of-range values are stored at the nearest end: 130 is written as "100" and -5 as "0".
    WriteOneLine(files, kVolumeFile, std::to_string(std::clamp(percent, 0, 100)));
}

bool ReadPauseInBackground(ContentFiles& files) {
    return ReadOnOff(files, kPauseInBackgroundFile, "On").value_or(true);
}
