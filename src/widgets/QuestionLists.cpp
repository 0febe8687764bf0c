/*
 * Loads the question list and the question sound list, lines of space-separated words per puzzle,
 * into the runtime's shared QuestionLists, checks their entries, and plays a sound by puzzle
 * state. QuestionListsOf creates the shared lists on first use; LoadQuestionListsAtStart resets
 * them, loads whichever list files exist and runs CheckEntries on each. AddToPieMenu reads the
 * questions list and PlayPuzzleStateSound the sound list, and both rely on the loaded flag to tell
 * a list never read from an empty one.
 */
#include "widgets/QuestionLists.h"

#include "objects/SoundState.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"
#include "widgets/PieMenuFiles.h"

namespace {

// Warnings are dropped when the runtime has no diagnostics.
void Warn(Runtime& runtime, const std::string& file, int line, const std::string& message) {
    if (runtime.diag) runtime.diag->Warn(file, line, message);
}

// The list is reset first, so a failed load leaves it empty and not loaded; without a file service
// even the missing file is not reported, but fileName is still set.
void LoadList(Runtime& runtime, QuestionList& list, const std::string& fileName, size_t pieces, const char* what) {
    list = QuestionList{};
    list.fileName = runtime.AppFolder() + "\\" + fileName;
    if (!runtime.files) return;
    auto in = runtime.files->OpenContentFile(list.fileName, FileMode::Read, false);
    if (!in) {
        Warn(runtime, list.fileName, 0, std::string("the ") + what + " cannot be read; it stays empty");
        return;
    }
    // Set as soon as the file opens, even if every line is then rejected.
    list.loaded = true;
    while (!in->AtEndOfStream()) {
        auto words = SplitNonEmpty(in->ReadLine(), " ");
        // Words beyond the needed count are ignored: "Rocket puzzle q.txt" is a whole question
        // entry but is rejected from the sound list, which needs four words.
        if (words.size() < pieces) {
            in->Warn(std::string("an entry of the ") + what + " needs " + std::to_string(pieces) +
                     " pieces separated by spaces, found " + std::to_string(words.size()) + "; it is left out");
            continue;
        }
        QuestionEntry e;
        e.strPuzzleName = words[0];
        e.strMenuType = words[1];
        e.strQuestionFileName = words[2];
        if (pieces > 3) e.strSoundName = words[3];
        // Taken after the line was read, so later warnings point at the entry's own line.
        e.line = in->LineNumber();
        list.entries.push_back(std::move(e));
    }
}

// An entry the pie menus or the sounds cannot use is reported where it stands.
void CheckEntries(Runtime& runtime, const QuestionList& list, bool sounds) {
    for (const auto& e : list.entries) {
        if (PieMenuChildrenFile(e.strMenuType).empty())
            Warn(runtime, list.fileName, e.line,
                 "the menu type \"" + e.strMenuType + "\" names no pie menu (puzzle, matter or planetmenu)");
        // A name relative to the menu's own folder is checked when the menu loads it.
        bool relative = ContainsNoCase(e.strQuestionFileName, "<CurrentDirectory>") ||
                        ContainsNoCase(e.strQuestionFileName, "<PreviousDirectory>");
        // Tokens are resolved against an empty directory and the name is looked for under the app
        // folder; runtime.files is used unchecked because the only caller has already checked it.
        std::string question = runtime.AppFolder() + ResolveDirectoryTokens(std::string(), e.strQuestionFileName);
        if (!relative && !runtime.files->ContentFileExists(question))
            Warn(runtime, list.fileName, e.line, "the question file \"" + e.strQuestionFileName + "\" does not exist");
        // Sounds are checked only for the sound list, since question list entries carry no sound
        // name.
        if (sounds && !FindGlobalSoundState(runtime, e.strSoundName))
            Warn(runtime, list.fileName, e.line, "there is no global sound state \"" + e.strSoundName + "\"");
    }
}

}  // namespace

QuestionLists& QuestionListsOf(Runtime& runtime) {
    // Created on first use and kept in the runtime, so every caller sees the same lists.
    if (!runtime.questionLists) runtime.questionLists = std::make_shared<QuestionLists>();
    return *runtime.questionLists;
}

void LoadQuestionList(Runtime& runtime, const std::string& fileName) {
    LoadList(runtime, QuestionListsOf(runtime).questions, fileName, 3, "question list");
}

void LoadQuestionSoundList(Runtime& runtime, const std::string& fileName) {
    LoadList(runtime, QuestionListsOf(runtime).questionSounds, fileName, 4, "question sound list");
}

void LoadQuestionListsAtStart(Runtime& runtime) {
    QuestionLists& lists = QuestionListsOf(runtime);
    // Reset before loading, so a list file that no longer exists leaves its list unloaded instead
    // of keeping the old entries.
    lists = QuestionLists{};
    if (!runtime.files) return;
    if (runtime.files->ContentFileExists(runtime.AppFolder() + "\\" + kQuestionListFile)) {
        LoadQuestionList(runtime, kQuestionListFile);
        CheckEntries(runtime, lists.questions, false);
    }
    if (runtime.files->ContentFileExists(runtime.AppFolder() + "\\" + kQuestionSoundListFile)) {
        LoadQuestionSoundList(runtime, kQuestionSoundListFile);
        CheckEntries(runtime, lists.questionSounds, true);
    }
}

// Searches only the sound list; the first case-insensitive match wins.
const QuestionEntry* FindQuestionEntry(Runtime& runtime, const std::string& puzzleName) {
    for (const auto& e : QuestionListsOf(runtime).questionSounds.entries)
        if (EqualsNoCase(e.strPuzzleName, puzzleName)) return &e;
    return nullptr;
}

bool PlayPuzzleStateSound(Runtime& runtime, const std::string& state, const std::string& objectName) {
    QuestionList& list = QuestionListsOf(runtime).questionSounds;
    // When the list was not loaded, warnings name the path where it would be expected.
    std::string listName = list.loaded ? list.fileName : runtime.AppFolder() + "\\" + kQuestionSoundListFile;
    if (!list.loaded) {
        if (runtime.diag)
            runtime.diag->WarnOnce(listName, 0,
                                   "the object \"" + objectName + "\" plays the sound of its puzzle state, but the "
                                   "question sound list was not loaded; no sound plays");
        return false;
    }
    // The state is matched against the puzzle names of the sound list.
    const QuestionEntry* entry = FindQuestionEntry(runtime, state);
    if (!entry) {
        if (runtime.diag)
            runtime.diag->WarnOnce(listName, 0,
                                   "no entry for the puzzle state \"" + state + "\" of the object \"" + objectName +
                                       "\"; no sound plays");
        return false;
    }
    auto sound = FindGlobalSoundState(runtime, entry->strSoundName);
    if (!sound) {
        if (runtime.diag)
            runtime.diag->WarnOnce(listName, entry->line,
                                   "there is no global sound state \"" + entry->strSoundName + "\"; no sound plays");
        return false;
    }
    // Returns true only once a sound has been started; every earlier exit returns false after its
    // warning.
    sound->PlaySound();
    return true;
}
