#pragma once
// Runs the program for a parsed command line: sets up the services, starts the game and runs
// the event loop until an orderly end. Returns the process exit code.
#include <string>

struct CommandLine;

int RunProgram(const CommandLine& commandLine, const std::string& executablePath);

// The folder of the executable, used as the app folder when none is given.
std::string ExecutableFolder(const std::string& executablePath);
