// The scroll menu: its settings line, which tools a strip shows after scrolling and where, the
// arrows at the ends, the arrows' own clicks, and the painting screen's menus reached by name.
#include <gtest/gtest.h>

#include "objects/ObjectContent.h"
#include "widgets/ScrollMenu.h"
#include "widgets/ScrollMenuLayout.h"

namespace {

// A scroll menu in Info/T/menu/ with a back arrow, `tools` tools and a forward arrow, in that
// child order. The arrows scroll the strip when clicked.
GameObjectPtr MakeStrip(TempAppFolder& app, int tools, const std::string& settings, bool arrows = true,
                        ObjectContainer* parent = nullptr) {
    std::vector<std::string> children;
    auto arrow = [&](const std::string& name, const std::string& message) {
        ObjectContent a = SimpleObject(name, 60, 60, "click");
        a.scripts = {"click", "<CurrentDirectory>\\click.txt", "nothing"};
        app.Write(a.Folder() + "click.txt",
                  {"if action = handmouseclick then", "mtp " + message, "endif"});
        a.Write(app);
        children.push_back("\\Info\\T\\" + name + "\\header.txt");
    };
    if (arrows) arrow("backarrow", "scrollbackward");
    for (int i = 0; i < tools; ++i) {
        ObjectContent t = SimpleObject("part" + std::to_string(i), 80, 80);
        t.type = "tool";
        t.Write(app);
        children.push_back("\\Info\\T\\part" + std::to_string(i) + "\\header.txt");
    }
    if (arrows) arrow("forwardarrow", "scrollforward");
    ObjectContent menu;
    menu.name = "menu";
    menu.type = "scrollmenu";
    menu.states = StateLines("default", "nothing", "nothing", "nothing");
    menu.animationFile = false;
    menu.children = children;
    menu.childrenFile = true;
    std::string header = menu.Write(app);
    // Line 5 of the data file is the menu's settings line.
    app.Write(menu.Folder() + "data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing", settings});
    return CreateGameObject(app.runtime, header, parent);
}

std::vector<std::string> ShownTools(GameObject& menu) {
    std::vector<std::string> out;
    for (const auto& c : menu.Children().Items())
        if (EqualsNoCase(c->ObjectType(), "tool") && c->Visible()) out.push_back(c->ObjectName());
    return out;
}

GameObject& Child(GameObject& menu, const std::string& name) { return **menu.Children().Find(name); }

}  // namespace

TEST(ScrollMenuSettings, ReadsEachKeyByContainmentAndReportsBadNumbers) {
    Diagnostics diag;
    diag.SetQuiet(true);
    auto s = ParseScrollMenuSettings("startx_100 starty_500 horizontal_on NumItems_4", &diag, "d.txt", 5);
    EXPECT_EQ(s.startX, 100);
    EXPECT_EQ(s.startY, 500);
    EXPECT_TRUE(s.horizontal);
    EXPECT_EQ(s.itemCount, 4);
    EXPECT_EQ(diag.Count(), 0u);

    s = ParseScrollMenuSettings("menustartx_7 HORIZONTAL_ON numitems_2", &diag, "d.txt", 5);
    EXPECT_EQ(s.startX, 7);
    EXPECT_TRUE(s.horizontal);
    EXPECT_EQ(s.itemCount, 2);

    s = ParseScrollMenuSettings("horizontal_yes nothing", &diag, "d.txt", 5);
    EXPECT_FALSE(s.horizontal);
    EXPECT_EQ(s.itemCount, 0);
    EXPECT_EQ(diag.Count(), 0u);

    s = ParseScrollMenuSettings("startx_left starty_40 NumItems_-2", &diag, "d.txt", 5);
    EXPECT_EQ(s.startX, 0);
    EXPECT_EQ(s.startY, 40);
    EXPECT_EQ(s.itemCount, 0);
    ASSERT_EQ(diag.Count(), 2u);
    EXPECT_EQ(diag.Problems()[0].file, "d.txt");
    EXPECT_EQ(diag.Problems()[0].line, 5);
    EXPECT_NE(diag.Problems()[0].message.find("startx_left"), std::string::npos);
}

