/*
 * Holds the per-runtime canvas tables. PrepareCanvasTables creates them once and gives each undo
 * slot a painting-sized picture. PrepareCanvasPens reads the pen list and then the stamp list into
 * one table.
 */
#include "canvas/CanvasTables.h"

#include "canvas/PenData.h"
#include "platform/FileSystem.h"
#include "render/Renderer.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"

namespace {

// Reads the records of a list file and adds each one whose picture loads.
void AddEntries(Runtime& runtime, const std::string& listFile, std::vector<PenTexture>& table) {
    ContentFiles& files = *runtime.files;
    auto in = files.OpenContentFile(files.FullName(listFile), FileMode::Read, false);
    if (!in) return;
    // Picture names are relative to the list file's folder: "\pens\list.txt" gives "\pens\". A
    // name without a backslash gives an empty folder, since npos + 1 is 0.
    const std::string folder = listFile.substr(0, listFile.rfind('\\') + 1);
    for (const PenDataRecord& r : ReadPenData(*in)) {
        std::string picturePath = files.FullName(folder + r.pictureFile);
        // The message used when the file cannot be read. ReadPaintPicture may replace it.
        std::string error = "File " + picturePath + " not found";
        std::shared_ptr<Picture> picture;
        if (auto bytes = runtime.fs->ReadBytes(picturePath))
            picture = runtime.renderer->ReadPaintPicture(*bytes, picturePath, &error);
        // A pen whose picture cannot be read is left out with a warning at its record's line.
        if (!picture) {
            if (runtime.diag)
                runtime.diag->Warn(in->FileName(), r.line, "\"" + r.name + "\" is left out: " + error);
            continue;
        }
        PenTexture pen;
        pen.m_strName = r.name;
        pen.m_ptrPenTextureDD = picture;
        pen.m_nWidth = picture->Width();
        pen.m_nHeight = picture->Height();
        pen.m_bIsStamp = r.isStamp;
        pen.m_bIsEraser = r.isEraser;
        table.push_back(std::move(pen));
    }
}

}  // namespace

CanvasTables& PrepareCanvasTables(Runtime& runtime) {
    // Later calls return the tables already built.
    if (runtime.canvasTables) return *runtime.canvasTables;
    runtime.canvasTables = std::make_unique<CanvasTables>();
    CanvasTables& tables = *runtime.canvasTables;
    // Without a renderer the slots get no picture, so SaveUndo and Undo do nothing.
    if (!runtime.renderer) return tables;
    // The slots are always painting-sized: every save copies the whole painting into one.
    for (UndoSlot& slot : tables.undoRing) {
        slot.texture.m_ptrPenTextureDD = runtime.renderer->CreatePaintPicture(kCanvasSize, kCanvasSize);
        slot.texture.m_nWidth = slot.texture.m_nHeight = kCanvasSize;
    }
    return tables;
}

CanvasTables& PrepareCanvasPens(Runtime& runtime) {
    CanvasTables& tables = PrepareCanvasTables(runtime);
    if (tables.pensRead || !runtime.renderer || !runtime.files || !runtime.fs) return tables;
    // Set before reading, so the lists are read once even when they fail.
    tables.pensRead = true;
    // Pens come before stamps, so FindPen's last-match rule picks a stamp over a pen with the same
    // name.
    AddEntries(runtime, kPenDataFile, tables.pens);
    AddEntries(runtime, kStampDataFile, tables.pens);
    return tables;
}
