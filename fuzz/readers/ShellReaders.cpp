// The start-up files: the settings files, the global lists, the screen list and the loading
// calibration.
#include "flow/ScreenKeeper.h"
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "shell/DesktopSettings.h"
#include "shell/LoadingProgress.h"
#include "shell/Registries.h"
#include "shell/SettingsFiles.h"
#include "support/TempAppFolder.h"

namespace {

// Every one-line settings file holds the same bytes; each reader reads its own.
void ReadSettings(TempAppFolder& app, const std::string& bytes) {
    // Every settings file gets the same input bytes. file + 1 drops the first character of each
    // constant before it is used as a path under the app folder.
    for (const char* file : {kPersonalizeFile, kDifficultyFile, kGraphicsModeFile, kGameModeFile, kDialogModeFile,
                             kGameRunningFile, kRendererFile, kFullScreenFile, kVolumeFile, kPauseInBackgroundFile})
        WriteInput(app, std::string(file + 1), bytes);
    // All readers share one Settings and one ContentFiles, and they run in a fixed order. Each
    // return value is thrown away, since only the reading is exercised.
    ContentFiles& files = *app.files;
    Settings settings;
    ReadPlayerSettings(files, settings);
    ReadGameMode(files, settings);
    AgeGroupAnswered(files);
    CrashGuardOn(files);
    ReadAcceleratedSetting(files);
    ReadFullScreenChoice(files);
    ReadVolume(files);
    ReadPauseInBackground(files);
}

// A global list in \Info\ loaded into its registry (the fixture object is there to be named).
void ReadGlobalList(TempAppFolder& app, const char* list, void (*load)(Runtime&), const std::string& bytes) {
    // Written before the list, so the fixture object already exists when the list names it.
    WriteObjectFixture(app);
    WriteInput(app, std::string("Info/") + list, bytes);
    load(app.runtime);
    // Runs after load whether or not the list was readable, so the registries are emptied before
    // the next input.
    ReleaseGlobalRegistries(app.runtime);
}

}  // namespace

// Each row pairs a reader name with a function that takes the temporary app folder and the input
// bytes.
void AddShellReaders(std::vector<FuzzReader>& table) {
    table.push_back({"settings", ReadSettings});
    table.push_back({"global_sound_states", [](TempAppFolder& app, const std::string& b) {
                         // The loaders are wrapped in captureless lambdas, which convert to the
                         // plain function pointer that ReadGlobalList takes.
                         ReadGlobalList(app, "globalsoundstates.txt", [](Runtime& rt) { LoadGlobalSoundStates(rt); }, b);
                     }});
    table.push_back({"global_script_states", [](TempAppFolder& app, const std::string& b) {
                         ReadGlobalList(app, "globalscriptstates.txt", [](Runtime& rt) { LoadGlobalScriptStates(rt); }, b);
                     }});
    table.push_back({"global_pictures", [](TempAppFolder& app, const std::string& b) {
                         ReadGlobalList(app, "globalpictures.txt", [](Runtime& rt) { LoadGlobalPictures(rt); }, b);
                     }});
    table.push_back({"global_objects", [](TempAppFolder& app, const std::string& b) {
                         ReadGlobalList(app, "globalgameobjects.txt", [](Runtime& rt) { LoadGlobalObjects(rt); }, b);
                     }});
    table.push_back({"global_hotspot_objects", [](TempAppFolder& app, const std::string& b) {
                         ReadGlobalList(app, "globalHotspotobjects.txt",
                                        [](Runtime& rt) { LoadGlobalHotspotObjects(rt); }, b);
                     }});
    // The screen list, then every screen it registered is made and released.
    table.push_back({"screen_list", [](TempAppFolder& app, const std::string& b) {
                         // The fixture object is named "hall", so a screen list can point at it.
                         WriteObjectFixture(app, "hall");
                         WriteInput(app, "Info/screens.txt", b);
                         ScreenKeeper keeper(app.runtime);
                         // The input is written with forward slashes, but the keeper is given the
                         // content path in its backslash form.
                         keeper.InitializeScreenKeeper("\\Info\\screens.txt", nullptr);
                         // GetScreen can return nothing for a registered name; only screens that
                         // were made are released.
                         for (const auto& name : keeper.EnumerateScreens())
                             if (auto screen = keeper.GetScreen(name)) keeper.ReleaseScreen(screen);
                         // Release comes after every screen has been released.
                         keeper.Release();
                     }});
    // The loading calibration, stepped through past its end.
    table.push_back({"time_to_load", [](TempAppFolder& app, const std::string& b) {
                         WriteInput(app, "Info/TimeToLoad.txt", b);
                         LoadingProgress progress;
                         progress.Load(*app.files);
                         // The bar is turned on first so the ticks below advance it. The 64 ticks
                         // run past the calibration's end.
                         progress.TurnOnProgressBar();
                         for (int tick = 0; tick < 64; ++tick) progress.RegisterTick();
                         progress.TurnOffProgressBar();
                     }});
}
