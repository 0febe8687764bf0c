#include "arcade/Formations.h"

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

// Reads a file of enemy formations: number pairs (X then Y) separated by "*". A formation is kept
// only when a "*" closes it with at least one enemy. Bad tokens are warned about and skipped.
std::vector<Formation> ReadFormations(ContentFiles& files, const std::string& fullName) {
    std::vector<Formation> formations;
    auto in = files.OpenContentFile(fullName, FileMode::Read, false);
    if (!in) return formations;
    Formation current;
    double pending = 0;
    bool havePending = false;  // the X of a pair waiting for its Y
    const auto& lines = in->Lines();
    // havePending is not reset at a line's end, so a pair may span two lines.
    for (size_t n = 0; n < lines.size(); ++n) {
        const int line = static_cast<int>(n + 1);
        for (const std::string& token : SplitNonEmpty(lines[n], " ")) {
            // For example, "10 20 30 40 *" gives one formation of two enemies, while "10 20 30 *"
            // keeps one enemy and warns about the dropped 30.
            if (token == "*") {
                if (havePending) files.Diag().Warn(fullName, line, "a formation ends in the middle of a pair; its last X is dropped");
                if (current.empty()) files.Diag().Warn(fullName, line, "a formation with no enemy is left out");
                else formations.push_back(current);
                current.clear();
                havePending = false;
                continue;
            }
            auto value = ParseNumber(token);
            if (!value) {
                files.Diag().Warn(fullName, line, "\"" + token + "\" is not a number; it is skipped");
                continue;
            }
            if (!havePending) {
                pending = *value;
                havePending = true;
                continue;
            }
            current.push_back(CoordObject{pending, *value});  // rounded where an enemy takes it
            havePending = false;
        }
    }
    // Enemies after the last "*" never reach the result, since current is only added at a "*".
    if (formations.empty()) files.Diag().Warn(fullName, 0, "the file has no formation (each ends with \"*\")");
    return formations;
}
