#pragma once
// The pen and stamp lists (PenData.txt, StampData.txt): one entry per line, fields split at
// spaces: the name, the picture's file name in the list's folder, and for a pen any further
// text. A line of fewer than three fields is a stamp; the name "eraser" makes the eraser.
#include <string>
#include <vector>

class TextStream;

struct PenDataRecord {
    std::string name;
    std::string pictureFile;  // as written, relative to the list's folder
    bool isStamp = false;
    bool isEraser = false;
    int line = 0;
};

// Every usable line, in file order. A line without a picture is reported (file and line) and
// left out.
std::vector<PenDataRecord> ReadPenData(TextStream& in);
