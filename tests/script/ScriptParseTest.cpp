/*
 * Tests how ScriptState::Parse turns script lines into a tree of commands, checked through the
 * text from Outline, and how PrintScript writes a tree back as lines. Outline writes each node as
 * its kind, then its text in parentheses if it has any, then its children in brackets. As the
 * cases show, "end" and "else" found inside any word can end a node, and several cases show where
 * that cuts a script short. The malformed cases check that each problem is reported with file and
 * line, that the parsed part can still be run and printed, and that deep nesting is cut off.
 */
#include <gtest/gtest.h>

#include "script/ScriptTestSupport.h"
#include "shell/Diagnostics.h"

namespace {

struct ShapeCase {
    const char* name;
    std::vector<std::string> lines;
    const char* outline;
};

// Gives each case its own test name, so a failure names the case and not an index; gtest requires
// these names to be letters, digits and underscores.
std::string ShapeName(const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; }

}  // namespace

class ScriptShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ScriptShape, ParsesIntoTheExpectedTree) {
    ScriptState script("s");
    script.Parse(GetParam().lines);
    EXPECT_EQ(Outline(script), GetParam().outline);
}

// A condition's text is the line with its keyword taken out, which is why "( action = a)" starts
// with a space and the indented case shows three. An "else" inside a word is cut out the same way,
// turning "mtp elsewhere" into "(mtp where)". A bare "action" is a blank statement, and
// FirstLineAloneIsTheScript shows that only the first node is parsed.
INSTANTIATE_TEST_SUITE_P(Grammar, ScriptShape, testing::Values(
    ShapeCase{"BlockOfStatements", {"begin", "change open", "runsound knock", "end"},
              "begin[action(change open) action(runsound knock)]"},
    ShapeCase{"BeginIsFoundWithoutRegardToCase", {"BEGIN", "change open", "END"}, "begin[action(change open)]"},
    ShapeCase{"EmptyBlock", {"begin", "end"}, "begin"},
    ShapeCase{"IfInsideBegin",
              {"begin", "if action = handmouseclick", "change open", "endif", "runsound knock", "end"},
              "begin[if[boolif1( action = handmouseclick)[action(change open)]] action(runsound knock)]"},
    ShapeCase{"ElseifChainWithElse",
              {"begin", "if action = a", "change a", "elseif action = b", "change b", "elseif action = c",
               "else", "change other", "endif", "end"},
              "begin[if[boolif1( action = a)[action(change a)] boolelseif1( action = b)[action(change b)] "
              "boolelseif1( action = c) boolelse1[action(change other)]]]"},
    ShapeCase{"NestedIfInABranch",
              {"begin", "if action = a", "if action = a", "change deep", "endif", "change a", "endif", "end"},
              "begin[if[boolif1( action = a)[if[boolif1( action = a)[action(change deep)]] action(change a)]]]"},
    ShapeCase{"BlockInABranch", {"if action = a", "begin", "change a", "end", "endif"},
              "if[boolif1( action = a)[begin[action(change a)]]]"},
    ShapeCase{"CapitalIfIsAStatement", {"begin", "If action = mouseclick", "change open", "end"},
              "begin[action(If action = mouseclick) action(change open)]"},
    ShapeCase{"IndentedIfIsAnIf", {"begin", "  if action = a", "change a", "endif", "end"},
              "begin[if[boolif1(   action = a)[action(change a)]]]"},
    // "friend" contains "end": the block ends on that line.
    ShapeCase{"EndInsideAWordEndsTheBlock",
              {"begin", "change open", "mtp toobj_friend_changestate_open", "change never", "end"},
              "begin[action(change open)]"},
    // The first line after "begin" is a statement whatever letters it holds; only the word
    // "end" itself ends the block there.
    ShapeCase{"FirstStatementContainingEndIsKept",
              {"begin", "mtp toobj_friend_changestate_open", "end"},
              "begin[action(mtp toobj_friend_changestate_open)]"},
    ShapeCase{"FirstStatementStartingWithEndIsKept", {"begin", "endless loop", "change a", "end"},
              "begin[action(endless loop) action(change a)]"},
    ShapeCase{"EndWordFirstEndsTheBlockWhateverFollows", {"begin", "End of the block", "change never"}, "begin"},
    // A branch ends only at "elseif", "else" or "endif"; "end" alone is a statement there.
    ShapeCase{"EndInsideAWordStaysInABranch",
              {"begin", "if action = a", "mtp toobj_friend_changestate_open", "endif", "end"},
              "begin[if[boolif1( action = a)[action(mtp toobj_friend_changestate_open)]]]"},
    ShapeCase{"ElseInsideAWordEndsABranch",
              {"if action = a", "change open", "mtp elsewhere", "change b", "endif"},
              "if[boolif1( action = a)[action(change open)] boolelse1(mtp where)[action(change b)]]"},
    ShapeCase{"FirstLineAloneIsTheScript", {"change open", "change closed"}, "action(change open)"},
    ShapeCase{"BlankLinesAreStatements", {"begin", "", "end"}, "begin[action]"}),
    ShapeName);

