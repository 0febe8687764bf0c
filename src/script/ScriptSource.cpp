/*
 * Maps a 1-based position in the merged script lines back to its file and line, and passes
 * warnings under that file's name to the diagnostics.
 */
#include "script/ScriptSource.h"

#include "shell/Diagnostics.h"

ScriptSourceMap::ScriptSourceMap(Diagnostics* diag, std::vector<std::string> files,
                                 std::vector<ScriptLineOrigin> origins)
    : m_diag(diag), m_files(std::move(files)), m_origins(std::move(origins)) {}

ScriptLineOrigin ScriptSourceMap::OriginOf(size_t pos) const {
    // Outside 1 to the number of origins, pos is taken as its own line in file 0.
    if (pos >= 1 && pos <= m_origins.size()) return m_origins[pos - 1];
    return ScriptLineOrigin{0, static_cast<int>(pos)};
}

void ScriptSourceMap::Warn(ScriptLineOrigin at, const std::string& message) const {
    if (!m_diag) return;
    const bool known = at.file >= 0 && static_cast<size_t>(at.file) < m_files.size();
    m_diag->WarnOnce(known ? m_files[at.file] : std::string(), at.line, message);
}
