// The arcade games' files: a play area's cell file and the Shooter's formations.
#include "arcade/CellFile.h"
#include "arcade/Formations.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

void AddArcadeReaders(std::vector<FuzzReader>& table) {
    table.push_back({"cell_file", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/game/cells.txt", b);
                         ReadCellFile(*app.files, app.files->FullName("\\Info\\game\\cells.txt"),
                                      [](const std::string& line) { return line; });
                     }});
    table.push_back({"formations", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "info/shooterdata.txt", b);
                         ReadFormations(*app.files, app.files->FullName("\\info\\shooterdata.txt"));
                     }});
}
