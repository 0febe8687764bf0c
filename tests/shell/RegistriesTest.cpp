/*
 * Tests the global registries of objects, sound states, script states and pictures, each loaded
 * from a list file in Info. Names are found without regard to case. A missing name gives a null
 * result with no report. ReleaseGlobalRegistries releases the objects for good and removes the
 * registries.
 */
#include <gtest/gtest.h>

#include "objects/ObjectContent.h"
#include "objects/SoundState.h"
#include "shell/Registries.h"

namespace {

// Before any load there are no registries, and lookups give false without complaint. Loading calls
// the tick callback once per listed object and makes the logic layer each object's parent. Once
// runtime.releasing is set, GlobalObjectExists says false even for a loaded object.
TEST(Registries, LookupsIgnoreCaseAndMissBySayingNothing) {
    TempAppFolder app;
    EXPECT_FALSE(FindGlobalObject(app.runtime, "x"));
    EXPECT_FALSE(GlobalObjectExists(app.runtime, "x"));  // no registries at all
    SimpleObject("HandCursor", 10, 10).Write(app);
    ObjectContent tool = SimpleObject("wrenchtool", 10, 10);
    tool.type = "Tool";
    tool.Write(app);
    app.Write("Info/globalgameobjects.txt", {"\\Info\\T\\HandCursor\\header.txt", "\\Info\\T\\wrenchtool\\header.txt"});
    RecordingLogicLayer top;
    app.runtime.logicLayer = &top;
    int ticks = 0;
    LoadGlobalObjects(app.runtime, [&] { ++ticks; });
    EXPECT_EQ(ticks, 2);
    auto cursor = FindGlobalObject(app.runtime, "handcursor");
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->Parent(), &top);
    EXPECT_TRUE(GlobalObjectExists(app.runtime, "HANDCURSOR"));
    // The tool type is read without regard to case ("Tool"), and the tool "wrenchtool" is listed
    // as "wrench".
    EXPECT_EQ(ListToolNames(app.runtime), (std::vector<std::string>{"wrench"}));
    app.runtime.releasing = true;
    EXPECT_FALSE(GlobalObjectExists(app.runtime, "handcursor"));
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST(Registries, ADuplicateNameIsRefusedAndReported) {
    TempAppFolder app;
    SimpleObject("a", 10, 10).Write(app);
    app.Write("Info/globalHotspotobjects.txt", {"\\Info\\T\\a\\header.txt", "\\Info\\T\\A\\header.txt"});
    LoadGlobalHotspotObjects(app.runtime);
    EXPECT_EQ(app.runtime.registries->globalObjects.Size(), 1u);
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 2);
}

// Each sound takes four lines. "LOOP" loops, since case is ignored, but "loop " with a trailing
// space does not. The .wav name resolves to the .wma file that exists; pop has no file, so it is
// not available.
TEST(Registries, SoundStatesLoopOnlyOnTheExactWord) {
    TempAppFolder app;
    app.WriteRaw("Info/GlobalReferences/sounds/click.wma", "x");
    app.Write("Info/globalsoundstates.txt", {"click", "<GlobalDirectory>\\sounds\\click.wav", "LOOP", "-", "pop",
                                             "\\Info\\sfx\\pop.wav", "loop ", "-"});
    int ticks = 0;
    LoadGlobalSoundStates(app.runtime, [&] { ++ticks; });
    EXPECT_EQ(ticks, 2);
    auto click = FindGlobalSoundState(app.runtime, "CLICK");
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->DoWeLoop());
    EXPECT_EQ(click->Sound(), app.App() + "\\Info\\GlobalReferences\\sounds\\click.wma");
    EXPECT_TRUE(click->Available());
    auto pop = FindGlobalSoundState(app.runtime, "pop");
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->DoWeLoop());
    EXPECT_FALSE(pop->Available());  // no file
}

TEST(Registries, GlobalScriptsTakeSubscriptLinesOneLevelDeep) {
    TempAppFolder app;
    app.Write("Info/GlobalReferences/scripts/main.txt", {"begin", "Subscript <GlobalDirectory>\\scripts\\common.txt", "end"});
    app.Write("Info/GlobalReferences/scripts/common.txt", {"change open", "subscript \\Info\\deeper.txt"});
    app.Write("Info/globalscriptstates.txt", {"main", "<GlobalDirectory>\\scripts\\main.txt", "-"});
    LoadGlobalScriptStates(app.runtime);
    auto script = FindGlobalScriptState(app.runtime, "MAIN");
    ASSERT_TRUE(script);
    std::vector<std::string> lines;
    script->PrintScript(lines);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "change open"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "subscript \\Info\\deeper.txt"), lines.end());
    EXPECT_TRUE(app.boxes.Shown().empty());
}

// <GlobalDirectory> becomes \Info\GlobalReferences in the stored path; with no display no picture
// is made, and the pointer stays null.
TEST(Registries, PicturesAreRecordedEvenWithoutADisplay) {
    TempAppFolder app;
    app.Write("Info/globalpictures.txt", {"sky", "<GlobalDirectory>\\sky.bmp", "-"});
    LoadGlobalPictures(app.runtime);
    auto sky = FindGlobalPicture(app.runtime, "Sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->m_strObjectPicture, "\\Info\\GlobalReferences\\sky.bmp");
    EXPECT_FALSE(sky->m_ptrPictureDD);
}

// Release(false) keeps a global object loaded. ReleaseGlobalRegistries releases it fully, removes
// the registries and leaves runtime.releasing false again.
TEST(Registries, ReleasingTheRegistriesReleasesGlobalObjectsForGood) {
    TempAppFolder app;
    SimpleObject("doctor", 10, 10).Write(app);
    app.Write("Info/globalgameobjects.txt", {"\\Info\\T\\doctor\\header.txt"});
    LoadGlobalObjects(app.runtime);
    auto doctor = FindGlobalObject(app.runtime, "doctor");
    doctor->Release(false);
    EXPECT_EQ(doctor->CurrentState(), "default");
    ReleaseGlobalRegistries(app.runtime);
    EXPECT_EQ(doctor->CurrentState(), "");
    EXPECT_FALSE(app.runtime.registries);
    EXPECT_FALSE(app.runtime.releasing);
}

}  // namespace
