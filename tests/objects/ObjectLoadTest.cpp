/*
 * Tests creating an object from its header through CreateGameObject. It covers where the object's
 * size comes from, the state and flags it loads with, and how directory and name tokens in paths
 * resolve. It also covers how preferences lines and children-file lines set state, position,
 * visibility and depth, how global objects join a tree, and how missing files and parts are
 * reported without stopping the load. Each test builds content in a temporary app folder and
 * checks the created object along with the problems and message boxes the folder recorded.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"
#include "shell/Registries.h"

namespace {

// Throws std::bad_cast if the object is not a ForwardingObject.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

TEST(ObjectLoad, SizeComesFromTheFirstFrameSetOrTheFrameOr800By600) {
    TempAppFolder app;
    ObjectContent withSet = SimpleObject("a", 40, 30);
    withSet.frames = Join({FrameLines("f1", "nothing", "stable/640", "stable\\0", 0, 0, 40, 30),
                           FrameLines("f2", "nothing", "0", "0", 0, 0, 5, 5)});
    auto a = withSet.Create(app);
    EXPECT_EQ(a->width(), 640);  // a frame-set size that is not 0 x 0 wins, even with one side 0
    EXPECT_EQ(a->height(), 0);

    auto b = SimpleObject("b", 40, 30).Create(app);
    EXPECT_EQ(b->width(), 40);
    EXPECT_EQ(b->height(), 30);
    // Without a set size the first frame's 40 x 30 is used, and OriginalWidth matches it.
    EXPECT_EQ(InnerOf(b).OriginalWidth(), 40);

    ObjectContent none = SimpleObject("c", 40, 30);
    // With no animation file there are no frames, so the size falls back to 800 x 600 and no
    // picture is named. The default state's animation is "nothing", so the state names no missing
    // part.
    none.animationFile = false;
    none.states = StateLines("default", "nothing", "nothing", "nothing");
    auto c = none.Create(app);
    EXPECT_EQ(c->width(), 800);
    EXPECT_EQ(c->height(), 600);
    EXPECT_EQ(c->PictureName(), "");
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST(ObjectLoad, LoadsOffVisibleInTheDefaultStateAtTheOrigin) {
    TempAppFolder app;
    RecordingLogicLayer top;
    auto obj = SimpleObject("door", 10, 10).Create(app, &top);
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->ObjectName(), "door");
    EXPECT_EQ(obj->ObjectType(), "button");
    EXPECT_EQ(obj->CurrentState(), "default");
    EXPECT_FALSE(obj->ObjectOn());
    EXPECT_TRUE(obj->Visible());
    EXPECT_EQ(obj->Parent(), &top);
    // <CurrentDirectory> in the picture line resolves to the object's folder, \Info\T\door\.
    EXPECT_EQ(obj->PictureName(), "\\Info\\T\\door\\pic.bmp");
    EXPECT_EQ(InnerOf(obj).ObjectDirectory(), "\\Info\\T\\door\\");
    EXPECT_EQ(obj->TimerID(), 0u);
}

TEST(ObjectLoad, DirectoryAndNameTokens) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("wrenchtool", 10, 10);
    auto obj = c.Create(app);
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<CurrentDirectory>\\<ObjectName>.txt", "\\Info\\T\\wrenchtool\\wrenchtool.txt"},
        {"<PreviousDirectory>\\common.txt", "\\Info\\T\\common.txt"},
        {"<GlobalDirectory>\\<ObjectType>.txt", "\\Info\\GlobalReferences\\button.txt"},
        {"<currentdirectory>\\<RootObjectName>\\x.txt", "\\Info\\T\\wrenchtool\\wrench\\x.txt"},
        {"\\plain\\path.txt", "\\plain\\path.txt"},
    };
    // <PreviousDirectory> is the parent of the object's folder and <GlobalDirectory> is
    // \Info\GlobalReferences. Tokens match in any case, and a path without tokens comes back
    // unchanged.
    for (const auto& k : cases) EXPECT_EQ(obj->LoadCurrentDirectory(k.in), k.out) << k.in;
    // For the object named "wrenchtool" the root object name is "wrench", which is what
    // <RootObjectName> inserted above.
    EXPECT_EQ(InnerOf(obj).RootObjectName(), "wrench");
}

TEST(ObjectLoad, PreferencesLineTokens) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("door", 10, 10);
    c.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("big", "nothing", "still", "nothing"),
                     StateLines("wave", "nothing", "still", "nothing")});
    // "state_big_door" still selects "big", xpos accepts a negative number, and "bogus_1" changes
    // nothing.
    c.preferences = "state_big_door xpos_-20 ypos_7 visible_off bogus_1";
    auto obj = c.Create(app);
    EXPECT_EQ(obj->CurrentState(), "big");
    EXPECT_EQ(obj->xpos(), -20);
    EXPECT_EQ(obj->ypos(), 7);
    EXPECT_FALSE(obj->Visible());

    c.name = "door2";
    // A runstate after a state makes "wave" current and pushes "big" onto the return states.
    c.preferences = "state_big runstate_wave visible_maybe";
    auto obj2 = c.Create(app);
    EXPECT_EQ(obj2->CurrentState(), "wave");
    EXPECT_EQ(InnerOf(obj2).ReturnStates(), (std::vector<std::string>{"big"}));
    EXPECT_TRUE(obj2->Visible());  // an unknown value still counts as a "visible" token: unchanged
}

TEST(ObjectLoad, ChildrenFileLinesOverrideTheChildsOwnPreferences) {
    TempAppFolder app;
    ObjectContent child = SimpleObject("hatch", 10, 10);
    child.states = Join({StateLines("default", "nothing", "still", "nothing"),
                         StateLines("closed", "nothing", "still", "nothing")});
    child.preferences = "state_closed visible_off";
    child.Write(app);
    ObjectContent room = SimpleObject("room", 800, 600);
    // Lines are trimmed before the header path and the tokens are read.
    room.children = {"  <PreviousDirectory>\\hatch\\header.txt xpos_120 ypos_40  ",
                     "<PreviousDirectory>\\hatch\\header.txt state_closed"};
    auto obj = room.Create(app);
    ASSERT_EQ(obj->Children().Size(), 1u);  // the second child of the same name is not added
    auto hatch = obj->Children().At(0);
    EXPECT_EQ(hatch->CurrentState(), "default");  // no "state" token on the line
    EXPECT_TRUE(hatch->Visible());                 // no "visible" token on the line
    EXPECT_EQ(hatch->xpos(), 120);
    EXPECT_EQ(hatch->ypos(), 40);
    // The child's parent is the room object itself.
    EXPECT_EQ(hatch->Parent(), obj.get());
}

// An object that names itself among its children, directly or through a child, would be loaded
// inside itself until the stack ran out. The line that closes the circle is reported and left
// out; the rest of the tree loads.
TEST(ObjectLoad, AnObjectNamingItselfAmongItsChildrenIsNotLoadedInsideItself) {
    struct Case {
        const char* what;
        std::vector<std::string> roomChildren;
        std::vector<std::string> hatchChildren;
        size_t hatchChildCount;
    };
    // In "itself", the room names its own header through <CurrentDirectory> in a different case.
    // In "through a child", hatch's children file closes the circle, so hatch keeps no child. The
    // third case loads lid under hatch and reports nothing.
    const Case cases[] = {
        {"itself", {"<CurrentDirectory>\\HEADER.txt", "<PreviousDirectory>\\hatch\\header.txt"}, {}, 0},
        {"through a child", {"<PreviousDirectory>\\hatch\\header.txt"}, {"<PreviousDirectory>\\room\\header.txt"}, 0},
        {"a sibling twice is no circle", {"<PreviousDirectory>\\hatch\\header.txt"},
         {"<PreviousDirectory>\\lid\\header.txt"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempAppFolder app;
        SimpleObject("lid", 5, 5).Write(app);
        ObjectContent hatch = SimpleObject("hatch", 10, 10);
        hatch.children = c.hatchChildren;
        hatch.Write(app);
        ObjectContent room = SimpleObject("room", 800, 600);
        room.children = c.roomChildren;
        auto obj = room.Create(app);
        ASSERT_TRUE(obj);
        // In every case the room keeps only hatch.
        ASSERT_EQ(obj->Children().Size(), 1u);
        EXPECT_EQ(obj->Children().At(0)->ObjectName(), "hatch");
        EXPECT_EQ(obj->Children().At(0)->Children().Size(), c.hatchChildCount);
        bool reported = false;
        for (const auto& p : app.diag.Problems())
            reported = reported || p.message.find("names itself among its children") != std::string::npos;
        EXPECT_EQ(reported, c.hatchChildCount == 0);
        // The set of objects being loaded is empty again once the load returns, including after a
        // refused line.
        EXPECT_TRUE(app.runtime.objectsBeingLoaded.empty());
    }
}

// A "depth" token on a children-file line is kept for the child, as the object's own preferences
// line keeps it for the object itself.
TEST(ObjectLoad, DepthTokenOnAChildrenFileLineIsKeptForTheChild) {
    TempAppFolder app;
    app.runtime.registries = std::make_unique<Registries>();
    auto doctor = SimpleObject("doctor", 10, 10).Create(app);
    app.runtime.registries->globalObjects.Add("doctor", doctor);
    ObjectContent child = SimpleObject("hatch", 10, 10);
    // "depth_3" in hatch's own preferences loses to "depth_7" on the room's line for it.
    child.preferences = "depth_3";
    child.Write(app);
    ObjectContent room = SimpleObject("room", 800, 600);
    room.preferences = "depth_2";
    room.children = {"<PreviousDirectory>\\hatch\\header.txt depth_7", "GlobalObject_doctor depth_9"};
    auto obj = room.Create(app);
    ASSERT_EQ(obj->Children().Size(), 2u);
    EXPECT_EQ(InnerOf(obj).Depth(), "2");
    EXPECT_EQ(InnerOf(obj->Children().At(0)).Depth(), "7");
    // The line's depth is set on the registry object itself, which the room shares as its child.
    EXPECT_EQ(InnerOf(doctor).Depth(), "9");
}

// Line 5 of a screen's data file: "randomhotspot" and, in the third underscore token, the global
// object the screen gets as an extra child before it loads.
TEST(ObjectLoad, RandomHotspotOnLineFiveOfAScreensDataFile) {
    TempAppFolder app;
    app.runtime.registries = std::make_unique<Registries>();
    auto star = SimpleObject("star", 10, 10).Create(app);
    app.runtime.registries->globalObjects.Add("star", star);
    SimpleObject("hatch", 10, 10).Write(app);

    ObjectContent hall = SimpleObject("hall", 800, 600);
    hall.type = "hall";
    // The third underscore token, "Star", finds the registry's "star" regardless of case.
    hall.dataLine5 = "randomhotspot_1_Star";
    hall.children = {"<PreviousDirectory>\\hatch\\header.txt"};
    auto screen = hall.Create(app);
    ASSERT_EQ(screen->Children().Size(), 2u);
    EXPECT_EQ(screen->Children().At(0), star);  // added before the screen loads its children
    EXPECT_EQ(screen->Children().At(1)->ObjectName(), "hatch");
    EXPECT_EQ(star->Parent(), nullptr);  // its parent is left as it was
    EXPECT_TRUE(app.diag.Problems().empty());

    ObjectContent button = SimpleObject("lamp", 10, 10);  // not a screen: line 5 is not read
    button.dataLine5 = "randomhotspot_1_star";
    EXPECT_EQ(button.Create(app)->Children().Size(), 0u);

    ObjectContent missing = SimpleObject("cellar", 800, 600);
    missing.type = "overlay";
    missing.dataLine5 = "randomhotspot_1_comet";
    EXPECT_EQ(missing.Create(app)->Children().Size(), 0u);
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 5);
    EXPECT_NE(app.diag.Problems()[0].message.find("comet"), std::string::npos);
}

TEST(ObjectLoad, GlobalObjectLinesShareTheRegistryObjectAndSkipMissingOnes) {
    TempAppFolder app;
    app.runtime.registries = std::make_unique<Registries>();
    auto doctor = SimpleObject("doctor", 10, 10).Create(app);
    app.runtime.registries->globalObjects.Add("doctor", doctor);
    ObjectContent room = SimpleObject("room", 800, 600);
    // Global names match regardless of case, and a position on the line is applied to the shared
    // registry object.
    room.children = {"GlobalObject_Doctor xpos_5", "GlobalObject_nobody", "", "GlobalObject"};
    auto obj = room.Create(app);
    ASSERT_EQ(obj->Children().Size(), 1u);
    EXPECT_EQ(obj->Children().At(0), doctor);
    EXPECT_EQ(doctor->xpos(), 5);
    EXPECT_EQ(app.diag.Problems().size(), 3u);  // the missing global, the blank line, the nameless global
}

TEST(ObjectLoad, MissingFilesAreReportedAndTheObjectStillLoads) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("ghost", 10, 10);
    std::string header = c.Write(app);
    // Removing the frames file after writing keeps the animation file pointing at a file that is
    // no longer there.
    std::filesystem::remove(app.Root() / "Info/T/ghost/frames.txt");
    auto obj = CreateGameObject(app.runtime, header, nullptr);
    ASSERT_TRUE(obj);
    // Without frames the size falls back to 800 x 600.
    EXPECT_EQ(obj->width(), 800);
    ASSERT_FALSE(app.boxes.Shown().empty());
    // The missing file is shown in a message box rather than recorded as a problem, and its path
    // under the app folder uses forward slashes.
    EXPECT_EQ(app.boxes.Shown()[0].text, "File " + app.App() + "/Info/T/ghost/frames.txt not found");
}

TEST(ObjectLoad, StatesNamingMissingPartsAreReportedWithTheirLine) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("odd", 10, 10);
    // "open" names a sound, an animation and a script the object does not have, and the
    // animation's set names a frame f9 that the frames file does not define.
    c.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("open", "creak", "opening", "s")});
    c.animations = AnimationLines("still", 100, "nonloop", {"f1 f9"});
    c.Create(app);
    ASSERT_EQ(app.diag.Problems().size(), 4u);
    EXPECT_EQ(app.diag.Problems()[0].line, 7);
    EXPECT_NE(app.diag.Problems()[0].message.find("creak"), std::string::npos);
    EXPECT_NE(app.diag.Problems()[3].message.find("f9"), std::string::npos);
}

}  // namespace
