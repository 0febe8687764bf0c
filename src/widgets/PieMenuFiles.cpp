/*
 * Maps pie menu types to their children files and appends question file names from the loaded
 * question list to them. AddToPieMenu walks the list's entries for one puzzle, finds each entry's
 * file through PieMenuChildrenFile, skips a line FileHasLine already finds, and appends through
 * the content file service, collecting only what was really written. Problems are warned about
 * through runtime.diag when there is one, and the walk goes on with the next entry.
 */
#include "widgets/PieMenuFiles.h"

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"
#include "widgets/QuestionLists.h"

namespace {
// Strips only spaces and tabs: " a\t" gives "a", and an all-blank string gives an empty one.
std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

struct MenuFile {
    const char* type;
    const char* file;
};
const MenuFile kMenuFiles[] = {
    {"puzzle", "piemenus\\puzzlemenu\\piemenuchildren.txt"},
    {"matter", "piemenus\\mattermenu\\piemenuchildren.txt"},
    {"planetmenu", "piemenus\\planetmenu\\piemenuchildren.txt"},
};
}  // namespace

// The table is searched in order with case-insensitive comparison, so "PUZZLE" finds the puzzle
// menu file.
std::string PieMenuChildrenFile(const std::string& menuType) {
    for (const auto& m : kMenuFiles)
        if (EqualsNoCase(menuType, m.type)) return std::string(kGlobalDirectory) + m.file;
    return std::string();
}

// A file that cannot be opened counts as having no lines; both sides are trimmed before comparing.
bool FileHasLine(ContentFiles& files, const std::string& fullName, const std::string& text) {
    auto in = files.OpenIfExists(fullName);
    if (!in) return false;
    std::string wanted = Trim(text);
    for (const auto& line : in->Lines())
        if (EqualsNoCase(Trim(line), wanted)) return true;
    return false;
}

std::vector<PieMenuAddition> AddToPieMenu(Runtime& runtime, const std::string& puzzleName) {
    std::vector<PieMenuAddition> added;
    // Without a file service nothing is added and nothing is reported.
    if (!runtime.files) return added;
    const QuestionList& list = QuestionListsOf(runtime).questions;
    auto warn = [&](const std::string& file, int line, const std::string& message) {
        if (runtime.diag) runtime.diag->Warn(file, line, message);
    };
    if (!list.loaded) {
        warn(runtime.AppFolder() + "\\" + kQuestionListFile, 0,
             "the question list was not loaded; nothing is added to the pie menus for \"" + puzzleName + "\"");
        return added;
    }
    for (const auto& entry : list.entries) {
        if (!EqualsNoCase(entry.strPuzzleName, puzzleName)) continue;
        std::string contentPath = PieMenuChildrenFile(entry.strMenuType);
        if (contentPath.empty()) {
            warn(list.fileName, entry.line,
                 "the menu type \"" + entry.strMenuType + "\" names no pie menu; the question is not added");
            continue;
        }
        std::string full = runtime.files->FullName(contentPath);
        // This check makes a second call for the same puzzle add nothing, since every line from
        // the first call is already in the file.
        if (FileHasLine(*runtime.files, full, entry.strQuestionFileName)) continue;
        // Append mode reads the old lines in; closing writes old and new through a temporary file.
        auto out = runtime.files->OpenContentFile(full, FileMode::Append, true);
        bool written = false;
        if (out) {
            out->WriteLine(entry.strQuestionFileName);
            // Only a successful Close counts; an entry whose file could not be opened or closed is
            // reported and left out of the result.
            written = out->Close();
        }
        if (!written) {
            warn(list.fileName, entry.line,
                 "the question could not be added to " + full + "; the pie menu keeps its old items");
            continue;
        }
        added.push_back({contentPath, entry.strQuestionFileName});
    }
    return added;
}
