#pragma once
// Pictures as plain rows of 0xRRGGBB pixels, for the photo wizard: a parent's photo in any
// common format (JPEG, PNG, BMP, GIF, read with SDL2_image) and the game's own Windows bitmaps
// (through the checked bitmap reader). The files are only read, never changed.
#include <cstdint>
#include <string>
#include <vector>

struct RgbPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // rows top to bottom, 0xRRGGBB
};

// Reads a photo. A photo larger than maxSide on either side is scaled down (averaging the
// pixels it covers) so that its longer side is maxSide: a 24-megapixel camera picture becomes a
// picture the windows can show and scroll at once. See-through pixels lie on white. false with
// the reason in error when the file cannot be read as a picture.
bool ReadPhotoFile(const std::string& realPath, int maxSide, RgbPixels* out, std::string* error);

// Reads a Windows bitmap the game wrote or ships (the face, the suit, the figure).
bool ReadBitmapPixels(const std::string& realPath, RgbPixels* out, std::string* error);

// Writes a picture as a JPEG (quality 1 to 100) or a PNG file: the tests and benchmarks make the
// kind of photos parents choose with these.
bool WriteJpegFile(const std::string& realPath, const RgbPixels& picture, int quality, std::string* error);
bool WritePngFile(const std::string& realPath, const RgbPixels& picture, std::string* error);
