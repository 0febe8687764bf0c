// The question lists and the pie menus' children files that grow from them.
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"
#include "widgets/PieMenuFiles.h"
#include "widgets/QuestionLists.h"

namespace {
const char* kPuzzleChildren = "Info/GlobalReferences/piemenus/puzzlemenu/piemenuchildren.txt";
}

void AddWidgetReaders(std::vector<FuzzReader>& table) {
    // Loaded, then every puzzle it names grows its pie menu, as solving the puzzle would.
    table.push_back({"question_list", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/questionlist.txt", b);
                         LoadQuestionList(app.runtime, kQuestionListFile);
                         for (const auto& entry : QuestionListsOf(app.runtime).questions.entries)
                             AddToPieMenu(app.runtime, entry.strPuzzleName);
                     }});
    table.push_back({"question_sound_list", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/questionsoundlist.txt", b);
                         LoadQuestionSoundList(app.runtime, kQuestionSoundListFile);
                         for (const auto& entry : QuestionListsOf(app.runtime).questionSounds.entries)
                             PlayPuzzleStateSound(app.runtime, entry.strPuzzleName, "fuzz");
                     }});
    // A pie menu's children file as found, before a solved puzzle adds its question to it.
    table.push_back({"pie_menu_children", [](TempAppFolder& app, const std::string& b) {
                         app.Write("Info/questionlist.txt", {"quiz puzzle <GlobalDirectory>\\questions\\q.txt",
                                                              "quiz puzzle <GlobalDirectory>\\questions\\r.txt"});
                         LoadQuestionList(app.runtime, kQuestionListFile);
                         WriteInput(app, kPuzzleChildren, b);
                         AddToPieMenu(app.runtime, "quiz");
                     }});
}
