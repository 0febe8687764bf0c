/*
 * Tests how a tool object carries out single statements. Tokens in angle brackets inside the
 * second word of an "mtp" statement are replaced by values of the object. The verbs change,
 * runstate and runsound alter its state or sound. Verify mode judges a statement without running
 * it. Click scripts compare the action with patterns that carry a leading or trailing asterisk.
 * The fixture builds a room holding one tool, and Run returns the last message the recording logic
 * layer received.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"

namespace {

// Reaches the object wrapped by a ForwardingObject; the cast is to a reference, so a
// non-forwarding object throws std::bad_cast instead of giving null.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

// A tool "wrenchtool" in a room; statements run on the tool report through "mtp toscreen_...".
class Statements : public ::testing::Test {
protected:
    // The tool has one region, "jaw", covering its whole 20 by 20 frame, four states and one
    // sound, "clank". The room lists the tool's header relative to its own folder, so the tool is
    // the room's first child.
    void SetUp() override {
        ObjectContent tool = SimpleObject("wrenchtool", 20, 20);
        tool.type = "tool";
        tool.frames = FrameLines("f1", "<CurrentDirectory>\\regions.txt", "stable", "stable", 0, 0, 20, 20);
        tool.states = Join({StateLines("default", "nothing", "still", "nothing"),
                            StateLines("open-highlight", "nothing", "still", "nothing"),
                            StateLines("better1", "nothing", "still", "nothing"),
                            StateLines("wave", "nothing", "still", "nothing")});
        tool.sounds = {"clank", "\\Info\\clank.wav", "-", "-"};
        app.WriteRaw("Info/clank.wma", "x");
        app.Write(tool.Folder() + "regions.txt", {"jaw", "0", "0", "20", "20"});
        tool.Write(app);
        ObjectContent room = SimpleObject("room", 800, 600);
        room.children = {"<PreviousDirectory>\\wrenchtool\\header.txt"};
        screen = room.Create(app, &top);
        screen->TurnOn();
        tool_ = screen->Children().At(0);
    }
    // Clearing the recorded messages first makes the returned message belong to this statement
    // alone; "(none)" means the statement sent nothing.
    std::string Run(const std::string& statement) {
        bool ignored = false;
        top.messages.clear();
        tool_->Interpret(statement, false, ignored);
        return top.messages.empty() ? std::string("(none)") : top.messages.back();
    }
    TempAppFolder app;
    RecordingLogicLayer top;
    GameObjectPtr screen, tool_;
};

TEST_F(Statements, TokensOfTheSecondWordInTheirOrder) {
    // The click at (5, 5) falls in "jaw", so the action "handmouseclick" and the region give
    // <curractionstate> "handmouseclickjaw". From the state "open-highlight", <currentrootstate>
    // gives "open", the part before the hyphen.
    tool_->UpdateGameObject(5, 5, "handmouseclick");
    tool_->ProcessState("open-highlight");
    struct Case {
        const char* statement;
        const char* sent;
    } cases[] = {
        {"mtp toscreen_<rootobjectname>", "toscreen_wrench"},
        {"mtp toscreen_<objectname>", "toscreen_wrenchtool"},
        {"mtp toscreen_<parentobjectname>", "toscreen_room"},
        {"mtp toscreen_<curractionstate>", "toscreen_handmouseclickjaw"},
        {"mtp toscreen_<objecttype>", "toscreen_tool"},
        {"mtp toscreen_<currentregion>", "toscreen_jaw"},
        {"mtp toscreen_<currentstate>", "toscreen_open-highlight"},
        {"mtp toscreen_<currentrootstate>", "toscreen_open"},
        {"mtp toscreen_<incrementstate>", "toscreen_open-highlight"},
        // Each token at its first occurrence; of the three name tokens only the first found.
        {"mtp toscreen_<objectname>_<objectname>", "toscreen_wrenchtool_<objectname>"},
        {"mtp toscreen_<objectname>_<rootobjectname>", "toscreen_<objectname>_wrench"},
        {"MTP   toscreen_<OBJECTTYPE>", "toscreen_tool"},
    };
    // The last case shows that verb and tokens are matched without regard to case and that extra
    // spaces between words are allowed.
    for (const auto& c : cases) EXPECT_EQ(Run(c.statement), c.sent) << c.statement;
}

// The screen's parent is the logic layer, and the token then stays as written instead of being
// filled in.
TEST_F(Statements, TheParentNameIsNotTakenFromTheLogicLayer) {
    bool ignored = false;
    screen->Interpret("mtp toscreen_<parentobjectname>", false, ignored);
    EXPECT_EQ(top.messages.back(), "toscreen_<parentobjectname>");
}

// Trace: from "default", <incrementstate> leads to "better1"; runstate then moves to "wave" and
// leaves "better1" in ReturnStates; runsound sets the current sound state.
TEST_F(Statements, Verbs) {
    Run("change <incrementstate>");
    EXPECT_EQ(tool_->CurrentState(), "better1");
    Run("runstate wave");
    EXPECT_EQ(tool_->CurrentState(), "wave");
    EXPECT_EQ(InnerOf(tool_).ReturnStates(), (std::vector<std::string>{"better1"}));
    Run("runsound clank");
    EXPECT_EQ(InnerOf(tool_).CurrSoundState(), "clank");
    // A first word containing "showtype" is handed to the object as a message.
    tool_->SetVisible(false);
    bool ignored = false;
    top.messages.clear();
    screen->Interpret("showtype_tool", false, ignored);
    EXPECT_TRUE(tool_->Visible());
    EXPECT_TRUE(top.messages.empty());
    // An "If" line is not a statement here: it sends nothing and leaves the state as "wave".
    EXPECT_EQ(Run("If action = mouseclick"), "(none)");
    EXPECT_EQ(tool_->CurrentState(), "wave");
}

// In verify mode a state or sound must exist on the object, and "nothing" counts as a valid sound.
// Unknown verbs, "If" lines and the empty string are invalid, and the final check shows that
// nothing was run.
TEST_F(Statements, VerificationOfStatements) {
    struct Case {
        const char* statement;
        bool valid;
    } cases[] = {
        {"change wave", true},       {"change nosuch", false}, {"runstate better1", true},
        {"runsound clank", true},    {"runsound nothing", true}, {"runsound nosuch", false},
        {"dance wildly", false},     {"If action = x", false},  {"", false},
    };
    for (const auto& c : cases) {
        // Each case starts as true, so a false result shows that Interpret itself rejected the
        // statement.
        bool valid = true;
        tool_->Interpret(c.statement, true, valid);
        EXPECT_EQ(valid, c.valid) << c.statement;
    }
    EXPECT_EQ(tool_->CurrentState(), "default");
}

// Trace: the action is "wrenchmouseclick" plus the region, "wrenchmouseclickjaw". "*mouseclickjaw"
// matches (a) and "wrench*" matches (b). "mouseclick*" fails because the action starts with
// "wrench", and "*mouseclick" fails because it ends in "jaw". The exact elseif then gives (e), and
// the else is skipped.
TEST_F(Statements, ClickScriptsCompareTheActionWithWildcards) {
    app.Write("Info/T/click.txt", {"begin", "if action = *mouseclickjaw", "mtp toscreen_a", "endif", "if action = wrench*",
                                   "mtp toscreen_b", "endif", "if action = mouseclick*", "mtp toscreen_c", "endif",
                                   "if action = *mouseclick", "mtp toscreen_d", "elseif action = wrenchmouseclickjaw",
                                   "mtp toscreen_e", "else", "mtp toscreen_f", "endif", "end"});
    ObjectContent tool = SimpleObject("wrenchtool", 20, 20, "click");
    tool.type = "tool";
    tool.frames = FrameLines("f1", "<CurrentDirectory>\\regions.txt", "stable", "stable", 0, 0, 20, 20);
    tool.scripts = {"click", "<PreviousDirectory>\\click.txt", "-"};
    auto obj = tool.Create(app, &top);
    obj->TurnOn();
    // Cleared after TurnOn, so only the messages sent by the click are compared.
    top.messages.clear();
    obj->UpdateGameObject(5, 5, "wrenchmouseclick");
    EXPECT_EQ(top.messages, (std::vector<std::string>{"toscreen_a", "toscreen_b", "toscreen_e"}));
}

}  // namespace
