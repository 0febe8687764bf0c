/*
 * Maps a canvas object's name to its bitmap in the painting folder and moves a painting picture to
 * and from that file through runtime.fs and runtime.renderer. Loading does nothing, and saving
 * returns false unreported, when either service is absent.
 */
#include "canvas/PaintingFile.h"

#include "canvas/CanvasTables.h"
#include "platform/FileSystem.h"
#include "render/Renderer.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"

std::string PaintingFileName(const Runtime& runtime, const std::string& objectName) {
    return runtime.files->FullName(kPaintingFolder + objectName + ".bmp");
}

void LoadPainting(Runtime& runtime, const std::string& objectName, Picture& painting) {
    if (!runtime.renderer || !runtime.fs) return;
    const std::string path = PaintingFileName(runtime, objectName);
    auto bytes = runtime.fs->ReadBytes(path);
    if (!bytes) return;  // never painted yet
    std::string error;
    auto saved = runtime.renderer->ReadPaintPicture(*bytes, path, &error);
    if (!saved) {
        // Kept for whoever wants to look at it; the canvas goes on with a blank painting and the
        // next save writes a sound file in its place.
        const std::string bad = path + ".bad";
        // The original is deleted only after the copy has succeeded, so a failed copy leaves the
        // unreadable file where it was.
        bool kept = runtime.fs->Copy(path, bad);
        if (kept) runtime.fs->DeleteIfExists(path);
        if (runtime.diag)
            runtime.diag->Warn(path, 0, "the painting cannot be read (" + error + "); " +
                                            (kept ? "it is kept as " + bad + " and " : "") + "the canvas starts blank");
        return;
    }
    const int w = saved->Width(), h = saved->Height();
    if ((w != kCanvasSize || h != kCanvasSize) && runtime.diag)
        runtime.diag->Warn(path, 0, "the painting is " + std::to_string(w) + " x " + std::to_string(h) +
                                        " pixels, not 512 x 512; the part that fits is used");
    // The saved picture's whole rectangle goes to the same rectangle at the painting's origin,
    // whatever its size.
    runtime.renderer->CopyToPaintPicture(*saved, Rect{0, 0, w, h}, painting, Rect{0, 0, w, h}, false);
}

bool SavePainting(Runtime& runtime, const std::string& objectName, Picture& painting) {
    if (!runtime.renderer || !runtime.fs) return false;
    const std::string path = PaintingFileName(runtime, objectName);
    std::string bytes = runtime.renderer->PaintPictureBytes(painting);
    // An empty byte string from the renderer counts as a failure, and the file is then not
    // written.
    if (!bytes.empty() && runtime.fs->WriteBytes(path, bytes)) return true;
    if (runtime.diag) runtime.diag->Warn(path, 0, "the painting could not be written");
    return false;
}
