#pragma once
// Where the lines of a script came from. A "subscript" line is replaced by the lines of another
// file, so a line's place in the script is not its place in a file: complaints about a script
// line name the file and line it was read from.
#include <cstddef>
#include <string>
#include <vector>

class Diagnostics;

struct ScriptLineOrigin {
    int file = 0;  // index into the script's file names
    int line = 0;  // 1-based line in that file
};

// The lines of a script file after subscript replacement, each with its origin.
struct ScriptLines {
    std::vector<std::string> lines;
    std::vector<std::string> files;          // files[0] is the script file itself
    std::vector<ScriptLineOrigin> origins;   // one per line
};

// Turns script positions into file and line for complaints, and sends them to the diagnostics.
class ScriptSourceMap {
public:
    ScriptSourceMap() = default;
    // Without origins, script line n is line n of files[0].
    ScriptSourceMap(Diagnostics* diag, std::vector<std::string> files, std::vector<ScriptLineOrigin> origins = {});

    // The origin of the 1-based script position pos.
    ScriptLineOrigin OriginOf(size_t pos) const;
    // Each complaint is reported once per file, line and text: a script that runs on every click
    // must not repeat itself.
    void Warn(ScriptLineOrigin at, const std::string& message) const;
    // The per-line table is only needed while parsing.
    void DropLineTable() { m_origins = {}; }

private:
    Diagnostics* m_diag = nullptr;
    std::vector<std::string> m_files;
    std::vector<ScriptLineOrigin> m_origins;
};
