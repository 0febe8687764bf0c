#include "arcade/CellFile.h"

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

namespace {

// The keys match the ones ReadPace stores, so "EASY" or "easy" both find "easy". An empty or
// unknown text falls back to "normal".
std::string DifficultyKey(const std::string& difficulty) {
    if (EqualsNoCase(difficulty, "Easy")) return "easy";
    if (EqualsNoCase(difficulty, "Hard")) return "hard";
    return "normal";
}

// "<difficulty>_cells_<n>" or "<difficulty>_speed_<percent>".
void ReadPace(TextStream& in, std::map<std::string, CellPace>& pace) {
    const std::string line = in.ReadLine();
    const auto words = SplitNonEmpty(line, " ");
    // Older files hold anything here ("0", "-"): a line is read as pace words only when one of its
    // words names a difficulty, and then every word must be a pace word.
    bool paceLine = false;
    // A word counts as a pace word when it starts, in any case, with "easy_", "normal_" or
    // "hard_". For example, "0" or "-" matches none, so the line sets no pace.
    for (const std::string& word : words)
        for (const char* key : {"easy_", "normal_", "hard_"})
            if (ToLower(word).rfind(key, 0) == 0) paceLine = true;
    if (!paceLine) return;
    for (const std::string& word : words) {
        auto parts = SplitNonEmpty(word, "_");
        // A word that does not split into exactly three parts gets an empty key, which makes it
        // unknown. Because known is checked first, parts[2] is only read when there are three
        // parts.
        std::string key = parts.size() == 3 ? ToLower(parts[0]) : "";
        std::string what = parts.size() == 3 ? ToLower(parts[1]) : "";
        bool known = (key == "easy" || key == "normal" || key == "hard") && (what == "cells" || what == "speed");
        int value = 0;
        // Up to four digits keeps std::stoi in range. Signs and other characters fail here and are
        // warned about.
        bool number = known && !parts[2].empty() && parts[2].size() <= 4 &&
                      parts[2].find_first_not_of("0123456789") == std::string::npos;
        if (number) value = std::stoi(parts[2]);
        if (!known || !number) {
            in.Warn("\"" + word + "\" is not a pace word such as easy_cells_14 or normal_speed_50; it is ignored");
            continue;
        }
        bool cells = what == "cells";
        int low = cells ? kMinPaceCells : kMinPaceSpeed, high = cells ? kMaxPaceCells : kMaxPaceSpeed;
        if (value < low || value > high) {
            in.Warn("\"" + word + "\" is outside " + std::to_string(low) + " to " + std::to_string(high) +
                    "; it is ignored");
            continue;
        }
        (cells ? pace[key].cells : pace[key].speedPercent) = value;
    }
}

}  // namespace

CellPace CellFileRecord::PaceFor(const std::string& difficulty) const {
    auto it = pace.find(DifficultyKey(difficulty));
    return it == pace.end() ? CellPace{} : it->second;
}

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
    // "nothing" in any case, or an empty line, leaves cellListFile empty. Anything else is
    // resolved, then made a full name.
    if (!list.empty() && !EqualsNoCase(list, "nothing")) record.cellListFile = files.FullName(resolve(list));
    ReadPace(*in, record.pace);
    in->ReadLine();  // line 6 is read and ignored
    return record;
}
