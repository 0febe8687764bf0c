#pragma once
// A small object written into the fuzzing app folder: header, data file, states, animation,
// frames with a region file, sound states, script list with one script, and a children file
// naming a second small object. A reader of one of these files overwrites that file with the
// fuzzer's bytes and loads the object the way the game does.
#include <string>

class TempAppFolder;

// Content paths of the fixture's files.
namespace fixture {
inline constexpr const char* kHeader = "\\Info\\obj\\obj.txt";
inline constexpr const char* kData = "Info/obj/data.txt";
inline constexpr const char* kStates = "Info/obj/states.txt";
inline constexpr const char* kAnimation = "Info/obj/anim.txt";
inline constexpr const char* kFrames = "Info/obj/frames.txt";
inline constexpr const char* kRegions = "Info/obj/regions.txt";
inline constexpr const char* kSounds = "Info/obj/sounds.txt";
inline constexpr const char* kScriptList = "Info/obj/scripts.txt";
inline constexpr const char* kScript = "Info/obj/click.txt";
inline constexpr const char* kChildren = "Info/obj/children.txt";
}  // namespace fixture

// type: the object type on the header's first line.
void WriteObjectFixture(TempAppFolder& app, const std::string& type = "button");
// Loads the fixture's object (header kHeader) through the object factory, then turns it on and
// off again, as a screen change would.
void LoadFixtureObject(TempAppFolder& app);
// Writes relative (forward slashes under the app folder), replacing what is there.
void WriteInput(TempAppFolder& app, const std::string& relative, const std::string& bytes);
