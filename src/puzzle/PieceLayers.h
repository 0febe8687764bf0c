#pragma once
// The layers of a piece record (bottom first): what filters take off, factories put on and a
// goal compares. Each entry holds the layer name in both m_strName and m_pValue.
#include <string>

#include "objects/PuzzlePieceMemento.h"

// Appends the layer unless the top layer already has that name (without regard to case), so a
// factory never stacks the same layer twice in a row; true when it was added.
bool AddLayer(PuzzlePieceMemento& record, const std::string& name);
// Removes the first layer of that name (without regard to case); true when one was removed.
bool RemoveLayer(PuzzlePieceMemento& record, const std::string& name);
