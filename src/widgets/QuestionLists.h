#pragma once
// The question entries that tie a puzzle to its question: the pie menu the question belongs to,
// the object file that presents it, and the sound that announces it. Two process-wide lists,
// read from text files in the app folder, one entry per line, pieces separated by spaces:
//     question list          puzzle  menu-type  question-file
//     question sound list    puzzle  menu-type  question-file  sound
// The question list feeds the pie menus (AddToPieMenu); the sound list gives "runsound
// <puzzlestate>" its sound. Both are loaded at start-up when their files exist; a use of a
// list whose file is missing says so.
#include <memory>
#include <string>
#include <vector>

struct Runtime;

struct QuestionEntry {
    std::string strPuzzleName;
    std::string strMenuType;          // "puzzle", "matter" or "planetmenu"
    std::string strQuestionFileName;  // a children-file line: the question's object header
    std::string strSoundName;         // a global sound state; question sound list only
    int line = 0;                     // where the entry stands in its file
};

struct QuestionList {
    std::string fileName;  // full name of the file it was read from; empty until loaded
    bool loaded = false;
    std::vector<QuestionEntry> entries;
};

struct QuestionLists {
    QuestionList questions;
    QuestionList questionSounds;
};

// The lists' files, relative to the app folder.
inline constexpr const char* kQuestionListFile = "Info\\questionlist.txt";
inline constexpr const char* kQuestionSoundListFile = "Info\\questionsoundlist.txt";

// The runtime's lists, made empty on first use.
QuestionLists& QuestionListsOf(Runtime& runtime);

// Open app folder + "\" + fileName and replace the list with its entries. A line with too few
// pieces is reported at its file and line and left out; further pieces are ignored. A missing
// file is reported and leaves the list empty (and marked as not loaded).
void LoadQuestionList(Runtime& runtime, const std::string& fileName);
void LoadQuestionSoundList(Runtime& runtime, const std::string& fileName);

// At start-up, after the global sound states: each list whose file exists is loaded, and its
// entries are checked (a sound that is no global sound state, a menu type that names no pie
// menu, a question file that does not exist) so the content check finds them.
void LoadQuestionListsAtStart(Runtime& runtime);

// The first entry of the question sound list for that puzzle (without regard to case).
const QuestionEntry* FindQuestionEntry(Runtime& runtime, const std::string& puzzleName);

// What "runsound <puzzlestate>" does: the first entry of the question sound list whose puzzle
// name is the state names a global sound state, which plays. An unknown state, an entry whose
// sound is not a global sound state, or a list that was never loaded is reported (for the object
// named) and plays nothing. True when a sound was started.
bool PlayPuzzleStateSound(Runtime& runtime, const std::string& state, const std::string& objectName);
