#include "shell/GameReset.h"

#include <string>

#include "platform/FileSystem.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

void ResetGameFiles(ContentFiles& files, int edition) {
    // DialogMode.txt stays: a parent who has answered the age question is not asked again.
    // The recovery copy of the progress goes with userdata.txt, or a reset would not be one.
    for (const char* name : {"\\userdata.txt", "\\userdata.recovery.txt", "\\Helpsys.txt", "\\GameMode.txt",
                             "\\DifficultyLevel.txt", "\\DialogMode2.txt"})
        files.DeleteIfExists(files.FullName(name));
    if (edition == 5) ResetSavedPaintings(files);
}

void ResetSavedPaintings(ContentFiles& files) {
    const std::string folder = files.FullName(std::string(kGlobalDirectory) + "Canvas\\");
    const std::string blank = folder + "GlobalCanvas.bmp";
    if (!files.ContentFileExists(blank)) {
        files.Diag().WarnOnce(blank, 0, "the blank canvas is missing; the saved paintings are kept");
        return;
    }
    for (const auto& name : files.Files().List(folder)) {
        if (!ContainsNoCase(name, ".bmp") || EqualsNoCase(name, "GlobalCanvas.bmp")) continue;
        if (!files.CopyFile(blank, folder + name)) files.Diag().Warn(folder + name, 0, "could not be cleared");
    }
}
