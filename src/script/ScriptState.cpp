#include "script/ScriptState.h"

#include "script/Command.h"
#include "shell/StringProcedures.h"

const variable* FindVariable(const Variables& variables, std::string_view name) {
    for (const variable& v : variables)
        if (EqualsNoCase(v.m_strName, name)) return &v;
    return nullptr;
}

ScriptState::ScriptState() = default;
ScriptState::ScriptState(std::string name) : m_name(std::move(name)) {}
ScriptState::~ScriptState() = default;

void ScriptState::Parse(const std::vector<std::string>& script, const std::string& fileName, Diagnostics* diag) {
    // Without a file name, complaints name the script.
    m_source = ScriptSourceMap(diag, {fileName.empty() ? m_name : fileName});
    ParseLines(script);
}

void ScriptState::Parse(const ScriptLines& source, Diagnostics* diag) {
    m_source = ScriptSourceMap(diag, source.files, source.origins);
    ParseLines(source.lines);
    m_source.DropLineTable();
}

void ScriptState::ParseLines(const std::vector<std::string>& script) {
    m_root.reset();
    if (script.empty()) return;  // a missing file was already reported; an empty script does nothing
    auto root = std::make_unique<Command>();
    size_t pos = 1;
    std::string scriptState;
    root->Parse(script, pos, scriptState, &m_source);
    // The script is the one statement or block that starts on the first line. Text after it is
    // never run, most often because a line inside the block contains "end" by accident.
    for (size_t after = pos + 1; after <= script.size(); ++after) {
        if (script[after - 1].find_first_not_of(' ') == std::string::npos) continue;
        m_source.Warn(m_source.OriginOf(after), "this line comes after the end of the script and never runs");
        break;
    }
    m_root = std::move(root);
}

void ScriptState::Execute(const Variables& variables, ScriptTarget& obj) const {
    if (m_root) m_root->Execute(variables, obj, &m_source);
}

void ScriptState::PrintScript(std::vector<std::string>& script) const {
    if (m_root) m_root->PrintCommand(script);
}
