#pragma once
// The program's command line. The shipped behaviour needs no arguments; the options serve
// players, content authors and tests.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string appFolder;  // empty: the folder of the executable
    std::string dataDir;    // empty: chosen by ChooseDataFolder (platform/DataFolder.h)
    bool help = false;
    bool version = false;
    bool headless = false;
    bool virtualTime = false;
    bool windowed = false;
    bool fullScreen = false;
    bool skipLauncher = false;
    bool verify = false;
    bool exitAfterPlay = false;
    bool calibrateLoading = false;  // time this start's loading steps into \Info\TimeToLoad.txt
    std::string playFile;
    std::string recordFile;
    std::string screenshotFile;
    std::optional<unsigned> seed;         // seeds the random source instead of the clock
    std::optional<long> maxMilliseconds;  // ends the run (orderly) after this much clock time
};

// Parses argv. On a bad argument returns nullopt and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string UsageText();
