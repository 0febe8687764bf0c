#pragma once
// The cell file of a play area (named on line 6 of its data file): six lines. The fourth is the
// Shooter's cell-list file; the fifth may set a game's pace for each difficulty, so that the
// youngest players get fewer and slower cells from the content instead of from the code.
#include <functional>
#include <map>
#include <string>

class ContentFiles;

// How many cells a game starts with and how fast they move, as a percentage of the game's own
// speeds; 0 keeps the game's own number.
struct CellPace {
    int cells = 0;
    int speedPercent = 0;
};

struct CellFileRecord {
    std::string fileName;      // full name of the cell file
    std::string title;         // line 1, kept but not used
    int number = 0;            // line 2, kept but not used; 0 when it is not a number
    bool flag = false;         // line 3: "1" is true
    std::string cellListFile;  // line 4 resolved to a full name; empty for "nothing"
    // Line 5, words such as "easy_cells_14 easy_speed_40 normal_speed_50", by "easy", "normal"
    // and "hard". A line without such a word ("0" in older files) keeps the game's own pace.
    std::map<std::string, CellPace> pace;

    // The pace for the difficulty text ("Easy", "Normal"/"normal", "Hard", any case; anything
    // else plays as normal).
    CellPace PaceFor(const std::string& difficulty) const;
};

// Bounds of the pace words; a word outside them is reported and ignored.
constexpr int kMinPaceCells = 2;  // one good and one bad
constexpr int kMaxPaceCells = 30;
constexpr int kMinPaceSpeed = 10;
constexpr int kMaxPaceSpeed = 100;

// resolve turns a content-file line (with directory tokens) into a content path. The file must
// exist; a line that is not a number or a file cut short is reported with its line.
CellFileRecord ReadCellFile(ContentFiles& files, const std::string& fullName,
                            const std::function<std::string(const std::string&)>& resolve);