TEST(ScrollMenu, StripAfterScrollingShowsTheRightToolsInTheirSlots) {
    struct Case {
        int tools;
        std::string settings;
        std::string presses;  // F forward, B backward
        int offset;
        int firstShown;  // index of the first shown tool
        int shown;       // how many tools are shown
    };
    const Case cases[] = {
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "", 0, 0, 4},
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "FFF", 3, 3, 4},
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "FFFFFF", 6, 6, 4},
        // the arrows count too: the offset goes on to 8, when only the last two tools show
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "FFFFFFFFFFFF", 8, 8, 2},
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "FFFFFFFFFFFFBB", 6, 6, 4},
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "FFFBBBBB", 0, 0, 4},
        {10, "startx_100 starty_500 horizontal_on NumItems_4", "B", 0, 0, 4},
        // fewer tools than slots: all shown, the rest of the slots empty, nothing to scroll
        {2, "startx_100 starty_500 horizontal_on NumItems_4", "FF", 0, 0, 2},
        // no item count: three; vertical strip
        {5, "startx_700 starty_50", "", 0, 0, 3},
        {5, "startx_700 starty_50", "FFFFFF", 4, 4, 1},
        {5, "startx_700 starty_50 NumItems_0", "F", 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tools) + " tools, \"" + c.settings + "\", presses " + c.presses);
        TempAppFolder app;
        auto menu = MakeStrip(app, c.tools, c.settings);
        ASSERT_TRUE(menu);
        menu->TurnOn();
        for (char p : c.presses) menu->SendMessage(p == 'F' ? "scrollforward" : "scrollbackward");
        auto& strip = dynamic_cast<ScrollMenu&>(*menu);
        EXPECT_EQ(strip.Offset(), c.offset);

        const ScrollMenuSettings& s = strip.Settings();
        int itemCount = s.itemCount;
        EXPECT_GT(itemCount, 0);
        std::vector<std::string> expected;
        for (int i = c.firstShown; i < c.firstShown + c.shown; ++i) expected.push_back("part" + std::to_string(i));
        EXPECT_EQ(ShownTools(*menu), expected);
        for (int i = 0; i < c.shown; ++i) {
            GameObject& tool = Child(*menu, expected[static_cast<size_t>(i)]);
            int along = (s.horizontal ? s.startX : s.startY) + 96 + 85 * i;
            EXPECT_EQ(s.horizontal ? tool.xpos() : tool.ypos(), along) << tool.ObjectName();
            EXPECT_EQ(s.horizontal ? tool.ypos() : tool.xpos(), s.horizontal ? s.startY : s.startX);
        }
        // The arrows stay at the ends whatever is shown.
        GameObject& back = Child(*menu, "backarrow");
        GameObject& forward = Child(*menu, "forwardarrow");
        EXPECT_TRUE(back.Visible());
        EXPECT_TRUE(forward.Visible());
        int start = s.horizontal ? s.startX : s.startY;
        EXPECT_EQ(s.horizontal ? back.xpos() : back.ypos(), start);
        EXPECT_EQ(s.horizontal ? forward.xpos() : forward.ypos(), start + itemCount * 85 + 25 + 85);
        EXPECT_EQ(s.horizontal ? forward.ypos() : forward.xpos(), s.horizontal ? s.startY : s.startX);
    }
}

TEST(ScrollMenuLayout, FurtherNonToolChildrenFollowTheForwardArrow) {
    // back arrow, two tools, forward arrow, a label
    auto slots = LayOutScrollMenu({false, true, true, false, false}, 10, 2, 0);
    EXPECT_EQ(slots[0].along, 10);
    EXPECT_EQ(slots[1].along, 106);
    EXPECT_EQ(slots[2].along, 191);
    EXPECT_EQ(slots[3].along, 10 + 2 * 85 + 25 + 85);
    EXPECT_EQ(slots[4].along, 10 + 2 * 85 + 50 + 85);
    for (const auto& s : slots) EXPECT_TRUE(s.visible);
}

