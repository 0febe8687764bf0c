/*
 * Tests ScriptState::Execute. After Parse builds a tree from the lines, Execute walks that tree
 * with a set of variables and hands each statement to a RecordingTarget, which keeps the
 * statements in order. The cases cover which branch of an if chain runs and how patterns compare
 * the action value. They also cover how a missing variable reads and is reported, a statement that
 * runs the same script again, and the values that branch nodes return.
 */
#include <gtest/gtest.h>

#include "script/ScriptTestSupport.h"
#include "shell/Diagnostics.h"

namespace {

using Lines = std::vector<std::string>;

// Parses with no file name or diagnostics, runs once and returns the statements in the order they
// reached the target; the run must leave target.askedToVerify false.
Lines RunScript(const Lines& script, const Variables& variables) {
    ScriptState state("s");
    state.Parse(script);
    RecordingTarget target;
    state.Execute(variables, target);
    EXPECT_FALSE(target.askedToVerify);
    return target.statements;
}

struct WildcardCase {
    const char* action;
    const char* pattern;
    bool holds;
};

}  // namespace

class ScriptWildcard : public testing::TestWithParam<WildcardCase> {};

TEST_P(ScriptWildcard, ABranchRunsExactlyWhenItsPatternHolds) {
    const auto& c = GetParam();
    // A two-way if: exactly one of "change hit" and "change miss" must come out, so a holding
    // pattern runs its branch and a failing one reaches the else.
    const Lines script = {"begin", std::string("if action = ") + c.pattern, "change hit", "else", "change miss",
                          "endif", "end"};
    EXPECT_EQ(RunScript(script, ActionIs(c.action)), Lines{c.holds ? "change hit" : "change miss"})
        << c.action << " against " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(ActionPatterns, ScriptWildcard, testing::Values(
    WildcardCase{"wrenchmouseclickhead", "*mouseclickhead", true},
    WildcardCase{"wrenchmouseclickhead", "wrench*", true},
    WildcardCase{"wrenchmouseclickhead", "mouseclick*", false},
    WildcardCase{"wrenchmouseclickhead", "*mouseclick", false},
    WildcardCase{"mouseclickheadhead", "*head", false},
    WildcardCase{"handmouseclickhatch", "handmouseclickhatch", true},
    WildcardCase{"HANDmouseclickHatch", "handmouseclickhatch", true},
    WildcardCase{"nothandmouseclick", "handmouseclick", false}));

namespace {

struct BranchCase {
    const char* action;
    Lines ran;
};

// The first three patterns all match "handmouseclickhead", so for that value only their order
// decides which branch runs. The else holds two statements to show that a branch runs every line
// it holds.
const Lines kChain = {"begin",
                      "change first",
                      "if action = handmouseclickhead",
                      "change head",
                      "elseif action = *mouseclickhead",
                      "change toolonhead",
                      "elseif action = hand*",
                      "change hand",
                      "else",
                      "change other",
                      "runsound shrug",
                      "endif",
                      "change last",
                      "end"};

}  // namespace

class ScriptBranches : public testing::TestWithParam<BranchCase> {};

TEST_P(ScriptBranches, TheFirstBranchThatHoldsRunsAndNoOther) {
    Lines expected = {"change first"};
    expected.insert(expected.end(), GetParam().ran.begin(), GetParam().ran.end());
    expected.push_back("change last");
    EXPECT_EQ(RunScript(kChain, ActionIs(GetParam().action)), expected) << GetParam().action;
}

INSTANTIATE_TEST_SUITE_P(ElseifChain, ScriptBranches, testing::Values(
    BranchCase{"handmouseclickhead", {"change head"}},              // the later two would hold as well
    BranchCase{"wrenchmouseclickhead", {"change toolonhead"}},
    BranchCase{"handmouseclickarm", {"change hand"}},
    BranchCase{"wrenchmouseclickarm", {"change other", "runsound shrug"}},
    BranchCase{"", {"change other", "runsound shrug"}}));

TEST(ScriptExecute, AnIfWithoutElseRunsNothingWhenNoBranchHolds) {
    const Lines script = {"begin", "if action = a", "change a", "elseif action = b", "change b", "endif", "end"};
    EXPECT_TRUE(RunScript(script, ActionIs("c")).empty());
}

TEST(ScriptExecute, LaterBranchesAreNotEvenEvaluatedOnceOneHeld) {
    // The second branch names a variable the script is not given; evaluating it would report.
    const Lines script = {"begin", "if action = a", "change a", "elseif missing = x", "change x", "endif", "end"};
    Diagnostics diag;
    diag.SetQuiet(true);
    // This Parse takes the file name that reports name and the diagnostics that conditions report
    // into.
    ScriptState state;
    state.Parse(script, "s.txt", &diag);
    RecordingTarget target;
    state.Execute(ActionIs("a"), target);
    EXPECT_EQ(target.statements, Lines{"change a"});
    // A count of zero shows the elseif naming "missing" was never evaluated.
    EXPECT_EQ(diag.Count(), 0u);
}

TEST(ScriptExecute, CapitalIfIsHandedToTheObjectAsAStatement) {
    // Only a lowercase "if" starts a condition; "If" is recorded as an ordinary statement ahead of
    // "change open".
    EXPECT_EQ(RunScript({"begin", "If action = mouseclick", "change open", "end"}, ActionIs("mouseclick")),
              (Lines{"If action = mouseclick", "change open"}));
}

TEST(ScriptExecute, StatementsArePassedWholeWithTheirTokens) {
    // Spaces and the <objectname> token reach the target unchanged.
    EXPECT_EQ(RunScript({"begin", "  runsound <objectname>talk  ", "end"}, ActionIs("x")),
              Lines{"  runsound <objectname>talk  "});
}

TEST(ScriptExecute, TheVariableIsFoundWithoutRegardToCaseAndAmongOthers) {
    Variables variables = {variable{"other", "string", "a"}, variable{"ACTION", "string", "b"}};
    // With no "begin", the if is the root; "Action" finds "ACTION" even though another variable
    // comes first.
    EXPECT_EQ(RunScript({"if Action = b", "change b", "endif"}, variables), Lines{"change b"});
}

TEST(ScriptExecute, AMissingVariableReadsAsEmptyAndIsReportedOnceWithFileAndLine) {
    const Lines script = {"begin", "if mood = *", "change any", "endif", "if mood = happy", "change happy", "else",
                          "change unhappy", "endif", "end"};
    Diagnostics diag;
    diag.SetQuiet(true);
    ScriptState state("face");
    state.Parse(script, "\\Info\\face.txt", &diag);
    RecordingTarget target;
    // In each of the three runs "mood" reads as empty, so the lone "*" holds and "happy" does not,
    // giving "change any" then "change unhappy".
    for (int i = 0; i < 3; ++i) state.Execute(ActionIs("happy"), target);
    EXPECT_EQ(target.statements, (Lines{"change any", "change unhappy", "change any", "change unhappy",
                                        "change any", "change unhappy"}));
    // The lone "*" (it holds for the empty value) is reported when the script is read; then the
    // missing variable once per condition, not once per run.
    ASSERT_EQ(diag.Count(), 3u);
    EXPECT_EQ(diag.Problems()[0].line, 2);
    EXPECT_NE(diag.Problems()[0].message.find("\"*\" alone"), std::string::npos);
    EXPECT_EQ(diag.Problems()[1].file, "\\Info\\face.txt");
    EXPECT_EQ(diag.Problems()[1].line, 2);
    EXPECT_NE(diag.Problems()[1].message.find("\"mood\""), std::string::npos);
    EXPECT_EQ(diag.Problems()[2].line, 5);
}

TEST(ScriptExecute, AConditionWithTooFewWordsNeverHolds) {
    // With only two words the if never holds, even though the action's value equals the variable
    // name, so the else runs.
    EXPECT_EQ(RunScript({"if action", "change a", "else", "change other", "endif"}, ActionIs("action")),
              Lines{"change other"});
    // Even a variable with an empty name does not make it hold.
    EXPECT_EQ(RunScript({"if", "change a", "endif"}, {variable{"", "string", ""}}), Lines{});
}

TEST(ScriptExecute, AStatementMayRunTheSameScriptAgain) {
    ScriptState state("loop");
    state.Parse({"begin", "change before", "if action = again", "mtp runscript_loop", "endif", "change after", "end"});
    RecordingTarget target;
    int nested = 0;
    // Runs after the statement is recorded. nested++ < 2 tests the old count and the ternary reads
    // the new one: the first call runs with "again" (nested 1), the second with "stop" (nested 2),
    // and the "stop" run emits no further runscript line.
    target.onStatement = [&](const std::string& s) {
        if (s == "mtp runscript_loop" && nested++ < 2) state.Execute(ActionIs(nested < 2 ? "again" : "stop"), target);
    };
    state.Execute(ActionIs("again"), target);
    // Each run's "change after" is recorded as it finishes, innermost first, which gives the three
    // at the end.
    EXPECT_EQ(target.statements, (Lines{"change before", "mtp runscript_loop", "change before", "mtp runscript_loop",
                                        "change before", "change after", "change after", "change after"}));
}

TEST(ScriptExecute, AnEmptyOrUnparsedScriptDoesNothing) {
    RecordingTarget target;
    ScriptState never;
    never.Execute(ActionIs("x"), target);
    ScriptState empty;
    empty.Parse({});
    empty.Execute(ActionIs("x"), target);
    EXPECT_TRUE(target.statements.empty());
}

TEST(ScriptExecute, BranchResultsAreTrueFalseOrEmpty) {
    ScriptState state;
    state.Parse({"if action = a", "else", "endif"});
    const Command& ifNode = *state.Root();
    RecordingTarget target;
    // The if node returns an empty string; its branches return "true" or "false" for whether they
    // hold, and the else returns "true" here.
    EXPECT_EQ(ifNode.Execute(ActionIs("a"), target), "");
    EXPECT_EQ(ifNode.Children()[0].Execute(ActionIs("a"), target), "true");
    EXPECT_EQ(ifNode.Children()[0].Execute(ActionIs("b"), target), "false");
    EXPECT_EQ(ifNode.Children()[1].Execute(ActionIs("b"), target), "true");
}
