/*
 * Records content problems and prints them on stderr in the form "file:line: message". Each
 * recorded problem keeps the name it was given, while the printed line uses ShownPath. WarnOnce
 * and WarnMany share one set of seen keys, built from the file, the line and the message. Quiet
 * mode stops the printing but never the recording, so Count still reflects every problem.
 */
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
    // The newlines keep the parts apart, so different files, lines or messages never produce the
    // same key.
    std::string key = file + "\n" + std::to_string(line) + "\n" + message;
    if (!m_seen.insert(key).second) return;
    Warn(file, line, message);
}

void Diagnostics::WarnMany(const std::vector<std::string>& files, const std::string& message) {
    std::vector<std::string> fresh;
    for (const auto& file : files)
        if (m_seen.insert(file + "\n0\n" + message).second) fresh.push_back(file);
    if (fresh.empty()) return;
    // Recorded directly rather than through Warn, so three fresh files print one line, "first (and
    // 2 more like it): message".
    for (const auto& file : fresh) m_problems.push_back({file, 0, message});
    if (m_quiet) return;
    std::string shown = ShownPath(fresh[0]);
    if (fresh.size() > 1) shown += " (and " + std::to_string(fresh.size() - 1) + " more like it)";
    std::fprintf(stderr, "%s: %s\n", shown.c_str(), message.c_str());
}

// Notes are only printed; they are never recorded and so never add to Count.
void Diagnostics::Note(const std::string& message) {
    if (!m_quiet) std::fprintf(stderr, "%s\n", message.c_str());
}
