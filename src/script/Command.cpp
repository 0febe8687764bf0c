#include "script/Command.h"

#include <utility>

#include "shell/StringProcedures.h"

namespace {

// Nodes nested deeper than this are read as plain statements: a runaway file of "begin" lines
// must not exhaust the stack.
constexpr int kMaxNesting = 200;

const std::string* LineAt(const std::vector<std::string>& script, size_t pos) {
    return pos >= 1 && pos <= script.size() ? &script[pos - 1] : nullptr;
}

std::string_view FirstWord(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const size_t end = line.find(' ', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The keywords are found anywhere in a line, whole word or not: "mtp toobj_friend_..." ends a
// block because "friend" contains "end".
bool Has(const std::string& line, std::string_view keyword) { return ContainsNoCase(line, keyword); }
bool EndsBranch(const std::string& line) { return Has(line, "endif") || Has(line, "else"); }  // "elseif" has "else"

void RemoveMarker(std::string& scriptState, std::string_view marker) { scriptState = SF_remove(scriptState, marker); }

}  // namespace

std::string_view Command::KindName() const {
    switch (m_kind) {
    case Kind::Begin: return "begin";
    case Kind::If: return "if";
    case Kind::BoolIf: return "boolif1";
    case Kind::BoolElseIf: return "boolelseif1";
    case Kind::BoolElse: return "boolelse1";
    case Kind::Action: return "action";
    }
    return "action";
}

Command& Command::AddChild() { return m_children.emplace_back(); }

void Command::Parse(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                    const ScriptSourceMap* source) {
    ParseAt(script, pos, scriptState, source, 0);
}

void Command::ParseAt(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                      const ScriptSourceMap* source, int depth) {
    m_kind = Kind::Action;
    m_text.clear();
    m_children.clear();
    m_condition = ScriptCondition();
    m_origin = source ? source->OriginOf(pos) : ScriptLineOrigin{0, static_cast<int>(pos)};
    const std::string* line = LineAt(script, pos);
    if (!line) return;  // nothing to read: an empty statement

    if (Has(scriptState, "bool")) {
        ParseBranch(*line, script, pos, scriptState, source, depth);
        return;
    }
    const std::string_view first = FirstWord(*line);
    const bool opensBlock = EqualsNoCase(first, "begin");
    const bool opensIf = first == "if";  // the one keyword whose case counts: "If ..." is a statement
    if ((opensBlock || opensIf) && depth >= kMaxNesting) {
        if (source) source->Warn(m_origin, "blocks nested too deeply; the line is read as a statement");
        m_text = *line;
        return;
    }
    if (opensBlock) ParseBlock(script, pos, scriptState, source, depth);
    else if (opensIf) ParseIf(script, pos, scriptState, source, depth);
    else m_text = *line;
}

void Command::ParseBranch(const std::string& line, const std::vector<std::string>& script, size_t& pos,
                          std::string& scriptState, const ScriptSourceMap* source, int depth) {
    static constexpr std::pair<std::string_view, Kind> kMarkers[] = {
        {"boolif1", Kind::BoolIf}, {"boolelseif1", Kind::BoolElseIf}, {"boolelse1", Kind::BoolElse}};
    m_kind = Kind::BoolIf;
    std::string_view marker = "bool";  // a state with no known marker still must not stay a branch
    for (const auto& [name, kind] : kMarkers) {
        if (Has(scriptState, name)) {
            m_kind = kind;
            marker = name;
            break;
        }
    }
    RemoveMarker(scriptState, marker);

    if (Has(line, "elseif")) m_text = SF_remove(line, "elseif");
    else if (Has(line, "else")) m_text = SF_remove(line, "else");
    else m_text = SF_remove(line, "if");
    if (m_kind != Kind::BoolElse) {
        m_condition = ScriptCondition::FromText(m_text);
        // Too few words: the branch never holds. Said at parse time, so once per script line.
        if (!m_condition.IsComplete() && source)
            source->Warn(m_origin, "condition \"" + m_text + "\" needs a variable, a second word and a pattern; it never holds");
        if (m_condition.IsLoneStar() && source)
            source->Warn(m_origin, "the pattern \"*\" alone holds only for an empty value; write no branch condition "
                                   "(\"else\") to take every value");
    }

    // The branch's statements run up to the next "elseif", "else" or "endif" line. Running out of
    // lines leaves pos past the end, where the enclosing "if" reports its missing "endif".
    for (;;) {
        ++pos;
        const std::string* next = LineAt(script, pos);
        if (!next || EndsBranch(*next)) return;
        AddChild().ParseAt(script, pos, scriptState, source, depth + 1);
    }
}

void Command::ParseBlock(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                         const ScriptSourceMap* source, int depth) {
    m_kind = Kind::Begin;
    scriptState += "begin";
    // The first line after "begin" is always a statement, whatever letters it holds ("mtp
    // toobj_friend_..." is one), unless it is the word "end" itself: an empty "begin"/"end" pair
    // is an empty block, not a block that swallows its "end" and runs on. Every later line that
    // contains "end" ends the block.
    for (++pos;; ++pos) {
        const std::string* current = LineAt(script, pos);
        if (!current) {
            if (source) source->Warn(m_origin, "begin without end");
            pos = script.size();
            break;
        }
        const bool first = m_children.empty();
        if (first ? EqualsNoCase(FirstWord(*current), "end") : Has(*current, "end")) break;
        AddChild().ParseAt(script, pos, scriptState, source, depth + 1);
    }
    RemoveMarker(scriptState, "begin");
}

void Command::ParseIf(const std::vector<std::string>& script, size_t& pos, std::string& scriptState,
                      const ScriptSourceMap* source, int depth) {
    m_kind = Kind::If;
    scriptState += "if";
    // The keywords are letter sequences: an "if" line that holds "end" has no branches at all, and
    // one that holds "else" becomes a branch that always runs. Both are surely not meant.
    if (source) {
        const std::string& line = script[pos - 1];
        if (Has(line, "end") || Has(line, "else"))
            source->Warn(m_origin, "the \"if\" line contains \"end\" or \"else\", which changes how it is read");
    }
    // The first branch starts on the "if" line itself; each branch leaves pos on the line that
    // ended it, which starts the next branch unless it is the "endif". A branch always moves pos
    // on, so this ends.
    for (const std::string* current = LineAt(script, pos);; current = LineAt(script, pos)) {
        if (!current) {
            if (source) source->Warn(m_origin, "if without endif");
            pos = script.size();
            break;
        }
        if (Has(*current, "end")) break;
        if (Has(*current, "elseif")) scriptState += "boolelseif1";
        else if (Has(*current, "else")) scriptState += "boolelse1";
        else scriptState += "boolif1";
        AddChild().ParseAt(script, pos, scriptState, source, depth + 1);
    }
    RemoveMarker(scriptState, "if");
}

bool Command::ConditionHolds(const Variables& variables, const ScriptSourceMap* source) const {
    if (!m_condition.IsComplete()) return false;  // reported when parsed
    const variable* v = FindVariable(variables, m_condition.VariableName());
    if (v) return m_condition.Holds(v->m_pValue);
    // A variable the script was not given reads as empty text; the author hears of it once.
    if (source)
        source->Warn(m_origin, "the script was not given the variable \"" + m_condition.VariableName() +
                                   "\"; its value is taken as empty");
    return m_condition.Holds("");
}

void Command::RunChildren(const Variables& variables, ScriptTarget& obj, const ScriptSourceMap* source) const {
    for (const Command& child : m_children) child.Execute(variables, obj, source);
}

std::string_view Command::Execute(const Variables& variables, ScriptTarget& obj, const ScriptSourceMap* source) const {
    switch (m_kind) {
    case Kind::Begin:
        RunChildren(variables, obj, source);
        return "";
    case Kind::Action: {
        bool isValid = false;
        obj.Interpret(m_text, false, isValid);
        return "";
    }
    case Kind::BoolElse:
        RunChildren(variables, obj, source);
        return "true";
    case Kind::BoolIf:
    case Kind::BoolElseIf:
        if (!ConditionHolds(variables, source)) return "false";
        RunChildren(variables, obj, source);
        return "true";
    case Kind::If:
        for (const Command& branch : m_children)
            if (branch.Execute(variables, obj, source) == "true") break;
        return "";
    }
    return "";
}

void Command::PrintCommand(std::vector<std::string>& script) const {
    switch (m_kind) {
    case Kind::Begin:
        script.emplace_back("begin");
        for (const Command& child : m_children) child.PrintCommand(script);
        script.emplace_back("end");
        return;
    case Kind::If:
        for (const Command& branch : m_children) branch.PrintCommand(script);
        script.emplace_back("endif");
        return;
    case Kind::BoolIf:
    case Kind::BoolElseIf:
    case Kind::BoolElse: {
        const char* keyword = m_kind == Kind::BoolIf ? "if" : m_kind == Kind::BoolElseIf ? "elseif" : "else";
        script.push_back(keyword + m_text);
        for (const Command& child : m_children) child.PrintCommand(script);
        return;
    }
    case Kind::Action:
        script.push_back(m_text);
        return;
    }
}
