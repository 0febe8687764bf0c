#pragma once
// Reading Windows bitmap files (1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up or top-down,
// uncompressed, bit fields or run-length encoded) into SDL surfaces of the file's own format.
#include <string>

struct SDL_Surface;

// The surface (owned by the caller, free with SDL_FreeSurface), or nullptr with the reason in
// error: the file is missing, is not a Windows bitmap, is cut short or cannot be decoded.
SDL_Surface* ReadBitmapFile(const std::string& realPath, std::string* error);

// The same for a file already read into memory; name is the file's, for the messages.
SDL_Surface* ReadBitmapBytes(const std::string& bytes, const std::string& name, std::string* error);

// A surface (pixels addressable) as the bytes of a 24-bit bottom-up Windows bitmap file.
std::string EncodeBitmap24(SDL_Surface* surface);
