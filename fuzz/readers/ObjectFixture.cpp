/*
 * Builds the small object that the object readers load: WriteObjectFixture writes every file of
 * the object and of its child, a reader then overwrites one of those files with WriteInput, and
 * LoadFixtureObject loads the object through the game's factory. Each call to WriteObjectFixture
 * rewrites all the fixture's files, so a reader's input must be written after it or it is lost.
 */
#include "readers/ObjectFixture.h"

#include "objects/GameObject.h"
#include "shell/ObjectFactory.h"
#include "support/TempAppFolder.h"

void WriteObjectFixture(TempAppFolder& app, const std::string& type) {
    // The header's data and children lines use <CurrentDirectory> paths, and every file they name
    // is written beside it under Info/obj, so the fuzzed file is always the one the loader
    // reaches.
    app.Write("Info/obj/obj.txt", {type, "obj", "3", "0", "100", "80", "<CurrentDirectory>\\data.txt",
                                   "<CurrentDirectory>\\children.txt", "state_default xpos_10 ypos_20"});
    // The data file names the states, animation, sounds and script list; its fifth line stays
    // "nothing", so only the types that read that line go further.
    app.Write(fixture::kData, {"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt",
                               "<CurrentDirectory>\\sounds.txt", "<CurrentDirectory>\\scripts.txt", "nothing"});
    app.Write(fixture::kStates, {"default", "nothing", "shine", "click", "0", "0"});
    app.Write(fixture::kAnimation, {"<CurrentDirectory>\\obj.bmp", "<CurrentDirectory>\\frames.txt", "shine", "600",
                                    "loop", "nothing", "button button lit", "statedone"});
    app.Write(fixture::kFrames, {"button", "<CurrentDirectory>\\regions.txt", "stable", "stable", "0", "0", "100",
                                 "80", "0", "lit", "nothing", "stable+5", "-1", "100", "0", "100", "80", "0"});
    app.Write(fixture::kRegions, {"nothing", "door", "0", "0", "50", "40"});
    app.Write(fixture::kSounds, {"hello", "<CurrentDirectory>\\hello.wav", "nothing", "nothing"});
    app.Write(fixture::kScriptList, {"click", "<CurrentDirectory>\\click.txt", "nothing"});
    app.Write(fixture::kScript, {"begin", "if action = *mouseclick", "runstate default", "endif", "end"});
    // The one child is placed at xpos_5 ypos_5, and its own header names no data or children
    // files, so the object tree stops at two levels.
    app.Write(fixture::kChildren, {"<CurrentDirectory>\\child\\child.txt xpos_5 ypos_5"});
    app.Write("Info/obj/child/child.txt", {"button", "child", "4", "0", "20", "20", "nothing", "nothing", "visible_on"});
}

void LoadFixtureObject(TempAppFolder& app) {
    // The header is given as a backslash content path and resolved by FullName, the same way the
    // game names it, not by the forward-slash path it was written under.
    auto obj = CreateGameObject(app.runtime, app.files->FullName(fixture::kHeader), nullptr, 0);
    if (!obj) return;
    obj->TurnOn();
    obj->TurnOff();
    obj->Release(true);
}

// Writes the raw bytes with no line splitting, so the reader sees exactly what the fuzzer
// produced.
void WriteInput(TempAppFolder& app, const std::string& relative, const std::string& bytes) {
    app.WriteRaw(relative, bytes);
}
