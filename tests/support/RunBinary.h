#pragma once
// Runs a shell command or the built program as a child process and collects its exit code and
// output; reads a whole file back.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The command through /bin/sh, its stderr joined to its stdout.
inline RunResult RunShell(const std::string& command) {
    RunResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

inline RunResult RunBuildaroo(const std::string& arguments) {
    return RunShell(std::string("SDL_AUDIODRIVER=dummy '") + BUILDAROO_BINARY + "' " + arguments);
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
