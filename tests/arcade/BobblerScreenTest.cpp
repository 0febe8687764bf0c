// A Bobbler on its mini-game screen, as content sets it up: a "subgame" screen whose children
// file names the play area and an object Play1 that the play area asks the screen to show. The
// outcome must pass the screen unchanged on its way to the logic layer.
#include <gtest/gtest.h>

#include "arcade/BobblerContent.h"
#include "objects/ObjectContent.h"

namespace {

class BobblerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.runtime.random.Seed(3);
        BobblerContent{}.Write(app);  // cell data files under Info\bobgame\, named after the screen
        SimpleObject("Play1", 100, 40).Write(app);
        ObjectContent screen = SimpleObject("bobgame", 800, 600);
        screen.type = "subgame";
        screen.children = {"<PreviousDirectory>\\Play1\\header.txt visible_off", "\\Info\\bobgame\\play\\header.txt"};
        this->screen = screen.Create(app, &top);
        ASSERT_TRUE(this->screen);
        area = std::dynamic_pointer_cast<PlayAreaObject_Bob>(*this->screen->Children().Find("bobbler"));
        ASSERT_TRUE(area);
    }

    TempAppFolder app;
    RecordingLogicLayer top;
    GameObjectPtr screen;
    std::shared_ptr<PlayAreaObject_Bob> area;
};

TEST_F(BobblerScreen, TurningTheScreenOnStartsTheBoardAndShowsPlay1) {
    GameObjectPtr play1 = *screen->Children().Find("Play1");
    EXPECT_FALSE(play1->Visible());
    screen->TurnOn();
    EXPECT_TRUE(play1->Visible());
    EXPECT_EQ(area->Cells().size(), 30u);
    EXPECT_TRUE(area->Stopped());
    EXPECT_TRUE(top.messages.empty());  // the screen handled "showobj_Play1" itself
    EXPECT_TRUE(app.diag.Problems().empty());

    screen->TurnOff();
    EXPECT_EQ(app.timers.Count(), 0u);
}

TEST_F(BobblerScreen, TheOutcomeReachesTheLogicLayerUnchanged) {
    screen->TurnOn();
    screen->SendMessage("toobj_bobbler_startgame");
    EXPECT_FALSE(area->Stopped());
    for (const auto& cell : area->Cells())
        if (cell->ObjectType() == "bad") cell->SetVisible(false);
    app.timers.AdvanceBy(PlayAreaObject_Bob::kUpdateInterval);
    EXPECT_EQ(top.messages, (std::vector<std::string>{"subgame_won"}));
}

TEST_F(BobblerScreen, TheLastAcceptedCellTellsTheLogicLayerTheGameIsDone) {
    screen->TurnOn();
    for (int i = 1; i <= 30; ++i) {
        screen->SendMessage("toobj_bobbler_selectcell" + std::to_string(i) + "-x");
        screen->SendMessage("toobj_bobbler_acceptedcell");
    }
    EXPECT_EQ(top.messages, (std::vector<std::string>{"subgamedone"}));
}

}  // namespace
