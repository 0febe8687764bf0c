/*
 * Drives HandleMessage on a screen object built from written files: a room holding two buttons and
 * a tool. It checks which verbs act on children by name or type, which are passed up to the
 * RecordingLogicLayer and which are dropped. Scripts send their messages through the same logic
 * layer, so top.messages records both passed-up verbs and script output. Further tests cover state
 * verbs, verification mode, the global registry and the doctor. The drawing verbs are checked
 * through FakeRenderer and a FakeCanvas placed in app.runtime.
 */
#include <gtest/gtest.h>

#include "objects/CanvasTarget.h"
#include "objects/FakeRenderer.h"
#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"
#include "shell/Registries.h"

namespace {

// Screen objects wrap a GenericObject in a ForwardingObject. For any other object, the reference
// dynamic_cast throws std::bad_cast.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

// A room holding two buttons ("door", "hatch") and a tool ("wrench"), each with the states
// default, open and better1, and a script "report" that tells the logic layer its action.
class Messages : public ::testing::Test {
protected:
    ObjectContent Child(const std::string& name, const std::string& type) {
        ObjectContent c = SimpleObject(name, 20, 20, "report");
        c.type = type;
        c.states = Join({StateLines("default", "nothing", "still", "report"), StateLines("open", "nothing", "still", "report"),
                         StateLines("better1", "nothing", "still", "nothing")});
        // Each script is given as a name, a path and a "-". The report script tells the logic
        // layer the object's name and current action. The remover script removes the hatch.
        c.scripts = {"report", "<PreviousDirectory>\\report.txt", "-", "remover", "<PreviousDirectory>\\remover.txt", "-"};
        return c;
    }
    void SetUp() override {
        app.Write("Info/T/report.txt", {"begin", "mtp toscreen_<objectname>_<curractionstate>", "end"});
        app.Write("Info/T/remover.txt", {"begin", "mtp removeobj_hatch", "end"});
        Child("door", "button").Write(app);
        Child("hatch", "button").Write(app);
        Child("wrench", "tool").Write(app);
        // A plain container: screens pass every message naming a tool up before the generic table.
        ObjectContent room = Child("room", "bodyview");
        room.children = {"<PreviousDirectory>\\door\\header.txt", "<PreviousDirectory>\\hatch\\header.txt",
                         "<PreviousDirectory>\\wrench\\header.txt"};
        app.runtime.registries = std::make_unique<Registries>();
        screen = room.Create(app, &top);
        // The screen is on before any message arrives, which later makes an added global object
        // turn on too.
        screen->TurnOn();
    }
    // Dereferences the search result directly, so the named child must exist.
    GameObjectPtr Child(const std::string& name) { return *screen->Children().Find(name); }
    bool Send(const std::string& message, bool verify = false) {
        // Valid starts true, so an answer HandleMessage never changes counts as valid.
        bool valid = true;
        screen->HandleMessage(message, nullptr, verify, valid);
        return valid;
    }
    TempAppFolder app;
    RecordingLogicLayer top;
    GameObjectPtr screen;
};

TEST_F(Messages, NameAndTypeAddressedVerbs) {
    Child("door")->SetVisible(false);
    Send("showobj_door");
    EXPECT_TRUE(Child("door")->Visible());
    EXPECT_TRUE(top.messages.empty());
    Send("showobjects_nobody");  // "showobj" anywhere in the verb; no such child: up
    EXPECT_EQ(top.messages, (std::vector<std::string>{"showobjects_nobody"}));

    Send("hidetype_button");  // hides and always travels up
    EXPECT_FALSE(Child("door")->Visible());
    EXPECT_FALSE(Child("hatch")->Visible());
    EXPECT_TRUE(Child("wrench")->Visible());
    EXPECT_EQ(top.messages.back(), "hidetype_button");

    top.messages.clear();
    Send("showtype_button");  // shows and never travels up
    EXPECT_TRUE(Child("door")->Visible());
    EXPECT_TRUE(top.messages.empty());

    // turnofftype both hides and turns off. All three verbs here travel up, as the final list
    // shows.
    Send("turnofftype_tool");
    EXPECT_FALSE(Child("wrench")->Visible());
    EXPECT_FALSE(Child("wrench")->ObjectOn());
    Send("turnontype_tool");
    EXPECT_TRUE(Child("wrench")->ObjectOn());
    Send("hideobj_door");
    EXPECT_FALSE(Child("door")->Visible());
    EXPECT_EQ(top.messages, (std::vector<std::string>{"turnofftype_tool", "turnontype_tool", "hideobj_door"}));
}

TEST_F(Messages, ForwardingVerbsAndTheirFieldRules) {
    Send("toobj__hatch___changestate_open");  // empty fields count for nothing
    EXPECT_EQ(Child("hatch")->CurrentState(), "open");
    // totype reaches only children of that type, so the tool keeps its state.
    Send("totype_button_processstate_open");
    EXPECT_EQ(Child("door")->CurrentState(), "open");
    EXPECT_EQ(Child("wrench")->CurrentState(), "default");
    Send("toobj_nobody_changestate_open");  // dropped, never passed up
    EXPECT_TRUE(top.messages.empty());
    Send("totype_lamp_changestate_open");  // no child of that type: up
    EXPECT_EQ(top.messages, (std::vector<std::string>{"totype_lamp_changestate_open"}));
}

TEST_F(Messages, ADoctorMessageReachesTheGlobalDoctorFromAnywhere) {
    // The doctor is not a child of the room; it is found only through the global registry.
    ObjectContent doctor = Child("doctor", "doctor");
    doctor.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("wave", "nothing", "still", "nothing")});
    auto d = doctor.Create(app, &top);
    app.runtime.registries->globalObjects.Add("doctor", d);
    Send("toobj_doctor_changestate_wave");
    EXPECT_EQ(d->CurrentState(), "wave");
}

