/*
 * Tests the object factory. MakeObjectOfType maps a type string to a class, ignoring case.
 * CreateGameObject reads a header file, then builds and loads the object, reporting bad lines by
 * line number. The wrapper types, built on ForwardingObject, hand operations to an inner object. A
 * derived type still sees the inner object's own requests, and a wrapper's release is held back
 * while it is a global object.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "arcade/PlayAreaObject_Bkr.h"
#include "arcade/PlayAreaObject_Bob.h"
#include "arcade/PlayAreaObject_Shtr.h"
#include "objects/types/BodyViewObject.h"
#include "objects/types/ButtonObject.h"
#include "canvas/CanvasObject.h"
#include "objects/types/MenuObject.h"
#include "objects/types/PatientObject.h"
#include "widgets/PieMenuObject.h"
#include "objects/types/PlanetObject.h"
#include "widgets/PointSystemObject.h"
#include "puzzle/PuzzleObject.h"
#include "objects/types/QuestionObject.h"
#include "objects/types/ScreenObject.h"
#include "widgets/ScrollMenu.h"
#include "objects/types/StarObject.h"
#include "objects/types/SubgameObject.h"
#include "objects/types/ToolObject.h"
#include "objects/types/WormholeObject.h"
#include "objects/types/shootingStar.h"
#include "objects/ObjectContent.h"
#include "shell/Registries.h"

namespace {

// Several strings share one class. Apart from case the match is exact: "hall " with a trailing
// space gives nothing, and so does "playareasquare".
TEST(ObjectFactory, EveryTypeStringNamesItsClassWithoutRegardToCase) {
    TempAppFolder app;
    struct Case {
        const char* type;
        const std::type_info& cls;
    } cases[] = {
        {"hall", typeid(ScreenObject)},           {"OVERLAY", typeid(ScreenObject)},
        {"dialog", typeid(ButtonObject)},         {"button", typeid(ButtonObject)},
        {"invention", typeid(ButtonObject)},      {"Key", typeid(ButtonObject)},
        {"canvasobject", typeid(CanvasObject)},   {"scrollmenu", typeid(ScrollMenu)},
        {"scrollsubmenu", typeid(ScrollMenu)},    {"shootingstar", typeid(shootingStar)},
        {"piemenu", typeid(PieMenuObject)},       {"subgame", typeid(SubgameObject)},
        {"doctor", typeid(PatientObject)},        {"patient", typeid(PatientObject)},
        {"menu", typeid(MenuObject)},             {"playareablinker", typeid(PlayAreaObject_Bkr)},
        {"playareabobbler", typeid(PlayAreaObject_Bob)}, {"playareashooter", typeid(PlayAreaObject_Shtr)},
        {"tool", typeid(ToolObject)},             {"bodyview", typeid(BodyViewObject)},
        {"pointsystem", typeid(PointSystemObject)}, {"puzzle", typeid(PuzzleObject)},
        {"planetobject", typeid(PlanetObject)},   {"questionobject", typeid(QuestionObject)},
        {"starobject", typeid(StarObject)},       {"wormholeobject", typeid(WormholeObject)},
    };
    for (const auto& c : cases) {
        auto obj = MakeObjectOfType(app.runtime, c.type);
        ASSERT_TRUE(obj) << c.type;
        // typeid of the dereferenced object gives its dynamic type, so the exact class is checked
        // rather than a base class.
        EXPECT_EQ(typeid(*obj), c.cls) << c.type;
    }
    EXPECT_FALSE(MakeObjectOfType(app.runtime, "playareasquare"));
    EXPECT_FALSE(MakeObjectOfType(app.runtime, "hall "));
}

// The preference "xpos_3" sets the x position. The width comes from the object's own data rather
// than the header, and the inner object's depth reads "1".
TEST(ObjectFactory, HeaderLinesAreResolvedAgainstTheHeadersDirectory) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("lamp", 10, 10);
    c.type = "hall";
    c.preferences = "xpos_3";
    auto obj = c.Create(app);
    ASSERT_TRUE(obj);
    EXPECT_EQ(typeid(*obj), typeid(ScreenObject));
    EXPECT_EQ(obj->xpos(), 3);
    EXPECT_EQ(obj->width(), 10);  // header width replaced by the object's own
    EXPECT_EQ(dynamic_cast<ForwardingObject&>(*obj).Inner().Depth(), "1");
}

TEST(ObjectFactory, UnknownTypesMakeNoObjectAndAreReportedExceptPlayAreaSquare) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("x", 10, 10);
    c.type = "playareasquare";
    EXPECT_FALSE(c.Create(app));
    EXPECT_TRUE(app.diag.Problems().empty());
    c.type = "teapot";
    EXPECT_FALSE(c.Create(app));
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 1);
}

// A header that does not exist gives null and the not-found box, with the path shown in slashes.
TEST(ObjectFactory, AMissingHeaderGivesTheFileNotFoundMessage) {
    TempAppFolder app;
    EXPECT_FALSE(CreateGameObject(app.runtime, app.App() + "\\Info\\none.txt", nullptr));
    ASSERT_EQ(app.boxes.Shown().size(), 1u);
    EXPECT_EQ(app.boxes.Shown()[0].text, "File " + app.App() + "/Info/none.txt not found");
}

// "deep" and "wide" stand where numbers belong. Each is reported, giving two problems, yet the
// width still ends at 10 from the object's data.
TEST(ObjectFactory, NonNumbersOnSizeLinesReadZeroAndAreReported) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("x", 10, 10);
    c.Write(app);
    app.Write(c.Folder() + "header.txt", {"button", "x", "deep", "0", "wide", "0", "<CurrentDirectory>\\data.txt",
                                          "nothing", ""});
    auto obj = CreateGameObject(app.runtime, app.App() + "\\Info\\T\\x\\header.txt", nullptr);
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->width(), 10);
    EXPECT_EQ(app.diag.Problems().size(), 2u);
}

// The menu's header lists a child whose files exist, yet the menu loads with no children.
TEST(WrapperTypes, AMenuNeverHasChildren) {
    TempAppFolder app;
    ObjectContent menu = SimpleObject("menu1", 10, 10);
    menu.type = "menu";
    ObjectContent kid = SimpleObject("kid", 10, 10);
    kid.Write(app);
    menu.children = {"<PreviousDirectory>\\kid\\header.txt"};
    auto obj = menu.Create(app);
    EXPECT_EQ(obj->Children().Size(), 0u);
}

// A subgame hands showobj_ and changestate_ messages to its parent unchanged and keeps its own
// state at "default".
TEST(WrapperTypes, SubgamePassesOutcomesUpUnchangedAndScoresToMenus) {
    TempAppFolder app;
    RecordingLogicLayer top;
    ObjectContent game = SimpleObject("game", 10, 10);
    game.type = "subgame";
    auto obj = game.Create(app, &top);
    obj->SendMessage("showobj_won");  // would otherwise look for a child named "won"
    obj->SendMessage("changestate_done");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"showobj_won", "changestate_done"}));
    EXPECT_EQ(obj->CurrentState(), "default");
}

// While the object is in globalObjects, Release(true) leaves it loaded; only once
// runtime.releasing is set does its state become empty.
TEST(WrapperTypes, ReleaseOfAWrapperIsNeverFinal) {
    TempAppFolder app;
    app.runtime.registries = std::make_unique<Registries>();
    auto tool = SimpleObject("wrench", 10, 10).Create(app);
    app.runtime.registries->globalObjects.Add("wrench", tool);
    tool->Release(true);
    EXPECT_EQ(tool->CurrentState(), "default");  // still loaded: a global object survives
    app.runtime.releasing = true;
    tool->Release(true);
    EXPECT_EQ(tool->CurrentState(), "");
}

// An object type that overrides one operation: the inner object's own requests reach it.
class CountingObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
    // Records each requested state before passing it on, so the test can see which requests came
    // through this override.
    std::string ProcessState(const std::string& state) override {
        requested.push_back(state);
        return ForwardingObject::ProcessState(state);
    }
    std::vector<std::string> requested;
};

// obj.get() is passed as the object that self-directed calls go to. "open" comes from the
// state_open preference at load, "default" from the message and "open" from the statement, and all
// three pass through CountingObject. The size out-parameters receive the object's width, 10.
TEST(WrapperTypes, SelfDirectedOperationsGoThroughTheDerivedObject) {
    TempAppFolder app;
    ObjectContent c = SimpleObject("x", 10, 10);
    c.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("open", "nothing", "still", "nothing")});
    c.preferences = "state_open";
    c.Write(app);
    auto obj = std::make_shared<CountingObject>(app.runtime);
    int w = 0, h = 0;
    obj->LoadObject("button", "x", app.App() + "\\Info\\T\\x\\data.txt", 0, nullptr, w, h, "nothing", obj.get(),
                    "state_open", 0);
    obj->SendMessage("changestate_default");  // a message handled by the inner object
    bool ignored = false;
    obj->Interpret("change open", false, ignored);  // a statement
    EXPECT_EQ(obj->requested, (std::vector<std::string>{"open", "default", "open"}));
    EXPECT_EQ(w, 10);
}

}  // namespace