TEST(ScrollMenu, ArrowClicksScrollTheStrip) {
    TempAppFolder app;
    RecordingLogicLayer top;
    auto menu = MakeStrip(app, 6, "startx_100 starty_500 horizontal_on NumItems_3", true, &top);
    ASSERT_TRUE(menu);
    menu->TurnOn();
    GameObject& forward = Child(*menu, "forwardarrow");
    int fx = forward.xpos() + 5, fy = forward.ypos() + 5;
    menu->UpdateGameObject(fx, fy, "handmouseclick");
    menu->UpdateGameObject(fx, fy, "handmouseclick");
    EXPECT_EQ(ShownTools(*menu), (std::vector<std::string>{"part2", "part3", "part4"}));
    menu->UpdateGameObject(105, 505, "handmouseclick");  // the back arrow
    EXPECT_EQ(ShownTools(*menu), (std::vector<std::string>{"part1", "part2", "part3"}));
    // Scrolling is the menu's own business: nothing went up to the top.
    EXPECT_TRUE(top.messages.empty());
}

TEST(ScrollMenu, OffsetSurvivesTurningOffAndOn) {
    TempAppFolder app;
    auto menu = MakeStrip(app, 8, "startx_0 starty_0 horizontal_on NumItems_4");
    menu->TurnOn();
    menu->SendMessage("scrollforward");
    menu->SendMessage("scrollforward");
    menu->TurnOff();
    menu->TurnOn();
    EXPECT_EQ(dynamic_cast<ScrollMenu&>(*menu).Offset(), 2);
    EXPECT_EQ(ShownTools(*menu).front(), "part2");
}

TEST(ScrollMenu, PaintingScreenReachesItsMenusByName) {
    // The painting screen's messages: scroll a menu by name, and pass a message on to a child of
    // the colour menu (its colour display) and to every tool of the pen menu.
    TempAppFolder app;
    auto pens = MakeStrip(app, 6, "startx_0 starty_0 horizontal_on NumItems_4");
    ASSERT_TRUE(pens);
    pens->SetObjectName("scrollmenupens");
    ObjectContent screen;
    screen.name = "paint";
    screen.type = "hall";
    screen.states = StateLines("default", "nothing", "nothing", "nothing");
    screen.animationFile = false;
    screen.childrenFile = true;
    auto paint = screen.Create(app);
    ASSERT_TRUE(paint);
    paint->AddChildObject(pens);
    pens->SetParent(paint.get());
    paint->TurnOn();

    paint->SendMessage("toobj_scrollmenupens_scrollforward");
    EXPECT_EQ(dynamic_cast<ScrollMenu&>(*pens).Offset(), 1);
    paint->SendMessage("toobj_scrollmenupens_hideobj_part2");
    EXPECT_FALSE(Child(*pens, "part2").Visible());
    // A relayout shows it again: the strip decides what is shown.
    paint->SendMessage("toobj_scrollmenupens_scrollbackward");
    EXPECT_EQ(ShownTools(*pens), (std::vector<std::string>{"part0", "part1", "part2", "part3"}));
}

TEST(ScrollMenu, ADataFileWithoutASettingsLineShowsThreeDownFromTheCorner) {
    TempAppFolder app;
    auto menu = MakeStrip(app, 5, "");
    ASSERT_TRUE(menu);
    // Four lines only: the fifth is missing altogether.
    app.Write("Info/T/menu/data.txt", {"<CurrentDirectory>\\states.txt", "nothing", "nothing", "nothing"});
    menu = CreateGameObject(app.runtime, app.App() + "\\Info\\T\\menu\\header.txt", nullptr);
    ASSERT_TRUE(menu);
    menu->TurnOn();
    EXPECT_EQ(ShownTools(*menu), (std::vector<std::string>{"part0", "part1", "part2"}));
    EXPECT_EQ(Child(*menu, "part0").xpos(), 0);
    EXPECT_EQ(Child(*menu, "part0").ypos(), 96);
    EXPECT_EQ(Child(*menu, "forwardarrow").ypos(), 3 * 85 + 25 + 85);
}
