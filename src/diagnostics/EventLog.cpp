#include "diagnostics/EventLog.h"

#include "platform/FileSystem.h"
#include "shell/StringProcedures.h"

void TestingObject::Initialize(const std::string& eventId, const std::string& eventFile, int severityThreshold) {
    auto file = m_files.OpenContentFile(m_files.AppFolder() + "\\" + eventFile, FileMode::Write, true);
    // Write the empty file now: the log's one visible effect is a fresh file at every start.
    if (file) file->Close();
    m_files.Files().InvalidateCache();
    auto reopened = m_files.OpenContentFile(m_files.AppFolder() + "\\" + eventFile, FileMode::Append, true);
    m_channels[ToLower(eventId)] = Channel{std::move(reopened), severityThreshold};
}

void TestingObject::RegisterNewEventFile(const std::string& eventId, const std::string& eventFile,
                                         int severityThreshold) {
    Initialize(eventId, eventFile, severityThreshold);
    auto& ch = m_channels[ToLower(eventId)];
    if (ch.file) ch.file->WriteLine("Initializing the Event Log");
}

void TestingObject::LogEvent(const std::string& message, int severity, const std::string& eventId) {
    auto it = m_channels.find(ToLower(eventId));
    if (it == m_channels.end() || !m_toFile) return;
    if (it->second.threshold >= severity && it->second.file) {
        it->second.file->WriteLine(message);
        // Keep the file current so a crash leaves what was logged.
        it->second.file->Close();
        auto reopened = m_files.OpenContentFile(it->second.file->FileName(), FileMode::Append, true);
        it->second.file = std::move(reopened);
    }
}
