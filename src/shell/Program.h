#pragma once
// Runs the program for a parsed command line: sets up the services, starts the game and runs
// the event loop until an orderly end. Returns the process exit code.
#include <string>

struct CommandLine;

int RunProgram(const CommandLine& commandLine, const std::string& executablePath);

// The folder of the executable, used as the app folder when none is given.
std::string ExecutableFolder(const std::string& executablePath);
// The app folder when none is given: the program's own folder when it holds Info\, else the
// installed content beside it (<prefix>/share/buildaroo for <prefix>/bin), else the program's
// folder all the same (and the missing files are reported as usual).
std::string DefaultAppFolder(const std::string& executableFolder);
