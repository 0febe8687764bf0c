#include "shell/Diagnostics.h"

#include <cstdio>

std::string FormatProblem(const ContentProblem& p) {
    std::string out = p.file;
    if (p.line > 0) out += ":" + std::to_string(p.line);
    out += ": " + p.message;
    return out;
}

void Diagnostics::Warn(const std::string& file, int line, const std::string& message) {
    ContentProblem p{file, line, message};
    if (!m_quiet) std::fprintf(stderr, "%s\n", FormatProblem({ShownPath(file), line, message}).c_str());
    m_problems.push_back(std::move(p));
}

void Diagnostics::WarnOnce(const std::string& file, int line, const std::string& message) {
    std::string key = file + "\n" + std::to_string(line) + "\n" + message;
    if (!m_seen.insert(key).second) return;
    Warn(file, line, message);
}

void Diagnostics::Note(const std::string& message) {
    if (!m_quiet) std::fprintf(stderr, "%s\n", message.c_str());
}
