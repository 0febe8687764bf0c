/*
 * Picks the folder for written files in a fixed order: the --data-dir option first, then a
 * writable app folder, then a folder under XDG_DATA_HOME or HOME. The full overload takes every
 * input, and the short one fills them in from this process.
 */
#include "platform/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

DataFolderChoice ChooseDataFolder(const std::string& appFolder, const std::string& dataDirOption, bool appFolderWritable,
                                  const std::string& xdgDataHome, const std::string& home) {
    if (!dataDirOption.empty()) return {dataDirOption, "written files go to " + dataDirOption + " (--data-dir)"};
    if (appFolderWritable) return {"", "written files go to the app folder " + appFolder};
    std::string base;
    // HOME "/home/a" with no usable XDG_DATA_HOME gives "/home/a/.local/share/buildaroo".
    if (!xdgDataHome.empty() && xdgDataHome[0] == '/') base = xdgDataHome;
    else if (!home.empty()) base = home + "/.local/share";
    // With neither variable usable, the app folder is kept although it is read-only, and why says
    // so.
    if (base.empty())
        return {"", "the app folder " + appFolder + " is read-only and there is no HOME for a data folder"};
    std::string folder = base + "/buildaroo";
    return {folder, "the app folder " + appFolder + " is read-only; written files go to " + folder};
}

DataFolderChoice ChooseDataFolder(const std::string& appFolder, const std::string& dataDirOption) {
    // With --data-dir set, the app folder's permissions are not even checked.
    bool writable = dataDirOption.empty() && FolderIsWritable(appFolder);
    return ChooseDataFolder(appFolder, dataDirOption, writable, Env("XDG_DATA_HOME"), Env("HOME"));
}

bool FolderIsWritable(const std::string& folder) {
    if (::access(folder.c_str(), W_OK) != 0) return false;  // also a read-only file system
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0) return false;
    // The permission bits that apply to this user, without the superuser's exemption.
    if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) != 0;
    if (st.st_gid == ::getegid()) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}
