#include "script/ScriptState.h"

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

namespace {

// Appends the lines of one file with their origins. Returns false when the file is missing
// (OpenContentFile has shown its message).
bool AppendFile(ContentFiles& files, const std::string& fullName, ScriptLines& out, std::vector<std::string>& lines) {
    auto in = files.OpenContentFile(fullName, FileMode::Read, false);
    if (!in) return false;
    lines = in->Lines();
    out.files.push_back(fullName);
    return true;
}

}  // namespace

ScriptLines ReadScriptLines(ContentFiles& files, const std::string& fullName,
                            const std::function<std::string(const std::string&)>& resolvePath) {
    ScriptLines out;
    std::vector<std::string> main;
    if (!AppendFile(files, fullName, out, main)) return out;
    for (size_t i = 0; i < main.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (!ContainsNoCase(main[i], "subscript")) {
            out.lines.push_back(std::move(main[i]));
            out.origins.push_back({0, line});
            continue;
        }
        const auto words = SplitNonEmpty(main[i], " ");
        if (words.size() < 2) {
            files.Diag().WarnOnce(fullName, line, "a subscript line names no file; it is left out");
            continue;
        }
        // The included lines are taken as they are: a "subscript" line inside them stays a line.
        std::vector<std::string> included;
        if (!AppendFile(files, resolvePath(words[1]), out, included)) continue;
        const int file = static_cast<int>(out.files.size()) - 1;
        for (size_t k = 0; k < included.size(); ++k) {
            out.lines.push_back(std::move(included[k]));
            out.origins.push_back({file, static_cast<int>(k) + 1});
        }
    }
    return out;
}

std::vector<std::string> ReadScriptFile(ContentFiles& files, const std::string& fullName,
                                        const std::function<std::string(const std::string&)>& resolvePath) {
    return ReadScriptLines(files, fullName, resolvePath).lines;
}
