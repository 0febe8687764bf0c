/*
 * Tests saving and restoring an object tree through GameObjectMemento. The fixture writes lamp and
 * desk objects with three states each and creates a room that loads both as children. A registry
 * set is installed before the room is created, so a test can register global objects. Tests either
 * change the tree and compare it with the memento it produces, or build a memento by hand and load
 * it.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/GameObjectMemento.h"
#include "objects/ObjectContent.h"
#include "shell/Registries.h"

namespace {

ObjectContent WithStates(const std::string& name) {
    ObjectContent c = SimpleObject(name, 10, 10);
    c.states = Join({StateLines("default", "nothing", "still", "nothing"), StateLines("open", "nothing", "still", "nothing"),
                     StateLines("wave", "nothing", "still", "nothing")});
    return c;
}

class Mementos : public ::testing::Test {
protected:
    void SetUp() override {
        WithStates("lamp").Write(app);
        WithStates("desk").Write(app);
        ObjectContent room = WithStates("room");
        room.children = {"<PreviousDirectory>\\lamp\\header.txt xpos_120 ypos_40",
                         "<PreviousDirectory>\\desk\\header.txt"};
        app.runtime.registries = std::make_unique<Registries>();
        screen = room.Create(app);
    }
    TempAppFolder app;
    GameObjectPtr screen;
};

TEST_F(Mementos, AMementoMirrorsTheTreeAndKeepsTheStateARunStateReturnsTo) {
    auto lamp = screen->Children().At(0);
    lamp->ProcessState("open");
    // The run state makes "wave" current, yet the memento keeps "open", the state the run state
    // returns to.
    lamp->SendMessage("runstate_wave");
    lamp->SetVisible(false);
    GameObjectMemento m;
    screen->CreateMemento(m);
    EXPECT_EQ(m.m_strObjectName, "room");
    EXPECT_EQ(m.m_strCurrentState, "default");
    ASSERT_EQ(m.m_ptrMementoChildren.size(), 2u);
    const GameObjectMemento& lm = m.m_ptrMementoChildren[0];
    EXPECT_EQ(lm.m_strObjectName, "lamp");
    EXPECT_EQ(lm.m_strCurrentState, "open");
    // The values 120 and 40 come from the room's children-file line, not from the lamp's own
    // header.
    EXPECT_EQ(lm.m_nCurrentX, 120);
    EXPECT_EQ(lm.m_nCurrentY, 40);
    EXPECT_FALSE(lm.m_bIsVisible);
    EXPECT_EQ(m.m_ptrMementoChildren[1].m_strObjectName, "desk");
}

TEST_F(Mementos, LoadingAMementoRestoresChildrenAndBringsBackGlobalObjects) {
    auto tool = WithStates("wrenchtool").Create(app);
    app.runtime.registries->globalObjects.Add("wrenchtool", tool);
    GameObjectMemento m;
    m.m_strObjectName = "room";
    m.m_strCurrentState = "open";
    m.m_nCurrentX = 3;
    m.m_bIsVisible = false;
    // The aggregate's fields are in this order: name, state, x, y, visible, children.
    GameObjectMemento lamp{"lamp", "wave", 7, 8, true, {}};
    GameObjectMemento wrench{"WrenchTool", "open", 60, 500, true, {}};
    GameObjectMemento stranger{"nobody", "open", 1, 1, true, {}};
    m.AddChild(lamp);
    m.AddChild(wrench);
    m.AddChild(stranger);
    // "WrenchTool" finds the registry's "wrenchtool" regardless of case, so the tool is appended
    // after the room's two children.
    screen->LoadMemento(m);
    EXPECT_EQ(screen->CurrentState(), "open");
    EXPECT_EQ(screen->xpos(), 3);
    EXPECT_FALSE(screen->Visible());
    auto l = *screen->Children().Find("lamp");
    EXPECT_EQ(l->CurrentState(), "wave");
    EXPECT_EQ(l->ypos(), 8);
    ASSERT_EQ(screen->Children().Size(), 3u);  // the global tool is back, the stranger ignored
    EXPECT_EQ(screen->Children().At(2), tool);
    EXPECT_EQ(tool->CurrentState(), "open");
    EXPECT_EQ(tool->xpos(), 60);
    // The restored global object takes the memento's state and position but is not turned on.
    EXPECT_FALSE(tool->ObjectOn());
}

TEST(GameObjectMemento, ChildNamesAreUnique) {
    GameObjectMemento m;
    EXPECT_TRUE(m.AddChild(GameObjectMemento{"a", "", 0, 0, true, {}}));
    // The two names differ only in case, so the second child is refused.
    EXPECT_FALSE(m.AddChild(GameObjectMemento{"A", "", 0, 0, true, {}}));
    EXPECT_TRUE(m.FindChild("a"));
}

}  // namespace
