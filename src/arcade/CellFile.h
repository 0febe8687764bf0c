#pragma once
// The cell file of a play area (named on line 6 of its data file): six lines, of which only the
// fourth is used (by the Shooter, as its cell-list file).
#include <functional>
#include <string>

class ContentFiles;

struct CellFileRecord {
    std::string fileName;      // full name of the cell file
    std::string title;         // line 1, kept but not used
    int number = 0;            // line 2, kept but not used; 0 when it is not a number
    bool flag = false;         // line 3: "1" is true
    std::string cellListFile;  // line 4 resolved to a full name; empty for "nothing"
};

// resolve turns a content-file line (with directory tokens) into a content path. The file must
// exist; a line that is not a number or a file cut short is reported with its line.
CellFileRecord ReadCellFile(ContentFiles& files, const std::string& fullName,
                            const std::function<std::string(const std::string&)>& resolve);