// Each script uses lowercase keywords and one node per line, so printing must give back exactly
// the lines that were parsed.
TEST(ScriptPrint, CanonicalScriptsPrintAsTheyWereWritten) {
    const std::vector<std::vector<std::string>> scripts = {
        {"begin", "change open", "end"},
        {"begin", "if action = handmouseclickhatch", "change open", "runsound creak", "elseif action = *head",
         "mtp toobj_doctor_runstate_wave", "else", "change closed", "endif", "end"},
        {"begin", "if action = a", "begin", "if action = b", "change b", "endif", "end", "endif", "end"},
        {"if action = a", "else", "endif"},
    };
    for (const auto& lines : scripts) {
        ScriptState script;
        script.Parse(lines);
        std::vector<std::string> printed = {"kept"};
        script.PrintScript(printed);
        printed.erase(printed.begin());  // PrintScript appends
        EXPECT_EQ(printed, lines);
    }
}

TEST(ScriptPrint, PrintingAndParsingAgainKeepsTheTree) {
    // The input mixes case and puts extra words after "begin" and "else". The printed lines may
    // differ from it, but they must parse back to the same outline.
    const std::vector<std::string> lines = {"Begin here", "  if   action = a", "change a", "ELSEIF action = b",
                                            "else whatever", "change c", "endif", "If x", "end"};
    ScriptState first;
    first.Parse(lines);
    std::vector<std::string> printed;
    first.PrintScript(printed);
    ScriptState second;
    second.Parse(printed);
    EXPECT_EQ(Outline(second), Outline(first));
    EXPECT_EQ(printed.front(), "begin");
    EXPECT_EQ(printed.back(), "end");
}

TEST(ScriptPrint, AnEmptyScriptPrintsNothing) {
    ScriptState script;
    script.Parse({});
    std::vector<std::string> printed;
    script.PrintScript(printed);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(script.Root(), nullptr);
}

TEST(CommandParse, LeavesPosOnTheLastLineOfTheNodeAndClearsTheBranchMarker) {
    const std::vector<std::string> lines = {"x", "if action = a", "change a", "else", "change b", "endif", "after"};
    Command command;
    // pos counts lines from 1 here: 2 is the "if" line, and after Parse it sits on 6, the "endif"
    // that closed the node.
    size_t pos = 2;
    std::string state;
    command.Parse(lines, pos, state);
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(state, "");
    EXPECT_EQ(command.KindName(), "if");

    Command branch;
    pos = 4;
    // The state carries the enclosing context with the branch kind appended; parsing the else
    // branch removes its own "boolelse1" and leaves "begin".
    state = "beginboolelse1";
    branch.Parse(lines, pos, state);
    EXPECT_EQ(branch.KindName(), "boolelse1");
    EXPECT_EQ(pos, 6u);  // on the "endif" that ended it
    EXPECT_EQ(state, "begin");
}

// ---- Scripts that are not well formed: never a crash, always a report with file and line ----

namespace {

// One expected report: the line it names and a piece of text its message must contain.
struct Problem {
    int line;
    std::string messagePart;
};

struct MalformedCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Problem> problems;
    const char* outline;
};

std::string MalformedName(const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; }

}  // namespace

class MalformedScript : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedScript, StopsAtTheEndAndReportsWhereTheFaultIs) {
    const auto& c = GetParam();
    Diagnostics diag;
    diag.SetQuiet(true);
    ScriptState script("door");
    // Every problem must name this file, and the outline shows what was kept of the lines.
    script.Parse(c.lines, "\\Info\\door\\script.txt", &diag);
    EXPECT_EQ(Outline(script), c.outline);

    // ASSERT so the loop below never indexes past the recorded problems, which are compared in the
    // order they were reported.
    ASSERT_EQ(diag.Problems().size(), c.problems.size());
    for (size_t i = 0; i < c.problems.size(); ++i) {
        const auto& p = diag.Problems()[i];
        EXPECT_EQ(p.file, "\\Info\\door\\script.txt");
        EXPECT_EQ(p.line, c.problems[i].line) << p.message;
        EXPECT_NE(p.message.find(c.problems[i].messagePart), std::string::npos) << p.message;
    }

