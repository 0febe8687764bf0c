#pragma once
// The children files of the three pie menus that grow during play, and adding a question's line
// to them. The files are written through the content file service: the whole new text goes to a
// temporary file that is renamed over the old one, so a failed write leaves the old file whole.
#include <string>
#include <vector>

struct Runtime;
class ContentFiles;

// The content path of a menu type's children file ("puzzle", "matter", "planetmenu"; without
// regard to case), under the global directory; empty for any other type.
std::string PieMenuChildrenFile(const std::string& menuType);

// True when some line of the text file, trimmed, equals the trimmed text without regard to case.
// A file that does not exist has no lines.
bool FileHasLine(ContentFiles& files, const std::string& fullName, const std::string& text);

struct PieMenuAddition {
    std::string childrenFile;  // content path of the children file that grew
    std::string line;          // the line added
};

// For each entry of the question list for that puzzle (without regard to case), in order: the
// question file name is added as a new line to the children file of the entry's menu unless the
// file has it already. An entry whose menu type names no pie menu, a list that was never loaded,
// and a file that cannot be written are reported (list file and line, children file) and play
// goes on. Returns what was added.
std::vector<PieMenuAddition> AddToPieMenu(Runtime& runtime, const std::string& puzzleName);
