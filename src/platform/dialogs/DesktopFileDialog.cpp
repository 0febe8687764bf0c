/*
 * Finds zenity on PATH and builds its argument vector from the title and filters. It runs zenity
 * in a forked child whose standard output is a pipe, and reads the whole answer. It then waits for
 * the child and maps the exit status and output to Chosen, Cancelled or Unavailable.
 */
#include "platform/dialogs/DesktopFileDialog.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

// zenity's path from PATH, as execvp would find it; empty when it is not installed.
std::string FindZenity() {
    const char* path = std::getenv("PATH");
    // With PATH unset, a fixed search list is used instead.
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // Empty entries are skipped: "/a::/b" tries /a and /b only, not the current directory.
        if (!dir.empty()) {
            std::string candidate = dir + "/zenity";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<std::string> ZenityArguments(const std::string& title, const std::vector<FileFilter>& filters) {
    std::vector<std::string> args = {"--file-selection", "--title=" + title};
    for (const auto& f : filters) {
        std::string spec = f.text + " |";
        for (const auto& p : f.patterns) spec += " " + p;
        // Upper-case spellings go after all the originals, and only where they differ: "*.bmp"
        // gives "text | *.bmp *.BMP", while "*.BMP" stays single.
        for (const auto& p : f.patterns)
            if (Upper(p) != p) spec += " " + Upper(p);
        args.push_back("--file-filter=" + spec);
    }
    return args;
}

FileDialogAnswer AskDesktopForFile(const std::string& title, const std::vector<FileFilter>& filters, std::string* path) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return FileDialogAnswer::Unavailable;
    std::string zenity = FindZenity();
    if (zenity.empty()) return FileDialogAnswer::Unavailable;
    std::vector<std::string> args = ZenityArguments(title, filters);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(zenity.c_str()));
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int answer[2];
    if (::pipe(answer) != 0) return FileDialogAnswer::Unavailable;
    // argv is built before the fork, so the child only needs dup2, open, close and exec.
    pid_t child = ::fork();
    if (child < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return FileDialogAnswer::Unavailable;
    }
    if (child == 0) {
        ::dup2(answer[1], STDOUT_FILENO);
        // zenity's messages on stderr go nowhere; if /dev/null cannot be opened, stderr is left as
        // it was.
        int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::close(answer[0]);
        ::close(answer[1]);
        ::execv(zenity.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(answer[1]);
    std::string out;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(answer[0], buffer, sizeof buffer);
        if (n > 0) out.append(buffer, static_cast<size_t>(n));
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
    ::close(answer[0]);
    int status = 0;
    // Retried when a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return FileDialogAnswer::Unavailable;
    int code = WEXITSTATUS(status);
    // Exit status 1 is taken as the user's cancel. A failed exec (127) or any other nonzero code
    // counts as Unavailable.
    if (code == 1) return FileDialogAnswer::Cancelled;
    if (code != 0) return FileDialogAnswer::Unavailable;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    std::error_code ec;
    // An empty answer, or a path that is not a regular file, counts as Cancelled rather than an
    // error.
    if (out.empty() || !std::filesystem::is_regular_file(out, ec)) return FileDialogAnswer::Cancelled;
    *path = out;
    return FileDialogAnswer::Chosen;
}
