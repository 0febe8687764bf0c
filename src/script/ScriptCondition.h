#pragma once
// The test of an "if" or "elseif" branch: "<variable> <any word> <pattern>", for example
// "action = *mouseclickhead". The words are worked out once when the script is parsed, so running
// a script only compares text and never allocates.
#include <cstdint>
#include <string>
#include <string_view>

class ScriptCondition {
public:
    ScriptCondition() = default;
    // Reads a condition text (the branch line without its keyword). Fewer than three words give a
    // condition that never holds; IsComplete tells the parser so that it can report it.
    static ScriptCondition FromText(std::string_view condition);

    bool IsComplete() const { return m_match != Match::Never; }
    // The pattern is a lone "*", which holds only for an empty value (authors often mean "any").
    bool IsLoneStar() const { return m_match == Match::EmptyValue; }
    const std::string& VariableName() const { return m_variable; }
    // Compares without regard to case. A pattern with "*" loses its first "*":
    //   "*xyz": the first occurrence of "xyz" in the value ends the value;
    //   "xyz*" and "x*yz": the value starts with "xyz";
    //   "*" alone: only an empty value.
    // Without "*" the value must equal the pattern.
    bool Holds(std::string_view value) const;

private:
    enum class Match : std::uint8_t { Never, Equals, FirstOccurrenceEnds, StartsWith, EmptyValue };
    std::string m_variable;
    std::string m_pattern;  // without its first "*"
    Match m_match = Match::Never;
};
