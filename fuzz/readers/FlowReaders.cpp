// The files a game writes and reads back: the saved progress, the help flags and the
// user-action files of the test tool.
#include "diagnostics/UserActionRecorder.h"
#include "flow/GameLogicLayer.h"
#include "flow/SaveFile.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

void AddFlowReaders(std::vector<FuzzReader>& table) {
    table.push_back({"save_file", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "userdata.txt", b);
                         ReadSaveFile(*app.files, app.files->FullName("\\userdata.txt"));
                     }});
    // The help flags are read when the logic layer starts (with no screens: nothing else to read).
    table.push_back({"help_flags", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "HelpSys.txt", b);
                         app.Write("Info/screens.txt", {});
                         GameLogicLayer logic(app.runtime);
                         app.runtime.logicLayer = &logic;
                         logic.Initialize();
                         app.runtime.logicLayer = nullptr;
                     }});
    // Loaded and played out tick by tick (a bounded number of ticks: counters may be large).
    table.push_back({"user_actions", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "actions.txt", b);
                         ZoduzarOzuzirObj player(app.runtime);
                         int played = 0;
                         player.Initialize(100, [&played](const std::string&) { ++played; }, 0);
                         player.SetQuiet(true);
                         if (!player.Play("actions.txt")) return;
                         for (int tick = 0; tick < 4096 && player.GetMode() == ZoduzarOzuzirObj::Playing; ++tick)
                             player.Update();
                         player.StopTesting();
                     }});
}
