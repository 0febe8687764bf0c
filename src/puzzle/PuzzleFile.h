#pragma once
// The puzzle file: six header lines (3: rows and 4: columns of the active area), then one piece
// block after another until a block whose second line is "endobjectdefinitions". The reader
// returns plain records; the board builds its pieces from them.
//
// Bad content is reported with the file and line and left out, and the rest of the board loads:
// a block cut short by the end of the file, a kind no rule knows, a grid place outside the
// 12 x 8 grid. Text where a number belongs reads 0, a boolean other than True/False reads False
// (both reported). A file that ends without "endobjectdefinitions" keeps the blocks read so far.
#include <string>
#include <vector>

#include "objects/PuzzlePieceMemento.h"

class Diagnostics;
class TextStream;

struct PuzzlePieceBlock {
    PuzzlePieceMemento record;  // m_strName is left empty: the board names its pieces
    int line = 0;               // the block's first line
};

struct PuzzleFileRecord {
    std::string fileName;
    std::string activeRows;     // header line 3
    std::string activeColumns;  // header line 4
    std::vector<PuzzlePieceBlock> pieces;
};

PuzzleFileRecord ReadPuzzleFile(TextStream& in, Diagnostics& diag);
