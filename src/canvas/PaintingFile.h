#pragma once
// Where a canvas keeps its painting between visits and runs: the Windows bitmap
// \Info\GlobalReferences\Canvas\<object name>.bmp, read and written through the program's file
// service. A write goes to a temporary file that is renamed over the old one, so a crash never
// leaves half a painting.
#include <string>

class Picture;
struct Runtime;

// The painting's full file name (app folder + content path).
std::string PaintingFileName(const Runtime& runtime, const std::string& objectName);

// Reads the saved painting into painting (a blank painting picture). No file: the painting stays
// blank. A file that cannot be read as a bitmap is reported, kept beside itself with ".bad"
// added, and the painting stays blank. A bitmap of another size is reported and the part that
// fits is used.
void LoadPainting(Runtime& runtime, const std::string& objectName, Picture& painting);

// False (reported) when the painting could not be written.
bool SavePainting(Runtime& runtime, const std::string& objectName, Picture& painting);
