/*
 * Drives an animated object through a temporary app folder and its virtual timers. Content is
 * built as text records, Create wraps the GenericObject that does the work in a ForwardingObject,
 * and the tests steer it with ProcessState, TurnOn and TurnOff, runstate messages and timer
 * advances. ProcessState while off only records the state. TurnOn starts the current state's
 * animation, and an animation with more than one step gets a timer registered in the runtime's
 * animatedObjects. A runstate pushes a return state that the object goes back to when a
 * non-looping animation ends or when it is turned off. Patient objects add difficulty rules when
 * their owww states end, and content faults land in the diagnostics.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"

namespace {

// Reaches the GenericObject wrapped by a created object; the reference dynamic_cast throws
// std::bad_cast if Create returns anything other than a ForwardingObject, failing the test instead
// of reading the wrong type.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

// An object with a picture of three frames side by side and a few animations.
ObjectContent Animated(const std::string& name = "thing") {
    ObjectContent c;
    c.name = name;
    // Seven states, each naming an animation; better1 and better1-owww exist for the patient owww
    // tests, where better1-owww plays the two-set wave.
    c.states = Join({StateLines("default", "nothing", "still", "nothing"),
                     StateLines("walk", "nothing", "walk", "nothing"),
                     StateLines("wave", "nothing", "wave", "nothing"),
                     StateLines("spin", "nothing", "spin", "nothing"),
                     StateLines("travel", "nothing", "travel", "nothing"),
                     StateLines("better1", "nothing", "still", "nothing"),
                     StateLines("better1-owww", "nothing", "wave", "nothing")});
    // f1 sets an absolute position (100, 50); f2 and g1 keep the position with stable; f3 moves
    // the object 5 pixels right per step with stable+5. The last four numbers are the frame's
    // rectangle in the picture, so f2 starts at texture x 10 and is 12 wide.
    c.frames = Join({FrameLines("f1", "nothing", "100", "50", 0, 0, 10, 10),
                     FrameLines("f2", "nothing", "stable", "stable", 10, 0, 12, 8),
                     FrameLines("f3", "nothing", "stable+5", "stable", 20, 0, 10, 10),
                     FrameLines("g1", "nothing", "stable", "stable", 0, 20, 30, 5)});
    // Records give name, step time in ms, loop or nonloop, and frame sets; wave has a two-frame
    // set and a three-frame set, while spin and travel have a single frame each.
    c.animations = Join({AnimationLines("still", 100, "nonloop", {"f1"}),
                         AnimationLines("walk", 100, "loop", {"f1 f2"}),
                         AnimationLines("wave", 100, "nonloop", {"f1 f2", "g1 f2 f3"}),
                         AnimationLines("spin", 40, "loop", {"f2"}),
                         AnimationLines("travel", 100, "loop", {"f3"})});
    return c;
}

TEST(ObjectStates, TurnOnRunsTheCurrentStatesAnimationOnItsOwnTimer) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->ProcessState("walk");
    EXPECT_EQ(obj->TimerID(), 0u);  // off: the state changes silently
    obj->TurnOn();
    ASSERT_NE(obj->TimerID(), 0u);
    // The timer ID is the key under which the runtime finds the object to animate.
    EXPECT_EQ(app.runtime.animatedObjects.at(obj->TimerID()), obj.get());
    auto& inner = InnerOf(obj);
    ASSERT_EQ(inner.CurrentFrames().size(), 1u);
    EXPECT_EQ(inner.CurrentFrames()[0].Name, "f1");  // the first step runs at once
    // f1's absolute position (100, 50) is applied on that first step.
    EXPECT_EQ(obj->xpos(), 100);
    EXPECT_EQ(obj->ypos(), 50);
    // One 100 ms step of walk moves to f2, whose rectangle (10, 0, 12, 8) sets the width and the
    // texture x.
    app.timers.AdvanceBy(100);
    EXPECT_EQ(inner.CurrentFrames()[0].Name, "f2");
    EXPECT_EQ(obj->width(), 12);
    EXPECT_EQ(obj->CurrentTextureXCoord(), 10);
    // TurnOff kills the timer, removes the object from animatedObjects and clears the animation
    // state, all checked below.
    obj->TurnOff();
    EXPECT_EQ(obj->TimerID(), 0u);
    EXPECT_TRUE(app.runtime.animatedObjects.empty());
    EXPECT_EQ(app.timers.Count(), 0u);
    EXPECT_EQ(inner.CurrentAnimationState(), "");
}

TEST(ObjectStates, AnimationTicksDoNothingWhileTheProgramIsInactive) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->ProcessState("walk");
    obj->TurnOn();
    // While inactive, the three ticks in 300 ms are dropped rather than stored: once active again,
    // a single 100 ms tick moves only from f1 to f2.
    app.runtime.active = false;
    app.timers.AdvanceBy(300);
    EXPECT_EQ(InnerOf(obj).CurrentFrames()[0].Name, "f1");
    app.runtime.active = true;
    app.timers.AdvanceBy(100);
    EXPECT_EQ(InnerOf(obj).CurrentFrames()[0].Name, "f2");
}

TEST(ObjectStates, RunStateReturnsWhenTheNonLoopingAnimationEnds) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->TurnOn();
    // runstate_wave pushes the current state, default, as the return state before switching.
    obj->SendMessage("runstate_wave");
    EXPECT_EQ(obj->CurrentState(), "wave");
    EXPECT_EQ(InnerOf(obj).ReturnStates(), (std::vector<std::string>{"default"}));
    // Frame sets of lengths 2 and 3: the state ends with the third step (two timer ticks after the first).
    app.timers.AdvanceBy(100);
    EXPECT_EQ(obj->CurrentState(), "wave");
    app.timers.AdvanceBy(100);
    // At the third step (200 ms) the object is back in default, the return list is empty, and no
    // timer is left because default's still animation has a single frame.
    EXPECT_EQ(obj->CurrentState(), "default");
    EXPECT_TRUE(InnerOf(obj).ReturnStates().empty());
    EXPECT_EQ(app.timers.Count(), 0u);
}

TEST(ObjectStates, RunStateOfTheCurrentStateDoesNothingExceptForTheDoctor) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->TurnOn();
    // Running the state an ordinary object is already in pushes nothing.
    obj->SendMessage("runstate_default");
    EXPECT_TRUE(InnerOf(obj).ReturnStates().empty());

    // An object named doctor, otherwise built the same, pushes the current state even when it is
    // also the target.
    auto doctor = Animated("doctor").Create(app);
    doctor->TurnOn();
    doctor->SendMessage("runstate_default");
    EXPECT_EQ(InnerOf(doctor).ReturnStates(), (std::vector<std::string>{"default"}));
}

TEST(ObjectStates, ANestedRunStateKeepsTheFirstReturnState) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->ProcessState("walk");
    obj->TurnOn();
    obj->SendMessage("runstate_spin");
    // Only the first runstate pushes (walk); the second, made while spin runs, does not push spin,
    // so when wave ends after 200 ms the object goes straight back to walk.
    obj->SendMessage("runstate_wave");
    EXPECT_EQ(InnerOf(obj).ReturnStates(), (std::vector<std::string>{"walk"}));
    app.timers.AdvanceBy(200);
    EXPECT_EQ(obj->CurrentState(), "walk");
}

TEST(ObjectStates, TurnOffLeavesTheObjectInItsReturnState) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->TurnOn();
    obj->SendMessage("runstate_walk");
    // Turning off during a runstate drops to the return state and clears the list instead of
    // staying in walk.
    obj->TurnOff();
    EXPECT_EQ(obj->CurrentState(), "default");
    EXPECT_TRUE(InnerOf(obj).ReturnStates().empty());
}

TEST(ObjectStates, ASingleFrameLoopIsNeverEndedByItsFrames) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->TurnOn();
    obj->SendMessage("runstate_spin");
    EXPECT_EQ(obj->TimerID(), 0u);  // a single frame costs no timer
    // spin loops on its single frame, so after 1000 ms nothing has ended it.
    app.timers.AdvanceBy(1000);
    EXPECT_EQ(obj->CurrentState(), "spin");
}

TEST(ObjectStates, StablePlusNTravelsNPixelsEveryStep) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    // Starting at x 10 makes each stable+5 step traceable: 15 after TurnOn, then 20 and 25 after
    // the two manual updates.
    obj->Setxpos(10);
    obj->ProcessState("travel");
    obj->TurnOn();  // one-frame loop: only the first step runs
    EXPECT_EQ(obj->xpos(), 15);
    // UpdateAnimationState runs one animation step directly, with no timer tick.
    obj->UpdateAnimationState();
    obj->UpdateAnimationState();
    EXPECT_EQ(obj->xpos(), 25);
}

TEST(ObjectStates, UnknownStatesAndAnimationsLeaveTheObjectAsItWas) {
    TempAppFolder app;
    auto obj = Animated().Create(app);
    obj->TurnOn();
    // The unknown name gives back nothing, the state stays default, and exactly one problem is
    // recorded.
    EXPECT_EQ(obj->ProcessState("nosuchstate"), "nothing");
    EXPECT_EQ(obj->CurrentState(), "default");
    EXPECT_EQ(app.diag.Problems().size(), 1u);
}

// One row of the patient table: difficulty text and edition for the runtime settings, the state
// expected once better1-owww ends, and the messages the logic layer should record in order.
struct OwwwCase {
    const char* difficulty;
    int edition;
    const char* endState;
    std::vector<std::string> messages;
};

TEST(ObjectStates, PatientOwwwStatesFollowTheDifficulty) {
    // Easy keeps the patient in better1 and sends tryagain to the doctor. The other rows return to
    // default with startover, and only the edition-9 and edition-3 rows also send the
    // totype_invention message.
    const OwwwCase cases[] = {
        {"Normal", 9, "default", {"toobj_doctor_runstate_startover", "totype_invention_changestate_default"}},
        {"normal", 7, "default", {"toobj_doctor_runstate_startover"}},
        {"Hard", 3, "default", {"toobj_doctor_runstate_startover", "totype_invention_changestate_default"}},
        {"Easy", 9, "better1", {"toobj_doctor_runstate_tryagain"}},
    };
    for (const auto& c : cases) {
        // A fresh app folder per row keeps settings, timers and recorded messages from carrying
        // over between rows.
        TempAppFolder app;
        app.runtime.settings.difficulty = c.difficulty;
        app.runtime.settings.edition = c.edition;
        RecordingLogicLayer top;
        ObjectContent content = Animated("patient");
        content.type = "patient";
        // The RecordingLogicLayer passed to Create is where the object's outgoing messages are
        // collected.
        auto obj = content.Create(app, &top);
        obj->ProcessState("better1");
        obj->TurnOn();
        obj->SendMessage("runstate_better1-owww");
        // 200 ms reaches the third step of the wave animation that better1-owww plays, where the
        // non-looping state ends.
        app.timers.AdvanceBy(200);
        EXPECT_EQ(obj->CurrentState(), c.endState) << c.difficulty;
        EXPECT_EQ(top.messages, c.messages) << c.difficulty;
    }
}

TEST(ObjectStates, OwwwRulesApplyOnlyToPatients) {
    TempAppFolder app;
    RecordingLogicLayer top;
    auto obj = Animated("doctor").Create(app, &top);  // type "button"
    obj->ProcessState("better1");
    obj->TurnOn();
    obj->SendMessage("runstate_better1-owww");
    app.timers.AdvanceBy(200);
    // Without the patient type, the end of better1-owww just returns to the pushed state better1,
    // and nothing reaches the logic layer.
    EXPECT_EQ(obj->CurrentState(), "better1");
    EXPECT_TRUE(top.messages.empty());
}

TEST(ObjectStates, IncrementAndRootStateNames) {
    TempAppFolder app;
    ObjectContent c = Animated();
    // The states are replaced so that better9 and a hyphenated name can be selected.
    c.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("better9", "nothing", "still", "nothing"),
                     StateLines("happy", "nothing", "still", "nothing"),
                     StateLines("open-highlight", "nothing", "still", "nothing")});
    auto obj = c.Create(app);
    auto& inner = InnerOf(obj);
    // Increment: default becomes better1, betterN adds one to N (9 gives 10, not a digit roll),
    // other names stay as they are. Root: the part before the hyphen, or the whole name.
    struct Case {
        const char* state;
        const char* increment;
        const char* root;
    } cases[] = {{"default", "better1", "default"}, {"better9", "better10", "better9"},
                 {"happy", "happy", "happy"}, {"open-highlight", "open-highlight", "open"}};
    for (const auto& k : cases) {
        obj->ProcessState(k.state);
        EXPECT_EQ(inner.IncrementStateName(), k.increment) << k.state;
        EXPECT_EQ(inner.RootStateName(), k.root) << k.state;
    }
}

TEST(ObjectStates, HorizontalStablePlusZeroIsFatalWithItsMessage) {
    TempAppFolder app;
    ObjectContent c = Animated();
    // This one frame, with stable+0 on both axes, is the only frame in the content.
    c.frames = FrameLines("f1", "nothing", "stable+0", "stable+0", 0, 0, 10, 10);
    c.animations = AnimationLines("still", 100, "nonloop", {"f1"});
    c.states = StateLines("default", "nothing", "still", "nothing");
    auto obj = c.Create(app);
    // The object is still made; the fault surfaces three ways with the same text: the runtime's
    // fatalError, one shown message box, and one diagnostic with its line.
    ASSERT_TRUE(obj);
    EXPECT_EQ(app.runtime.fatalError, "Error: Cannot have the line 'stable+0'");
    ASSERT_EQ(app.boxes.Shown().size(), 1u);
    EXPECT_EQ(app.boxes.Shown()[0].text, "Error: Cannot have the line 'stable+0'");
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_EQ(app.diag.Problems()[0].line, 3);
}

}  // namespace
