#include "shell/Program.h"

#include <cstdio>
#include <filesystem>

#include "shell/CommandLine.h"
#include "shell/GameApp.h"

namespace fs = std::filesystem;

std::string ExecutableFolder(const std::string& executablePath) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(executablePath, ec);
    return self.parent_path().string();
}

int RunProgram(const CommandLine& cl, const std::string& executablePath) {
    std::string appFolder = cl.appFolder.empty() ? ExecutableFolder(executablePath) : cl.appFolder;
    std::error_code ec;
    if (!fs::is_directory(appFolder, ec)) {
        std::fprintf(stderr, "buildaroo: the app folder %s does not exist\n", appFolder.c_str());
        return 1;
    }
    appFolder = fs::canonical(appFolder, ec).string();
    GameApp app(cl, appFolder);
    return app.Run();
}
