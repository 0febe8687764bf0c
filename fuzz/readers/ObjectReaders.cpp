// The object's own files: each replaces one file of the fixture object and loads the object.
#include "readers/ObjectFixture.h"
#include "readers/ReaderTable.h"
#include "support/TempAppFolder.h"

namespace {

void ReadInto(TempAppFolder& app, const char* file, const std::string& bytes, const std::string& type = "button") {
    WriteObjectFixture(app, type);
    WriteInput(app, file, bytes);
    LoadFixtureObject(app);
}

}  // namespace

void AddObjectReaders(std::vector<FuzzReader>& table) {
    table.push_back({"object_header", [](TempAppFolder& app, const std::string& b) { ReadInto(app, "Info/obj/obj.txt", b); }});
    table.push_back({"object_data", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kData, b); }});
    table.push_back({"states", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kStates, b); }});
    table.push_back({"animation", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kAnimation, b); }});
    table.push_back({"frames", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kFrames, b); }});
    table.push_back({"regions", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kRegions, b); }});
    table.push_back({"sounds", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kSounds, b); }});
    table.push_back({"script_list", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kScriptList, b); }});
    table.push_back({"script", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kScript, b); }});
    // A scroll menu reads line 5 of its data file for its settings.
    table.push_back({"scroll_menu", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kData, b, "scrollmenu"); }});
    // A screen reads line 5 of its data file for a random hot spot.
    table.push_back({"screen_data", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kData, b, "hall"); }});
    table.push_back({"children", [](TempAppFolder& app, const std::string& b) { ReadInto(app, fixture::kChildren, b); }});
}
