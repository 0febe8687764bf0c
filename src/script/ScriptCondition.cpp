#include "script/ScriptCondition.h"

#include "shell/StringProcedures.h"

ScriptCondition ScriptCondition::FromText(std::string_view condition) {
    ScriptCondition c;
    auto words = SplitNonEmpty(condition, " ");
    if (words.size() < 3) return c;
    c.m_variable = std::move(words[0]);
    std::string& pattern = words[2];
    const size_t star = pattern.find('*');
    if (star == std::string::npos) {
        c.m_match = Match::Equals;
    } else {
        pattern.erase(star, 1);
        // A lone "*" leaves an empty pattern whose first occurrence must end the value: only an
        // empty value does that. (The parser warns where content writes it.)
        if (pattern.empty()) c.m_match = Match::EmptyValue;
        else c.m_match = star == 0 ? Match::FirstOccurrenceEnds : Match::StartsWith;
    }
    c.m_pattern = std::move(pattern);
    return c;
}

bool ScriptCondition::Holds(std::string_view value) const {
    switch (m_match) {
    case Match::Never: return false;
    case Match::EmptyValue: return value.empty();
    case Match::Equals: return EqualsNoCase(value, m_pattern);
    case Match::StartsWith:
        return value.size() >= m_pattern.size() && EqualsNoCase(value.substr(0, m_pattern.size()), m_pattern);
    case Match::FirstOccurrenceEnds: {
        // Not a plain "ends with": "*head" fails on "mouseclickheadhead" because the first "head"
        // is not the one at the end.
        const size_t at = FindNoCase(value, m_pattern);
        return at != std::string_view::npos && at + m_pattern.size() == value.size();
    }
    }
    return false;
}