TEST_F(Messages, TheTableOrderDecidesBetweenWordsInOneVerb) {
    Child("door")->SetVisible(false);
    Send("runscriptshowobj_door");  // "showobj" is tested before "runscript"
    EXPECT_TRUE(Child("door")->Visible());
    Send("removeobjcs_door");  // "cs" is tested before "removeobj": it goes up, nothing is removed
    EXPECT_EQ(screen->Children().Size(), 3u);
    EXPECT_EQ(top.messages, (std::vector<std::string>{"removeobjcs_door"}));
    Send("removeobj_door");
    EXPECT_EQ(screen->Children().Size(), 2u);
    // The remaining button keeps its parent after another child is removed.
    EXPECT_FALSE(Child("hatch")->Parent() == nullptr);
    Send("toscreen_x");
    Send("cs_hallway");
    Send("somethingelse_entirely");
    Send("specialeffect_flowerfireworks5");  // the surface back end shows no effects; not passed on
    EXPECT_EQ(top.messages, (std::vector<std::string>{"removeobjcs_door", "toscreen_x", "cs_hallway",
                                                      "somethingelse_entirely"}));
}

TEST_F(Messages, StateVerbs) {
    Send("changestate_open");
    EXPECT_EQ(screen->CurrentState(), "open");
    Send("processstate_default");
    EXPECT_EQ(screen->CurrentState(), "default");
    Send("incrementstate");
    EXPECT_EQ(screen->CurrentState(), "better1");
    Send("runstate_open");
    // runstate records the current state as a return state, not its argument.
    EXPECT_EQ(InnerOf(screen).ReturnStates(), (std::vector<std::string>{"better1"}));
}

TEST_F(Messages, UserActionRunsTheScriptWithTheActionOrNotActionWhenHidden) {
    Send("useraction_gamewon");
    EXPECT_EQ(top.messages.front(), "toscreen_room_gamewon");
    top.messages.clear();
    // A hidden object gets its action prefixed with "not", as in notgamewon.
    screen->SetVisible(false);
    Send("useraction_gamewon");
    EXPECT_EQ(top.messages.front(), "toscreen_room_notgamewon");
}

TEST_F(Messages, RunScriptRunsANamedScriptWithTheActionNothing) {
    Send("runscript_report");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"toscreen_room_"}));  // the last action is still empty
    // A script named nothing runs nothing, so no message is added.
    Send("runscript_nothing");
    EXPECT_EQ(top.messages.size(), 1u);
}

TEST_F(Messages, RunDoctorStateNamesTheStateAndTheObject) {
    auto patient = Child("patient", "patient").Create(app, &top);
    patient->ProcessState("better1");
    // The message carries the patient's state followed by its name, here better1 then patient.
    patient->SendMessage("rundoctorstate");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"toobj_doctor_runstate_better1patient"}));
}

TEST_F(Messages, ACallerRemovedByAnEarlierReceiverGetsNothing) {
    // Both buttons run "remover" in turn; the door removes the hatch before its turn comes.
    Send("totype_button_runscript_remover");
    EXPECT_EQ(screen->Children().Size(), 2u);
    EXPECT_FALSE(screen->Children().Contains("hatch"));
}

