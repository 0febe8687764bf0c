#pragma once
// The diagnostic stream for content problems: every complaint names the file and, for text,
// the line. Problems are warnings and the game goes on; strict mode (content checks, tests of
// the demo edition) turns the count into a failing exit code.
#include <functional>
#include <set>
#include <string>
#include <vector>

struct ContentProblem {
    std::string file;
    int line;  // 0 when the problem is not tied to a line
    std::string message;
};

class Diagnostics {
public:
    // Reports the problem on stderr as "file:line: message" (or "file: message").
    void Warn(const std::string& file, int line, const std::string& message);
    // Reports only the first time this exact problem is seen.
    void WarnOnce(const std::string& file, int line, const std::string& message);
    // One problem found in many files: each is recorded (and counted) once, but people read one
    // line, "first file (and N more like it): message".
    void WarnMany(const std::vector<std::string>& files, const std::string& message);
    // A problem that is not about content (a device that fails to open and so on).
    void Note(const std::string& message);

    const std::vector<ContentProblem>& Problems() const { return m_problems; }
    size_t Count() const { return m_problems.size(); }
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    // How a file name is shown to people: the program's names (an app folder joined to a
    // backslashed content path) become real paths of this system. Problems keep the name given.
    void SetPathShower(std::function<std::string(const std::string&)> show) { m_showPath = std::move(show); }
    std::string ShownPath(const std::string& name) const { return m_showPath ? m_showPath(name) : name; }
    void Clear() { m_problems.clear(); m_seen.clear(); }

private:
    bool m_quiet = false;
    std::function<std::string(const std::string&)> m_showPath;
    std::vector<ContentProblem> m_problems;
    std::set<std::string> m_seen;
};

std::string FormatProblem(const ContentProblem& p);
