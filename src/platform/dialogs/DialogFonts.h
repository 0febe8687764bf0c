#pragma once
// Text for the dialog windows in the DejaVu fonts (fonts-dejavu-core), opened once per size and
// weight and kept for the life of the process.
#include <string>

struct SDL_Surface;
struct TextStyle;

// The text rendered with its alpha, broken into lines at wrapWidth when the style wraps; the
// caller frees it. nullptr when no font could be opened (reported once on stderr).
SDL_Surface* RenderText(const std::string& text, const TextStyle& style, int wrapWidth);
int TextWidthOf(const std::string& text, const TextStyle& style);