TEST_F(Messages, VerificationAnswersWithoutChangingAnything) {
    // Verify mode answers from the state list without changing the state.
    EXPECT_TRUE(Send("changestate_open", true));
    EXPECT_EQ(screen->CurrentState(), "default");
    EXPECT_FALSE(Send("changestate_nosuch", true));
    EXPECT_FALSE(Send("showobj_nobody", true));  // and up, where the logic layer answers too
    top.validAnswer = false;
    // For a verb that travels up, the logic layer's answer counts, and the hide still does not
    // happen.
    EXPECT_FALSE(Send("hidetype_button", true));
    EXPECT_TRUE(Child("door")->Visible());
    top.validAnswer.reset();
    EXPECT_FALSE(Send("addglobalobj_nobody", true));
    EXPECT_TRUE(Send("runscript_report", true));
    EXPECT_FALSE(Send("runscript_nosuch", true));
    EXPECT_TRUE(Send("useraction_x", true));
    // useraction with no argument is invalid.
    EXPECT_FALSE(Send("useraction", true));
    // Some verbs act as in normal mode even while verifying.
    Send("incrementstate", true);
    EXPECT_EQ(screen->CurrentState(), "better1");
    // removeobj still removes while verifying, and answers valid.
    EXPECT_TRUE(Send("removeobj_door", true));
    EXPECT_FALSE(screen->Children().Contains("door"));
}

TEST_F(Messages, GetCoordsFillAndTint) {
    screen->Setxpos(4);
    // getcoords copies the object's x position and width into the runtime's invention rectangle.
    Send("getcoords");
    EXPECT_EQ(app.runtime.inventionRect.x, 4);
    EXPECT_EQ(app.runtime.inventionRect.width, 20);

    FakeRenderer renderer;
    renderer.Add("pic.bmp", 40, 40);
    app.runtime.renderer = &renderer;
    auto painted = Child("door", "button").Create(app, &top);
    // fillcolor packs its three decimal fields as 0xRRGGBB, here 0xFF0000, and fills across the
    // object's width of 20.
    painted->SendMessage("fillcolor_255_0_0");
    ASSERT_EQ(renderer.fills.size(), 1u);
    EXPECT_EQ(renderer.fills[0].colour, 0xFF0000u);
    EXPECT_EQ(renderer.fills[0].width, 20);
    painted->SendMessage("changebitmapcolor_1_2_3");
    ASSERT_EQ(renderer.tints.size(), 1u);
    EXPECT_EQ(renderer.tints[0].colour, (RGB{1, 2, 3}));
    painted->SendMessage("fillcolor_255_0");  // reported, nothing filled
    EXPECT_EQ(renderer.fills.size(), 1u);
    // The short message is reported as exactly one problem.
    EXPECT_EQ(app.diag.Problems().size(), 1u);
}

class FakeCanvas : public ForwardingObject, public CanvasTarget {
public:
    using ForwardingObject::ForwardingObject;
    // Keeps only the last copy; at holds the position with a zero size.
    void CopyToCanvas(Picture& picture, Rect source, int x, int y) override {
        copied = &picture;
        from = source;
        at = {x, y, 0, 0};
    }
    Picture* copied = nullptr;
    Rect from, at;
};

TEST_F(Messages, CopyToCanvasCentresTheLastCurrentFrameOnTheGlobalCanvas) {
    auto canvas = std::make_shared<FakeCanvas>(app.runtime);
    app.runtime.globalCanvas = canvas;
    FakeRenderer renderer;
    renderer.Add("pic.bmp", 40, 40);
    app.runtime.renderer = &renderer;
    ObjectContent c = Child("lamp", "button");
    // The frame's source rectangle starts at x 3 and is 21 wide, as the checks below read back.
    c.frames = FrameLines("f1", "nothing", "stable", "stable", 3, 4, 21, 20);
    auto lamp = c.Create(app, &top);
    lamp->TurnOn();
    lamp->SendMessage("copytocanvas_default");
    ASSERT_TRUE(canvas->copied);
    EXPECT_EQ(canvas->from.x, 3);
    EXPECT_EQ(canvas->from.w, 21);
    EXPECT_EQ(canvas->at.x, 246);  // (512 - 21) / 2 = 245.5, to even
    EXPECT_EQ(canvas->at.y, 246);
}

TEST_F(Messages, AddGlobalObjectAddsTheSharedObject) {
    auto star = Child("star", "button").Create(app, &top);
    app.runtime.registries->globalObjects.Add("star", star);
    // The name is matched regardless of case, so Star finds the object registered as star.
    Send("addglobalobj_Star");
    ASSERT_TRUE(screen->Children().Contains("star"));
    // The child is the registered object itself, by pointer.
    EXPECT_EQ(*screen->Children().Find("star"), star);
    EXPECT_TRUE(star->ObjectOn());  // added to a screen that is on
}

}  // namespace
