// The paint shop's files: the pen and stamp lists and a saved painting.
#include "canvas/CanvasTables.h"
#include "canvas/PaintingFile.h"
#include "canvas/PenData.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "readers/SharedRenderer.h"
#include "support/TempAppFolder.h"

namespace {

// One small stamp picture the lists may name.
void WriteStampPicture(TempAppFolder& app, const std::string& folder) {
    std::string bmp("BM", 2);
    auto u32 = [&](unsigned v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto u16 = [&](unsigned v) { for (int i = 0; i < 2; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xff); };
    u32(54 + 16); u32(0); u32(54); u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16);
    u32(2835); u32(2835); u32(0); u32(0);
    bmp += std::string(16, '\x40');
    WriteInput(app, folder + "star.bmp", bmp);
}

}  // namespace

void AddCanvasReaders(std::vector<FuzzReader>& table) {
    // Pens and stamps share one reader; the stamp list is read after the pens.
    table.push_back({"pen_data", [](TempAppFolder& app, const std::string& b) {
                         WriteStampPicture(app, "Info/GlobalReferences/Buttons/Pens/");
                         WriteStampPicture(app, "Info/GlobalReferences/Buttons/Stamps/");
                         WriteInput(app, "Info/GlobalReferences/Buttons/Pens/PenData.txt", b);
                         WriteInput(app, "Info/GlobalReferences/Buttons/Stamps/StampData.txt", b);
                         BorrowedCanvas canvas(app.runtime);
                         PrepareCanvasPens(app.runtime);
                     }});
    table.push_back({"painting", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/GlobalReferences/Canvas/easel.bmp", b);
                         BorrowedCanvas canvas(app.runtime);
                         LoadPainting(app.runtime, "easel", canvas.Painting());
                     }});
}
