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
    bool calibrateLoading = false;
    bool traceScreens = false;  // print every screen change on stdout (crash and soak tests)  // time this start's loading steps into \Info\TimeToLoad.txt
    std::string playFile;
    std::string recordFile;
    std::string screenshotFile;
    std::string renderer;  // "accelerated" or "surface" for this run; empty: the setting in Renderer.txt
    std::optional<unsigned> seed;         // seeds the random source instead of the clock
    std::optional<long> maxMilliseconds;  // ends the run (orderly) after this much clock time
    std::optional<long> soakMinutes;      // long play: the screen walk going round for this long
};

// Parses argv. On a bad argument returns nullopt and sets error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string UsageText();