    // Running and printing what was parsed is safe too.
    RecordingTarget target;
    script.Execute(ActionIs("a"), target);
    std::vector<std::string> printed;
    script.PrintScript(printed);
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedScript, testing::Values(
    MalformedCase{"BeginWithoutEnd", {"begin", "change a"}, {{1, "begin without end"}}, "begin[action(change a)]"},
    MalformedCase{"BeginAlone", {"begin"}, {{1, "begin without end"}}, "begin"},
    MalformedCase{"IfWithoutEndif", {"if action = a", "change a"}, {{1, "if without endif"}},
                  "if[boolif1( action = a)[action(change a)]]"},
    // The branch reads the block's "end" as a statement and runs out of lines: both are open.
    MalformedCase{"IfWithoutEndifInABlock", {"begin", "if action = a", "change a", "end"},
                  {{2, "if without endif"}, {1, "begin without end"}},
                  "begin[if[boolif1( action = a)[action(change a) action(end)]]]"},
    MalformedCase{"ElseWithoutEndif", {"begin", "if action = a", "else"},
                  {{2, "if without endif"}, {1, "begin without end"}},
                  "begin[if[boolif1( action = a) boolelse1]]"},
    MalformedCase{"ConditionWithTooFewWords", {"begin", "if action", "change a", "endif", "end"},
                  {{2, "never holds"}}, "begin[if[boolif1( action)[action(change a)]]]"},
    MalformedCase{"ElseifWithoutPattern", {"if action = a", "elseif", "endif"}, {{2, "never holds"}},
                  "if[boolif1( action = a) boolelseif1]"},
    MalformedCase{"LinesAfterTheEnd", {"begin", "change a", "end", "", "change b"},
                  {{5, "never runs"}}, "begin[action(change a)]"},
    MalformedCase{"EndInsideAWordCutsTheBlockShort",
                  {"begin", "change a", "mtp toobj_friend_changestate_open", "change b", "end"}, {{4, "never runs"}},
                  "begin[action(change a)]"},
    MalformedCase{"LoneStarPattern", {"if action = *", "change a", "endif"}, {{1, "holds only for an empty value"}},
                  "if[boolif1( action = *)[action(change a)]]"},
    // Inside a block the line would end the block first; at the top or in a branch the "if" ends at once.
    MalformedCase{"IfLineWithEnd", {"if action = friendmouseclick", "change a", "endif"},
                  {{1, "contains \"end\" or \"else\""}, {2, "never runs"}}, "if"},
    MalformedCase{"IfLineWithElse", {"if action = elsewhere", "change a", "endif"},
                  {{1, "contains \"end\" or \"else\""}}, "if[boolelse1(if action = where)[action(change a)]]"},
    MalformedCase{"StrayElseAndEndifInABlock", {"begin", "else", "change a", "endif", "end"},
                  {{5, "never runs"}}, "begin[action(else) action(change a)]"}),
    MalformedName);

TEST(MalformedScript, DeepNestingIsCutOffWithoutExhaustingTheStack) {
    // 5000 nested blocks with five ifs beneath them, deeper than the parser goes before it cuts
    // off.
    std::vector<std::string> lines(5000, "begin");
    lines.insert(lines.end(), 5, "if action = a");
    Diagnostics diag;
    diag.SetQuiet(true);
    ScriptState script;
    script.Parse(lines, "deep.txt", &diag);
    ASSERT_NE(script.Root(), nullptr);
    bool cutOff = false, unclosed = false;
    for (const auto& p : diag.Problems()) {
        cutOff = cutOff || p.message.find("nested too deeply") != std::string::npos;
        unclosed = unclosed || (p.line == 1 && p.message == "begin without end");
    }
    EXPECT_TRUE(cutOff);
    EXPECT_TRUE(unclosed);
    RecordingTarget target;
    script.Execute(ActionIs("a"), target);
    // 4805 statements: the first 200 lines open nested nodes, and the remaining 4800 begins and 5
    // ifs run as plain statements.
    EXPECT_EQ(target.statements.size(), 5000u + 5u - 200u);  // the lines past the cut-off are statements
}

TEST(MalformedScript, WithoutAFileNameComplaintsNameTheScript) {
    Diagnostics diag;
    diag.SetQuiet(true);
    ScriptState script("doorscript");
    // With an empty file name, reports use the name given to ScriptState.
    script.Parse({"begin"}, "", &diag);
    ASSERT_EQ(diag.Count(), 1u);
    EXPECT_EQ(diag.Problems()[0].file, "doorscript");
}
