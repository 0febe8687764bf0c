/*
 * Tests how a mouse or state action passes down an object tree. The fixture writes buttons a, b
 * and c, each 20 x 20, whose default-state script sends "toscreen_<name>_<action>" to the logic
 * layer. It also writes an 800 x 600 room that lists the buttons at x 100, 200 and 300, all at y
 * 50. The RecordingLogicLayer given as the room's parent collects those messages in dispatch
 * order.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"

namespace {

// Throws std::bad_cast if the object is not a ForwardingObject.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

// A room (800 x 600) holding buttons; every object reports its event to the logic layer.
class MouseDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            ObjectContent button = SimpleObject(name, 20, 20, "report");
            button.scripts = {"report", "<CurrentDirectory>\\report.txt", "-"};
            button.Write(app);
            app.Write(button.Folder() + "report.txt", {"begin", "mtp toscreen_<objectname>_<curractionstate>", "end"});
        }
        // Written now so that later tests can point button a's script list at it; the script
        // removes button b.
        app.Write("Info/T/a/remove.txt", {"begin", "mtp removeobj_b", "end"});
        room = SimpleObject("room", 800, 600);
        room.children = {"<PreviousDirectory>\\a\\header.txt xpos_100 ypos_50",
                         "<PreviousDirectory>\\b\\header.txt xpos_200 ypos_50",
                         "<PreviousDirectory>\\c\\header.txt xpos_300 ypos_50"};
    }
    TempAppFolder app;
    RecordingLogicLayer top;
    ObjectContent room;
};

TEST_F(MouseDispatch, HitObjectsGetTheActionOthersNotAction) {
    auto obj = room.Create(app, &top);
    obj->TurnOn();
    // (110, 60) is (10, 10) inside a, which spans 100..120 by 50..70. b and c are missed and
    // receive the action with "not" in front.
    obj->UpdateGameObject(110, 60, "handmouseclick");
    EXPECT_EQ(InnerOf(obj).CurrActionState(), "handmouseclick");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"toscreen_a_handmouseclick", "toscreen_b_nothandmouseclick",
                                                      "toscreen_c_nothandmouseclick"}));
}

TEST_F(MouseDispatch, ChildrenGetCoordinatesRelativeToTheirParent) {
    auto obj = room.Create(app, &top);
    obj->Setxpos(100);  // the room itself moves 100 to the right
    obj->TurnOn();
    // With the room at x 100, the screen point 210 becomes 110 in the room, which again lands
    // inside a.
    obj->UpdateGameObject(210, 60, "handmouseclick");
    EXPECT_EQ(top.messages[0], "toscreen_a_handmouseclick");
}

TEST_F(MouseDispatch, NoPositionGivesTheActionToVisibleObjectsAndNotActionToHiddenOnes) {
    auto obj = room.Create(app, &top);
    obj->TurnOn();
    obj->Children().At(1)->SetVisible(false);
    // -1, -1 carries no position, so the action goes to every visible child without a hit test.
    obj->UpdateGameObject(-1, -1, "incrementstate");
    // Hidden children are skipped entirely.
    EXPECT_EQ(top.messages,
              (std::vector<std::string>{"toscreen_a_incrementstate", "toscreen_c_incrementstate"}));
    obj->SetVisible(false);
    obj->UpdateGameObject(-1, -1, "incrementstate");
    // A hidden object still records the action, with "not" in front.
    EXPECT_EQ(InnerOf(obj).CurrActionState(), "notincrementstate");
}

TEST_F(MouseDispatch, ASiblingRemovedDuringDispatchGetsNoEventAndNothingBreaks) {
    ObjectContent a = SimpleObject("a", 20, 20, "remove");
    a.scripts = {"remove", "<CurrentDirectory>\\remove.txt", "-"};
    // Rewriting a's files before the room is created swaps a's script for the one that removes b.
    a.Write(app);
    auto obj = room.Create(app, &top);
    obj->TurnOn();
    obj->UpdateGameObject(110, 60, "handmouseclick");
    ASSERT_EQ(obj->Children().Size(), 2u);
    EXPECT_EQ(obj->Children().At(1)->ObjectName(), "c");
    // a's new script sends nothing of its own and b is gone before its turn, so only c reports.
    EXPECT_EQ(top.messages, (std::vector<std::string>{"toscreen_c_nothandmouseclick"}));
}

TEST_F(MouseDispatch, AnObjectRemovingItselfDuringItsOwnScriptStaysAliveUntilItReturns) {
    app.Write("Info/T/a/remove.txt", {"begin", "mtp removeobj_a", "mtp toscreen_after", "end"});
    ObjectContent a = SimpleObject("a", 20, 20, "remove");
    a.scripts = {"remove", "<CurrentDirectory>\\remove.txt", "-"};
    a.Write(app);
    auto obj = room.Create(app, &top);
    std::weak_ptr<GameObject> weakA = obj->Children().At(0);
    obj->TurnOn();
    obj->UpdateGameObject(110, 60, "handmouseclick");
    EXPECT_EQ(obj->Children().Size(), 2u);
    // Children().At(0) returned a temporary, so once the room drops a, nothing else holds it.
    EXPECT_TRUE(weakA.expired());
    // Its last statement still ran, through the container link it still had.
    EXPECT_EQ(top.messages.front(), "toscreen_after");
}

TEST_F(MouseDispatch, PeekReportsTheActionOnlyOnTheObject) {
    auto obj = room.Create(app, &top);
    obj->TurnOn();
    auto a = obj->Children().At(0);
    // The action is answered only when the point is on the object; otherwise the answer is
    // "nothing". Peeking ignores visibility and sends no message, so no script runs.
    EXPECT_EQ(a->PeekCurrentState(110, 60, "handmouseover"), "handmouseover");
    EXPECT_EQ(a->PeekCurrentState(10, 10, "handmouseover"), "nothing");
    a->SetVisible(false);  // no visibility test
    EXPECT_EQ(a->PeekCurrentState(110, 60, "handmouseover"), "handmouseover");
    EXPECT_TRUE(top.messages.empty());
}

}  // namespace
