// The arcade games' files: a play area's cell file and the Shooter's formations.
#include "arcade/CellFile.h"
#include "objects/GameObject.h"
#include "shell/ObjectFactory.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

namespace {

// A Shooter play area with its states, cell file, cell list, three pieces and formations, in the
// demo edition's layout.
void WriteShooterFixture(TempAppFolder& app) {
    // Each <CurrentDirectory> path in this chain names a file written beside it in Info/game:
    // header, data, states, cells, cell list, piece data, piece states, animation and frames.
    app.Write("Info/game/playarea.txt", {"playareashooter", "playarea", "1", "0", "800", "600",
                                         "<CurrentDirectory>\\playareadata.txt", "nothing", "state_default"});
    app.Write("Info/game/playareadata.txt", {"<CurrentDirectory>\\playareastates.txt", "nothing", "nothing", "nothing",
                                             "nothing", "<CurrentDirectory>\\cells.txt"});
    app.Write("Info/game/playareastates.txt", {"default", "nothing", "nothing", "nothing", "0", "0"});
    app.Write("Info/game/cells.txt", {"shooter", "10", "1", "<CurrentDirectory>\\celllist.txt", "0", "0"});
    // The cell list names the same piece data file three times, so the three pieces share one
    // data, state and animation chain.
    app.Write("Info/game/celllist.txt", {"<CurrentDirectory>\\piecedata.txt", "<CurrentDirectory>\\piecedata.txt",
                                         "<CurrentDirectory>\\piecedata.txt"});
    app.Write("Info/game/piecedata.txt", {"<CurrentDirectory>\\piecestates.txt", "<CurrentDirectory>\\pieceanim.txt",
                                          "nothing", "nothing", "nothing"});
    app.Write("Info/game/piecestates.txt", {"default", "nothing", "fly", "nothing", "0", "0"});
    app.Write("Info/game/pieceanim.txt", {"<CurrentDirectory>\\piece.bmp", "<CurrentDirectory>\\pieceframes.txt",
                                          "fly", "100", "loop", "nothing", "a", "statedone"});
    app.Write("Info/game/pieceframes.txt", {"a", "nothing", "stable", "stable", "0", "0", "30", "20", "0"});
    // This is the valid formations file; the formations target overwrites it after this function
    // returns, and the cell-list target plays with it as written here.
    app.Write("info/shooterdata.txt", {"60 60 170 60 280 60 *", "40 70 130 130 *"});
}

// The play area is made, turned on (reading its pieces and formations and placing a formation)
// and played for a few seconds of game time.
void PlayShooter(TempAppFolder& app) {
    // A null result means the header chain was rejected, so there is nothing to turn on or
    // release.
    auto area = CreateGameObject(app.runtime, app.files->FullName("\\Info\\game\\playarea.txt"), nullptr, 0);
    if (!area) return;
    area->TurnOn();
    // The area runs on the app's timers, so this advance is what makes the loaded pieces and
    // formations play rather than only be read.
    app.timers.AdvanceBy(3000);
    area->TurnOff();
    area->Release(true);
}

}  // namespace

// Adds one target for the cell file read on its own and two that go through the whole Shooter play
// area.
void AddArcadeReaders(std::vector<FuzzReader>& table) {
    table.push_back({"cell_file", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/game/cells.txt", b);
                         // No fixture is written here, so the cell file is read alone; the line
                         // mapping returns each line unchanged.
                         ReadCellFile(*app.files, app.files->FullName("\\Info\\game\\cells.txt"),
                                      [](const std::string& line) { return line; });
                     }});
    table.push_back({"formations", [](TempAppFolder& app, const std::string& b) {
                         // The fixture must be written before the input: in the other order the
                         // fixture would overwrite the fuzzer's bytes.
                         WriteShooterFixture(app);
                         WriteInput(app, "info/shooterdata.txt", b);
                         PlayShooter(app);
                     }});
    table.push_back({"shooter_cell_list", [](TempAppFolder& app, const std::string& b) {
                         // Replacing the cell list puts the fuzzer's bytes on the path from the
                         // cells file to the piece data files.
                         WriteShooterFixture(app);
                         WriteInput(app, "Info/game/celllist.txt", b);
                         PlayShooter(app);
                     }});
}
