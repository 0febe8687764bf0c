#pragma once
// The saved progress file (userdata.txt): "begin", one memento block per screen, "end".
// A block is "begin", name, state, x, y, True/False, the child blocks, "end".
#include <string>
#include <vector>

#include "objects/GameObjectMemento.h"

class ContentFiles;
class TextStream;

void SaveMementoBlock(TextStream& out, const GameObjectMemento& memento);

struct LoadedSave {
    std::vector<GameObjectMemento> mementos;  // whole blocks, in file order
    bool damaged = false;  // the file was cut short or malformed; what was whole is kept
};

// Writes "begin", the blocks, "end" through a temporary file renamed over the old one.
bool WriteSaveFile(ContentFiles& files, const std::string& fullName,
                   const std::vector<GameObjectMemento>& mementos);

// Reads a save file. No file: an empty result. A damaged file keeps every whole top-level block,
// reports the file and line on the diagnostic stream, and leaves a copy of itself beside it
// (name + ".bad") so the player's progress can still be recovered by hand.
LoadedSave ReadSaveFile(ContentFiles& files, const std::string& fullName);
