#pragma once
// A picture saved as a Windows bitmap file (screenshots of the game and of the dialogs), written
// the one way the program writes whole files (WriteFileAtomically), so a failed or interrupted
// write never leaves half a picture.
#include <string>

struct SDL_Surface;

// The surface as SDL writes a BMP file; empty when it could not be encoded.
std::string SurfaceBmpBytes(SDL_Surface* surface);
// False when the surface could not be encoded, the folder does not exist or the file was not
// written.
bool SaveSurfaceBmp(SDL_Surface* surface, const std::string& realPath);
