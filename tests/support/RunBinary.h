#pragma once
// Runs the built program as a child process and collects its exit code and output.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline RunResult RunBuildaroo(const std::string& arguments) {
    RunResult r;
    std::string command = std::string("SDL_AUDIODRIVER=dummy '") + BUILDAROO_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}
