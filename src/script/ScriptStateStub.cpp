// TEMPORARY stand-in for the script parser until it is merged; deleted then. It keeps the lines,
// and runs a script as its action lines in order (no conditions): enough for scripts made of
// plain statements in a begin/end block.
#include "script/ScriptState.h"

#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

class Command {
public:
    std::vector<std::string> lines;
};

ScriptState::ScriptState() = default;
ScriptState::ScriptState(std::string name) : m_name(std::move(name)) {}
ScriptState::~ScriptState() = default;

void ScriptState::Parse(const std::vector<std::string>& script, const std::string& fileName, Diagnostics* diag) {
    m_root = std::make_unique<Command>();
    m_root->lines = script;
    m_fileName = fileName;
    m_diag = diag;
}

void ScriptState::Execute(const Variables&, ScriptTarget& obj) const {
    if (!m_root) return;
    for (const auto& line : m_root->lines) {
        auto words = SplitNonEmpty(line, " ");
        if (words.empty() || EqualsNoCase(words[0], "begin") || ContainsNoCase(line, "end")) continue;
        bool ignored = false;
        obj.Interpret(line, false, ignored);
    }
}

void ScriptState::PrintScript(std::vector<std::string>& script) const {
    if (m_root) script.insert(script.end(), m_root->lines.begin(), m_root->lines.end());
}

std::vector<std::string> ReadScriptFile(ContentFiles& files, const std::string& fullName,
                                        const std::function<std::string(const std::string&)>& resolvePath) {
    std::vector<std::string> out;
    auto in = files.OpenContentFile(fullName, FileMode::Read, false);
    if (!in) return out;
    for (const auto& line : in->Lines()) {
        if (!ContainsNoCase(line, "subscript")) {
            out.push_back(line);
            continue;
        }
        auto words = SplitNonEmpty(line, " ");
        if (words.size() < 2) continue;
        auto sub = files.OpenContentFile(resolvePath(words[1]), FileMode::Read, false);
        if (sub) out.insert(out.end(), sub->Lines().begin(), sub->Lines().end());
    }
    return out;
}
