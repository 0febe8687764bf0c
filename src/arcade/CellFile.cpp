#include "arcade/CellFile.h"

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

CellFileRecord ReadCellFile(ContentFiles& files, const std::string& fullName,
                            const std::function<std::string(const std::string&)>& resolve) {
    CellFileRecord record;
    record.fileName = fullName;
    auto in = files.OpenContentFile(fullName, FileMode::Read, false);
    if (!in) return record;
    record.title = in->ReadLine();
    auto number = in->ReadNumber();
    record.number = number ? RoundToInt16(*number) : 0;
    record.flag = in->ReadLine() == "1";
    std::string list = in->ReadLine();
    if (!list.empty() && !EqualsNoCase(list, "nothing")) record.cellListFile = files.FullName(resolve(list));
    in->ReadLine();  // lines 5 and 6 are read and ignored
    in->ReadLine();
    return record;
}
