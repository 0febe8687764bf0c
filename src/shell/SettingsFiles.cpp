/*
 * Reads and writes the single-line settings files through ContentFiles. FirstLine gives each
 * reader the right-trimmed first line, or nothing when the file is absent. Readers map recognised
 * words, without regard to case, into Settings and report anything else through ReportUnexpected.
 * Writers replace a file with one line. Values are written in a fixed capitalised spelling that
 * the readers accept back.
 */
#include "shell/SettingsFiles.h"

#include <optional>

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {

// The first line of a settings file: nullopt when there is no file, empty for an empty file.
// Trailing blanks are not part of the value (editors leave them behind).
std::optional<std::string> FirstLine(ContentFiles& files, const char* name) {
    auto in = files.OpenIfExists(files.FullName(name));
    if (!in) return std::nullopt;
    // An empty file is kept apart from a missing one so that ReadGameMode creates GameMode.txt
    // only when it is absent.
    if (in->AtEndOfStream()) return std::string();
    return TrimRight(in->ReadLine());
}

void WriteOneLine(ContentFiles& files, const char* name, const std::string& line) {
    auto out = files.OpenContentFile(files.FullName(name), FileMode::Write, true);
    // When the file cannot be opened, nothing is written and nothing is reported here.
    if (!out) return;
    out->WriteLine(line);
    out->Close();
}

void ReportUnexpected(ContentFiles& files, const char* name, const std::string& found, const std::string& expected,
                      const std::string& used) {
    files.Diag().WarnOnce(files.FullName(name), 1,
                          "expected " + expected + ", found \"" + found + "\"; using " + used);
}

}  // namespace

bool IsEasy(const std::string& difficulty) { return EqualsNoCase(difficulty, "Easy"); }

void ReadPlayerSettings(ContentFiles& files, Settings& settings) {
    auto personalize = FirstLine(files, kPersonalizeFile).value_or("");
    settings.personalization = EqualsNoCase(personalize, "on");
    // Only "on" turns personalization on; a missing or empty file and "off" turn it off silently,
    // while anything else, such as "yes", is reported and treated as off.
    if (!personalize.empty() && !settings.personalization && !EqualsNoCase(personalize, "off"))
        ReportUnexpected(files, kPersonalizeFile, personalize, "On or Off", "Off");

    auto difficulty = FirstLine(files, kDifficultyFile).value_or("");
    // The stored value takes a fixed spelling: "EASY" becomes "Easy" and "hard" becomes "Hard".
    if (EqualsNoCase(difficulty, "Easy")) {
        settings.difficulty = "Easy";
    } else if (EqualsNoCase(difficulty, "Hard")) {
        settings.difficulty = "Hard";
    } else {
        // The launcher's own default is the lower-case word; both spellings count as not easy.
        settings.difficulty = "normal";
        if (!difficulty.empty() && !EqualsNoCase(difficulty, "Normal"))
            ReportUnexpected(files, kDifficultyFile, difficulty, "Easy, Normal or Hard", "normal");
    }

    auto depth = FirstLine(files, kGraphicsModeFile).value_or("");
    // Compared exactly after right-trimming, so " 16" with a leading space gives 32 and is
    // reported.
    settings.colourDepth = depth == "16" ? 16 : 32;
    if (!depth.empty() && depth != "16" && depth != "32")
        ReportUnexpected(files, kGraphicsModeFile, depth, "32 or 16", "32");
}

void ReadGameMode(ContentFiles& files, Settings& settings) {
    auto mode = FirstLine(files, kGameModeFile);
    // A missing file is written as "Normal"; an empty one is left alone and counts as Normal
    // without a report.
    if (!mode) {
        WriteOneLine(files, kGameModeFile, "Normal");
        mode = "Normal";
    }
    if (EqualsNoCase(*mode, "Safe")) settings.safeMode = true;
    else if (!mode->empty() && !EqualsNoCase(*mode, "Normal"))
        ReportUnexpected(files, kGameModeFile, *mode, "Normal or Safe", "Normal");
}

void SaveOptions(ContentFiles& files, const Settings& settings) {
    SavePersonalization(files, settings);
    WriteOneLine(files, kGraphicsModeFile, settings.colourDepth == 32 ? "32" : "16");
    // Anything neither easy nor hard, including the stored "normal", is written as "Normal", which
    // ReadPlayerSettings reads back as "normal".
    std::string difficulty = "Normal";
    if (IsEasy(settings.difficulty)) difficulty = "Easy";
    else if (EqualsNoCase(settings.difficulty, "Hard")) difficulty = "Hard";
    WriteOneLine(files, kDifficultyFile, difficulty);
}

bool AgeGroupAnswered(ContentFiles& files) { return files.ContentFileExists(files.FullName(kDialogModeFile)); }

void MarkAgeGroupAnswered(ContentFiles& files) { WriteOneLine(files, kDialogModeFile, "On"); }

void WriteSafeGameMode(ContentFiles& files) { WriteOneLine(files, kGameModeFile, "Safe"); }

bool CrashGuardOn(ContentFiles& files) {
    auto line = FirstLine(files, kGameRunningFile);
    // Only "on" in any case counts; "Off", an empty file or no file all give false.
    return line && EqualsNoCase(*line, "on");
}

void WriteCrashGuard(ContentFiles& files, bool running) { WriteOneLine(files, kGameRunningFile, running ? "On" : "Off"); }

bool ReadAcceleratedSetting(ContentFiles& files) {
    auto value = FirstLine(files, kRendererFile).value_or("");
    bool accelerated = EqualsNoCase(value, "accelerated");
    if (!value.empty() && !accelerated && !EqualsNoCase(value, "surface"))
        ReportUnexpected(files, kRendererFile, value, "accelerated or surface", "surface");
    return accelerated;
}

void SavePersonalization(ContentFiles& files, const Settings& settings) {
    WriteOneLine(files, kPersonalizeFile, settings.personalization ? "On" : "Off");
}
