/*
 * Tests ScriptCondition, which is built from the text that follows "if" or "elseif". The first
 * word names the variable and the third word is the pattern, and Holds tells whether a value
 * matches that pattern. A parameterised suite runs each value and pattern pair through FromText,
 * and two plain tests cover spacing and texts with fewer than three words.
 */
#include <gtest/gtest.h>

#include "script/ScriptCondition.h"

struct PatternCase {
    const char* value;
    const char* pattern;
    bool holds;
};

class ConditionPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(ConditionPattern, MatchesTheValueByTheWildcardRules) {
    const auto& c = GetParam();
    // The leading space mirrors the text left after "if" is taken from a script line. The second
    // word is not checked, as the "is" in the next test shows.
    auto condition = ScriptCondition::FromText(std::string(" action = ") + c.pattern);
    ASSERT_TRUE(condition.IsComplete());
    EXPECT_EQ(condition.Holds(c.value), c.holds) << "value " << c.value << ", pattern " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Wildcards, ConditionPattern, testing::Values(
    // A leading "*": the first occurrence of the rest must end the value.
    PatternCase{"wrenchmouseclickhead", "*mouseclickhead", true},
    PatternCase{"wrenchmouseclickhead", "*mouseclick", false},
    PatternCase{"mouseclickheadhead", "*head", false},
    PatternCase{"mouseclickhead", "*head", true},
    PatternCase{"head", "*head", true},
    PatternCase{"hea", "*head", false},
    // A later "*": the value must start with the rest.
    PatternCase{"wrenchmouseclickhead", "wrench*", true},
    PatternCase{"wrenchmouseclickhead", "mouseclick*", false},
    PatternCase{"handclickdoor", "hand*click", true},
    PatternCase{"handmouseclick", "hand*click", false},
    PatternCase{"wrench", "wrench*", true},
    PatternCase{"wren", "wrench*", false},
    // Only the first "*" is special.
    PatternCase{"a*b", "*a*b", true},
    PatternCase{"xab", "*a*b", false},
    // A lone "*": the first occurrence of an empty text ends only an empty value.
    PatternCase{"anything", "*", false},
    PatternCase{"", "*", true},
    // Without "*", the whole value, without regard to case.
    PatternCase{"handmouseclick", "handmouseclick", true},
    PatternCase{"HandMouseClick", "handmouseclick", true},
    PatternCase{"WRENCHmouseclickhead", "wrench*", true},
    PatternCase{"handmouseclickhatch", "handmouseclick", false},
    PatternCase{"", "nothing", false}));

TEST(ConditionWords, VariableIsTheFirstWordPatternTheThirdWhateverTheSpacing) {
    auto condition = ScriptCondition::FromText("   action    is   open   extra words");
    ASSERT_TRUE(condition.IsComplete());
    EXPECT_EQ(condition.VariableName(), "action");
    EXPECT_TRUE(condition.Holds("open"));
    // Only the third word is the pattern and the words after it are dropped, so a value that
    // includes them does not match.
    EXPECT_FALSE(condition.Holds("open extra words"));
}

TEST(ConditionWords, FewerThanThreeWordsNeverHold) {
    // " * *" holds only two words, so even a "*" in the pattern's place does not make the
    // condition complete.
    for (const char* text : {"", "   ", " action", " action =", " * *"}) {
        auto condition = ScriptCondition::FromText(text);
        EXPECT_FALSE(condition.IsComplete()) << '"' << text << '"';
        // An incomplete condition is false even for the empty value, which a lone "*" pattern
        // would match.
        EXPECT_FALSE(condition.Holds("")) << '"' << text << '"';
        EXPECT_FALSE(condition.Holds("=")) << '"' << text << '"';
    }
}
