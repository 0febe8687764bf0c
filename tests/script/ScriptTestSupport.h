#pragma once
// Shared helpers of the script tests: a ScriptTarget that records the statements it is asked to
// carry out, variables as the mouse dispatch makes them, and a one-line outline of a parsed tree.
#include <functional>
#include <string>
#include <vector>

#include "script/Command.h"
#include "script/ScriptState.h"

class RecordingTarget : public ScriptTarget {
public:
    void Interpret(const std::string& statement, bool verifyMode, bool& isValid) override {
        statements.push_back(statement);
        if (verifyMode) askedToVerify = true;
        (void)isValid;
        if (onStatement) onStatement(statement);
    }

    std::vector<std::string> statements;
    bool askedToVerify = false;
    std::function<void(const std::string&)> onStatement;
};

inline Variables ActionIs(const std::string& value) { return {variable{"action", "string", value}}; }

// "begin[boolif1( action = x)[action(change a)]]": kind, text in parentheses, children in brackets.
inline std::string Outline(const Command& c) {
    std::string s(c.KindName());
    if (!c.Text().empty()) s += "(" + c.Text() + ")";
    if (!c.Children().empty()) {
        s += "[";
        for (size_t i = 0; i < c.Children().size(); ++i) s += (i ? " " : "") + Outline(c.Children()[i]);
        s += "]";
    }
    return s;
}

inline std::string Outline(const ScriptState& script) { return script.Root() ? Outline(*script.Root()) : "(none)"; }
