#include "shell/Program.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/CommandLine.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"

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
    FileSystem fsys(appFolder);
    MessageBoxes boxes(!cl.headless);
    Diagnostics diag;
    ContentFiles files(fsys, boxes, diag);
    // The content every start needs; without it there is no game to play.
    const char* required[] = {"\\Info\\screens.txt", "\\Info\\globalgameobjects.txt"};
    int missing = 0;
    for (const char* path : required) {
        if (!files.ContentFileExists(files.FullName(path))) {
            std::fprintf(stderr, "buildaroo: File %s not found\n", files.FullName(path).c_str());
            ++missing;
        }
    }
    if (missing) return 1;
    std::fprintf(stderr, "buildaroo: the game is not built yet\n");
    return 1;
}
