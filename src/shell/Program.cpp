/*
 * Chooses the app folder and starts the game. An explicit folder from the command line wins;
 * otherwise one is derived from where the executable lives. The result must exist as a directory,
 * is made canonical and is handed to GameApp, whose Run gives the exit code.
 */
#include "shell/Program.h"

#include <cstdio>
#include <filesystem>

#include "shell/CommandLine.h"
#include "shell/GameApp.h"
#include "shell/StringProcedures.h"

namespace fs = std::filesystem;

std::string ExecutableFolder(const std::string& executablePath) {
    std::error_code ec;
    // Linux's /proc/self/exe names the running binary with links resolved; when reading it fails,
    // the path given is made absolute instead.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(executablePath, ec);
    return self.parent_path().string();
}

namespace {
bool HasInfoFolder(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec)) {
        std::string name = d->path().filename().string();
        // A folder counts only when its name is "Info" in any case, so "info" or "INFO" also
        // match.
        if (name.size() == 4 && EqualsNoCase(name, "Info") && d->is_directory(ec)) return true;
    }
    return false;
}
}  // namespace

std::string DefaultAppFolder(const std::string& executableFolder) {
    if (HasInfoFolder(executableFolder)) return executableFolder;
    // Installed: the program in <prefix>/bin, its content in <prefix>/share/buildaroo.
    fs::path installed = fs::path(executableFolder) / BUILDAROO_CONTENT_FROM_PROGRAM;
    std::error_code ec;
    if (HasInfoFolder(installed)) return fs::weakly_canonical(installed, ec).string();
    return executableFolder;
}

int RunProgram(const CommandLine& cl, const std::string& executablePath) {
    std::string appFolder = cl.appFolder.empty() ? DefaultAppFolder(ExecutableFolder(executablePath)) : cl.appFolder;
    std::error_code ec;
    if (!fs::is_directory(appFolder, ec)) {
        std::fprintf(stderr, "buildaroo: the app folder %s does not exist\n", appFolder.c_str());
        return 1;
    }
    // The canonical form resolves links and "..", so paths later built from appFolder are
    // absolute.
    appFolder = fs::canonical(appFolder, ec).string();
    GameApp app(cl, appFolder);
    return app.Run();
}
