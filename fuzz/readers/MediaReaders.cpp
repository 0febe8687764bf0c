// Pictures and sounds: the bitmap reader every back end uses, the photo reader of the wizard and
// the audio decoder behind every sound.
#include <SDL.h>

#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "render/BitmapFile.h"
#include "render/PhotoFile.h"
#include "readers/SharedRenderer.h"
#include "support/TempAppFolder.h"

namespace {

// Decodes a bounded stretch (a long file is cut off; a decoder that never ends must not hang the
// run), seeks back and decodes a little again, as a looping sound does.
void DecodeSound(const std::filesystem::path& path) {
    std::string error;
    auto decoder = AudioDecoder::Open(path, &error);
    if (!decoder) return;
    std::vector<float> buffer(4096 * 8);
    const int pieceFrames = 4096;
    for (int piece = 0; piece < 64 && !decoder->AtEnd(); ++piece)
        if (decoder->Read(buffer.data(), pieceFrames) == 0) break;
    decoder->SeekToFrame(0);
    for (int piece = 0; piece < 4 && !decoder->AtEnd(); ++piece) decoder->Read(buffer.data(), pieceFrames);
}

}  // namespace

void AddMediaReaders(std::vector<FuzzReader>& table) {
    table.push_back({"bitmap", [](TempAppFolder& app, const std::string& b) {
                         // From memory (paintings, pens) and from a file drawn by the surface back end.
                         std::string error;
                         if (SDL_Surface* s = ReadBitmapBytes(b, "fuzz.bmp", &error)) SDL_FreeSurface(s);
                         WriteInput(app, "picture.bmp", b);
                         SurfaceRenderer& renderer = SharedRenderer();
                         if (auto picture = renderer.LoadPicture((app.Root() / "picture.bmp").string(), &error))
                             renderer.DrawPictureRect(*picture, {0, 0, picture->Width(), picture->Height()}, 0, 0);
                     }});
    table.push_back({"photo", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "photo.jpg", b);
                         RgbPixels pixels;
                         std::string error;
                         ReadPhotoFile((app.Root() / "photo.jpg").string(), 256, &pixels, &error);
                     }});
    table.push_back({"sound", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "sound.wma", b);
                         DecodeSound(app.Root() / "sound.wma");
                     }});
}
