#pragma once
// The one place that decides where the files the game writes go: the settings files,
// userdata.txt, HelpSys.txt, GameRunning.txt, general.txt, saved paintings, the photo figure.
//
//   --data-dir DIR           DIR, whatever else holds;
//   a writable app folder    the app folder itself, exactly as a game that is not installed
//                            always worked, so existing trees and saves keep working;
//   otherwise                the player's data folder, $XDG_DATA_HOME/buildaroo
//                            (~/.local/share/buildaroo when XDG_DATA_HOME is unset).
//
// The FileSystem then writes every file under the app folder at the same place under the data
// folder and reads from there first (FileSystem::SetDataFolder, FileSystem::LocateForWriting),
// so code that writes a file names it under the app folder as always.
#include <string>

struct DataFolderChoice {
    std::string folder;  // where written files go; empty: the app folder
    std::string why;     // one line for the diagnostics: which rule chose it
};

// The rule itself, with everything it looks at passed in (for tests). xdgDataHome and home are
// the environment's values (empty when unset); a relative XDG_DATA_HOME is ignored, as the
// freedesktop base-directory rules say.
DataFolderChoice ChooseDataFolder(const std::string& appFolder, const std::string& dataDirOption, bool appFolderWritable,
                                  const std::string& xdgDataHome, const std::string& home);

// The same for this process: the app folder's permissions and the real environment.
DataFolderChoice ChooseDataFolder(const std::string& appFolder, const std::string& dataDirOption);

// True when this process may create files in the folder. A folder whose permission bits deny
// writing counts as read-only even for the superuser, so a tree installed read-only is never
// written into by a game started as root.
bool FolderIsWritable(const std::string& folder);
