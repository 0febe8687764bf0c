#pragma once
// One node of a parsed script: a "begin" block, an "if" with its branches, a branch
// ("boolif1", "boolelseif1", "boolelse1") or an action statement.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptCondition.h"
#include "script/ScriptSource.h"
#include "script/ScriptState.h"

class Command {
public:
    enum class Kind : std::uint8_t { Begin, If, BoolIf, BoolElseIf, BoolElse, Action };

    Kind GetKind() const { return m_kind; }
    // "begin", "if", "boolif1", "boolelseif1", "boolelse1" or "action".
    std::string_view KindName() const;
    // An action's whole source line; a branch's condition (its line without the keyword).
    const std::string& Text() const { return m_text; }
    const std::vector<Command>& Children() const { return m_children; }
    // Where the node's first line was read from.
    ScriptLineOrigin Origin() const { return m_origin; }

    // "true" when a branch ran (its condition held, or it is an "else"), "false" when its
    // condition failed, empty for the other kinds. source, when given, receives complaints.
    std::string_view Execute(const Variables& variables, ScriptTarget& obj,
                             const ScriptSourceMap* source = nullptr) const;
    // Appends the node as script lines.
    void PrintCommand(std::vector<std::string>& script) const;
    // Parses the node that starts at the 1-based line pos of script and leaves pos on its last
    // line ("end", "endif", or the line before the "elseif", "else" or "endif" ending a branch).
    // scriptState carries the kind of branch to parse from an "if" to its branch. A block or
    // "if" that runs out of lines stops at the end, reported to source; pos is then the last
    // line (past it after a branch, so that its "if" sees the missing "endif").
    void Parse(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
               const ScriptSourceMap* source = nullptr);

private:
    void ParseAt(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                 const ScriptSourceMap* source, int depth);
    void ParseBranch(const std::string& line, const std::vector<std::string>& script, size_t& pos,
                     std::string& scriptState, const ScriptSourceMap* source, int depth);
    void ParseBlock(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                    const ScriptSourceMap* source, int depth);
    void ParseIf(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                 const ScriptSourceMap* source, int depth);
    Command& AddChild();
    bool ConditionHolds(const Variables& variables, const ScriptSourceMap* source) const;
    void RunChildren(const Variables& variables, ScriptTarget& obj, const ScriptSourceMap* source) const;

    Kind m_kind = Kind::Action;
    std::string m_text;
    std::vector<Command> m_children;
    ScriptCondition m_condition;  // branches "boolif1" and "boolelseif1" only
    ScriptLineOrigin m_origin;
};
