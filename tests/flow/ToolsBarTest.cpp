/*
 * Checks the tools screen of a small generated game. It answers "Addchild?_" queries to its
 * parent, scrolls once it holds nine tools, and switches the tool in hand to a "chosen" state when
 * the cursor changes. Extra global tools, each placed at (60, 60), are written into the game's
 * global object list before the harness loads it.
 */
#include <gtest/gtest.h>

#include "objects/types/ScreenObject.h"
#include "support/GameHarness.h"

namespace {
// Hears what the tools bar answers its parent.
class AnswerSpy : public ObjectContainer {
public:
    // Records every message the tools screen sends up to its parent.
    void HandleMessage(const std::string& m, GameObject*, bool, bool&) override { answers.push_back(m); }
    std::string ContainerName() const override { return "spy"; }
    std::vector<std::string> answers;
};

// The small game with twelve more tools, t1tool .. t12tool.
GameHarness WithTwelveTools() {
    // The harness runs this setup on its folder before loading, so the extra tools are in the
    // global list from the start.
    return GameHarness([](TempAppFolder& app) {
        MiniGame mini(app);
        mini.WriteAll();
        std::vector<std::string> globals = {"\\Info\\global\\handcursor\\handcursor.txt",
                                            "\\Info\\global\\wrenchtool\\wrenchtool.txt"};
        for (int i = 1; i <= 12; ++i) {
            std::string name = "t" + std::to_string(i) + "tool";
            mini.WriteObject("Info/global", "tool", name, 60, 60, {10, 10, 10}, {"default"}, {});
            globals.push_back("\\Info\\global\\" + name + "\\" + name + ".txt");
        }
        app.Write("Info/globalgameobjects.txt", globals);
    });
}
}  // namespace

TEST(ToolsBar, AnswersWhetherAToolMayBeAdded) {
    GameHarness game = WithTwelveTools();
    auto tools = game.logic->ToolsScreen();
    AnswerSpy spy;
    tools->SetParent(&spy);
    tools->SendMessage("addglobalobj_wrenchtool");
    // Queries name the tool without its "tool" suffix: "wrench" is already held, while "t1" gets a
    // yes that names it.
    tools->SendMessage("Addchild?_wrench");
    tools->SendMessage("Addchild?_t1");
    EXPECT_EQ(spy.answers, (std::vector<std::string>{"tool_alreadyhavetool", "tool_yes_t1"}));
    // Eleven more tools join the wrench, making twelve children.
    for (int i = 1; i <= 11; ++i) tools->SendMessage("addglobalobj_t" + std::to_string(i) + "tool");
    ASSERT_EQ(tools->Children().Size(), 12u);
    spy.answers.clear();
    tools->SendMessage("Addchild?_t12");
    // The full bar answers "toomany" to a new tool, but a tool already held still gets
    // "alreadyhavetool", so that check comes first.
    tools->SendMessage("Addchild?_t3");  // already there, whatever the count
    EXPECT_EQ(spy.answers, (std::vector<std::string>{"tool_toomany", "tool_alreadyhavetool"}));
}

TEST(ToolsBar, ScrollsSixToolsAtATimeOnceThereAreNine) {
    GameHarness game = WithTwelveTools();
    auto tools = game.logic->ToolsScreen();
    for (int i = 1; i <= 9; ++i) tools->SendMessage("addglobalobj_t" + std::to_string(i) + "tool");
    auto* bar = dynamic_cast<ScreenObject*>(tools.get());
    ASSERT_NE(bar, nullptr);
    // Nine children give an offset of 9 − 8 = 1, so the shown tools start at the second child.
    EXPECT_EQ(bar->ScrollOffset(), 1);  // nine children: offset = children - 8
    auto visibleTools = [&] {
        std::vector<std::string> names;
        for (const auto& c : tools->Children().Items())
            if (c->Visible()) names.push_back(c->ObjectName());
        return names;
    };
    // Six tools show from the offset: t2tool through t7tool.
    EXPECT_EQ(visibleTools(), (std::vector<std::string>{"t2tool", "t3tool", "t4tool", "t5tool", "t6tool", "t7tool"}));
    game.Send("toscreen_tools_dectoolcounter");
    EXPECT_EQ(bar->ScrollOffset(), 0);
    // A second decrement at offset 0 leaves it at 0.
    game.Send("toscreen_tools_dectoolcounter");
    EXPECT_EQ(bar->ScrollOffset(), 0);
    EXPECT_EQ(visibleTools().front(), "t1tool");
    for (int i = 0; i < 5; ++i) game.Send("toscreen_tools_inctoolcounter");
    EXPECT_EQ(bar->ScrollOffset(), 4);  // stops once fewer than six tools would show
    // At offset 4 the fifth tool takes the first slot, whose x is 60.
    EXPECT_EQ(tools->Children().Find("t5tool")->get()->xpos(), 60);
}

// The tool in the player's hand is put into its state "chosen" (a framed icon) whenever the
// cursor changes; the others go back to "default", and a tool without such a state stays as it is.
TEST(ToolsBar, FramesTheToolInHandWhereTheToolHasAChosenState) {
    // Three tools, where only t1tool and t2tool have a "chosen" state.
    GameHarness game([](TempAppFolder& app) {
        MiniGame mini(app);
        mini.WriteAll();
        std::vector<std::string> globals = {"\\Info\\global\\handcursor\\handcursor.txt"};
        for (int i = 1; i <= 3; ++i) {
            std::string name = "t" + std::to_string(i) + "tool";
            std::vector<std::string> states = {"default"};
            // t3tool gets only "default", so choosing it changes no states.
            if (i < 3) states.push_back("chosen");
            mini.WriteObject("Info/global", "tool", name, 60, 60, {10, 10, 10}, states, {});
            globals.push_back("\\Info\\global\\" + name + "\\" + name + ".txt");
        }
        app.Write("Info/globalgameobjects.txt", globals);
    });
    auto tools = game.logic->ToolsScreen();
    for (int i = 1; i <= 3; ++i) tools->SendMessage("addglobalobj_t" + std::to_string(i) + "tool");
    auto states = [&] {
        std::vector<std::string> out;
        for (int i = 1; i <= 3; ++i) out.push_back(tools->Children().Find("t" + std::to_string(i) + "tool")->get()->CurrentState());
        return out;
    };
    const struct {
        const char* cursor;
        std::vector<std::string> states;
    } steps[] = {
        {"t2", {"default", "chosen", "default"}},
        {"t1", {"chosen", "default", "default"}},
        {"t3", {"default", "default", "default"}},
        {"t2", {"default", "chosen", "default"}},
        {"hand", {"default", "default", "default"}},
    };
    for (const auto& s : steps) {
        // "cursor_" plus a tool name puts that tool in hand; "hand" holds no tool, so every tool
        // shows "default".
        game.Send(std::string("cursor_") + s.cursor);
        EXPECT_EQ(states(), s.states) << s.cursor;
    }
}
