// The point system: its three messages, classes it has not seen, what it passes on, and its
// counters across a screen change and a saved and restored game.
#include <gtest/gtest.h>

#include "objects/ObjectContent.h"
#include "support/GameHarness.h"
#include "widgets/PointSystemObject.h"

namespace {

GameObjectPtr MakeCounter(TempAppFolder& app) {
    ObjectContent c = SimpleObject("points", 20, 20);
    c.type = "pointsystem";
    c.states = Join({StateLines("default", "nothing", "still", "nothing"),
                     StateLines("lit", "nothing", "still", "nothing")});
    return c.Create(app);
}

using Table = std::vector<std::pair<std::string, int>>;

Table TableOf(const PointSystemObject& p) {
    Table out;
    for (const auto& e : p.PointTable()) out.push_back({e.item.m_strPointClassName, e.item.m_nPoints});
    return out;
}

}  // namespace

TEST(PointSystem, MessagesChangeTheCounterTable) {
    struct Case {
        std::vector<std::string> messages;
        Table expected;  // in order of creation
        size_t problems;
    };
    const Case cases[] = {
        {{"addpoints_stars_5_moons_2", "removepoints_stars_3"}, {{"stars", 2}, {"moons", 2}}, 0},
        // a class not yet in the table is added with the points (negative for removepoints)
        {{"removepoints_comets_4"}, {{"comets", -4}}, 0},
        {{"addclass_planets"}, {{"planets", 0}}, 0},
        {{"addpoints"}, {}, 0},
        {{"removepoints"}, {}, 0},
        // case does not make a second class; the first spelling stays
        {{"addpoints_Stars_1", "ADDPOINTS_STARS_2", "removePoints_sTaRs_1"}, {{"Stars", 2}}, 0},
        // addclass on a class that exists keeps what was earned
        {{"addpoints_stars_4", "addclass_STARS"}, {{"stars", 4}}, 0},
        // an odd number of pieces: the last class has no points and is left alone
        {{"addpoints_stars_5_moons"}, {{"stars", 5}}, 1},
        {{"addpoints_stars_lots"}, {}, 1},
        {{"addclass"}, {}, 1},
        // 16-bit totals stop at the ends of the range
        {{"addpoints_big_30000", "addpoints_big_30000"}, {{"big", 32767}}, 0},
        {{"removepoints_low_30000", "removepoints_low_30000"}, {{"low", -32768}}, 0},
        // empty pieces are dropped
        {{"addpoints__stars__2_"}, {{"stars", 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages.front());
        TempAppFolder app;
        auto obj = MakeCounter(app);
        ASSERT_TRUE(obj);
        for (const auto& m : c.messages) obj->SendMessage(m);
        auto& points = dynamic_cast<PointSystemObject&>(*obj);
        EXPECT_EQ(TableOf(points), c.expected);
        EXPECT_EQ(app.diag.Count(), c.problems);
        if (c.problems) {
            EXPECT_NE(app.diag.Problems()[0].file.find("points"), std::string::npos);
        }
    }
}

TEST(PointSystem, OtherMessagesGoToTheObjectAndAVerifyChangesNothing) {
    TempAppFolder app;
    RecordingLogicLayer top;
    auto obj = MakeCounter(app);
    obj->SetParent(&top);
    obj->SendMessage("changestate_lit");
    EXPECT_EQ(obj->CurrentState(), "lit");
    obj->SendMessage("cs_hall");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"cs_hall"}));
    bool valid = true;
    obj->HandleMessage("addpoints_stars_3", nullptr, true, valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(dynamic_cast<PointSystemObject&>(*obj).Points("stars"), 0);
    EXPECT_TRUE(dynamic_cast<PointSystemObject&>(*obj).PointTable().Empty());
}

TEST(PointSystem, CountersTravelWithTheMemento) {
    TempAppFolder app;
    auto obj = MakeCounter(app);
    obj->SendMessage("addpoints_stars_5_moons_-2");
    GameObjectMemento m;
    obj->CreateMemento(m);
    auto again = MakeCounter(app);
    again->LoadMemento(m);
    auto& points = dynamic_cast<PointSystemObject&>(*again);
    EXPECT_EQ(TableOf(points), (Table{{"stars", 5}, {"moons", -2}}));
    // The counters are no children of the object.
    EXPECT_EQ(again->Children().Size(), 0u);
}

TEST(PointSystem, CountersSurviveAScreenChangeAndASavedGame) {
    GameHarness game([](TempAppFolder& app) {
        MiniGame mini(app);
        mini.WriteAll();
        mini.WriteObject("Info/objects", "pointsystem", "points", 20, 20, MiniGame::kBlank, {"default"}, {});
        app.Write("Info/screens/room1/children.txt", {"\\Info\\objects\\hull\\hull.txt xpos_300 ypos_200",
                                                      "\\Info\\objects\\points\\points.txt xpos_10 ypos_10"});
    });
    auto counter = [&]() -> PointSystemObject& {
        auto obj = game.Child(game.logic->CurrentScreen(), "points");
        EXPECT_TRUE(obj);
        return dynamic_cast<PointSystemObject&>(*obj);
    };
    game.Send("cs_room1");
    ASSERT_EQ(game.Current(), "room1");
    game.Send("toscreen_currentscreen_toobj_points_addpoints_stars_3_moons_1");
    game.Send("toscreen_currentscreen_toobj_points_removepoints_moons_2");
    EXPECT_EQ(counter().Points("stars"), 3);

    game.Send("cs_hall1");
    game.Send("cs_room1");
    EXPECT_EQ(counter().Points("stars"), 3);
    EXPECT_EQ(counter().Points("moons"), -1);

    game.Restart();  // progress saved at the orderly end, restored at the start
    game.Send("cs_room1");
    ASSERT_EQ(game.Current(), "room1");
    EXPECT_EQ(counter().Points("stars"), 3);
    EXPECT_EQ(counter().Points("moons"), -1);
    EXPECT_NE(game.app.Read("userdata.txt").find("points_stars"), std::string::npos);
}
