/*
 * Reads the person figure's bitmap only to check that it decodes, keeping no pixels, and on
 * failure warns with the reader's own error text.
 */
#include "flow/PersonFigure.h"

#include "platform/FileSystem.h"
#include "render/PhotoFile.h"
#include "shell/PersonFiles.h"
#include "shell/Runtime.h"

bool PersonFigureUsable(Runtime& runtime) {
    const std::string file = runtime.files->FullName(kPersonFigureFile);
    RgbPixels figure;
    std::string error;
    // The content name from FullName is resolved to a path on disk before reading; the pixels are
    // discarded.
    if (ReadBitmapPixels(runtime.fs->Locate(file).string(), &figure, &error)) return true;
    runtime.diag->Warn(file, 0, "the person figure could not be read (" + error +
                                    "); the game goes on without the person cursor");
    return false;
}
