#pragma once
// A named script: the parsed tree of one script file, run when the player acts on an object or
// by the "runscript" message. Statements are carried out by the object the script acts for,
// through ScriptTarget::Interpret.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/ScriptSource.h"

class ContentFiles;
class Diagnostics;

// What a script acts on: the object that runs it (its derived object).
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void Interpret(const std::string& statement, bool verifyMode, bool& isValid) = 0;
};

// A script variable. The system only makes text variables ("action").
struct variable {
    std::string m_strName;
    std::string m_strType = "string";
    std::string m_pValue;
};
using Variables = std::vector<variable>;  // looked up by name without regard to case

// The first variable of that name (compared without regard to case), or nullptr.
const variable* FindVariable(const Variables& variables, std::string_view name);

class Command;

class ScriptState {
public:
    ScriptState();
    explicit ScriptState(std::string name);
    ~ScriptState();

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // Parses the lines of a script. fileName and diag (optional) are for complaints with line
    // numbers: a block without "end" or an "if" without "endif" (parsing stops at the last line),
    // a condition with fewer than three words (it never holds), lines after the end of the script
    // (they never run). While the script runs, a condition naming a variable that was not passed
    // reads it as empty text and is reported once.
    void Parse(const std::vector<std::string>& script, const std::string& fileName = "", Diagnostics* diag = nullptr);
    // The same for lines read by ReadScriptLines: complaints name the file and line each line
    // came from, also for lines of a subscript file.
    void Parse(const ScriptLines& source, Diagnostics* diag);
    // Runs the script. A statement may run further scripts, this one included; the tree is only
    // read, but the ScriptState must outlive the call.
    void Execute(const Variables& variables, ScriptTarget& obj) const;
    // Appends the tree as lines (verification).
    void PrintScript(std::vector<std::string>& script) const;
    const Command* Root() const { return m_root.get(); }

private:
    void ParseLines(const std::vector<std::string>& script);

    std::string m_name;
    std::unique_ptr<Command> m_root;
    ScriptSourceMap m_source;  // names file and line in complaints while parsing and running
};

// Reads a script file: every line in order, except that a line containing "subscript" (any
// case) is replaced by all lines of the file named by its second space-separated word. The
// included lines are taken as they are (a "subscript" line inside them stays). resolvePath turns
// that word into a full file name (the loaders resolve tokens differently). Missing files give
// the "File ... not found" message of OpenContentFile and contribute no lines.
std::vector<std::string> ReadScriptFile(ContentFiles& files, const std::string& fullName,
                                        const std::function<std::string(const std::string&)>& resolvePath);
// The same, keeping for each line the file and line it was read from (for ScriptState::Parse).
ScriptLines ReadScriptLines(ContentFiles& files, const std::string& fullName,
                            const std::function<std::string(const std::string&)>& resolvePath);
