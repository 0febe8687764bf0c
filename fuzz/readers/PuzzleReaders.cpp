// The puzzle file: a board reads it as it loads, then plays, so the pieces read from it meet one
// another under the pair rules, and is reset and turned off as leaving the room would.
#include "puzzle/PuzzleContent.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

void AddPuzzleReaders(std::vector<FuzzReader>& table) {
    table.push_back({"puzzle_file", [](TempAppFolder& app, const std::string& b) {
                         RecordingParent parent{"lab"};
                         const std::string header = WritePuzzleBoard(app, {});
                         WriteInput(app, "Info/lab/board/puzzle.txt", b);
                         auto board = CreateGameObject(app.runtime, header, &parent);
                         if (!board) return;
                         board->TurnOn();
                         board->SendMessage("startpuzzle");
                         app.timers.AdvanceBy(2000);
                         board->SendMessage("resetpuzzle");
                         board->TurnOff();
                     }});
}
