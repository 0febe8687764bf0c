#pragma once
// The diagnostic event log: named channels, each writing to its own text file under a severity
// threshold. The shipped configuration writes nothing to it, so its only visible effect is an
// empty general.txt created afresh at every start.
#include <map>
#include <memory>
#include <string>

#include "shell/ContentFiles.h"

class TestingObject {
public:
    static constexpr int kInformation = 0;
    static constexpr int kWarning = 10;
    static constexpr int kError = 20;

    explicit TestingObject(ContentFiles& files) : m_files(files) {}

    // Creates (or empties) app folder + "\" + eventFile and registers it under eventId.
    void Initialize(const std::string& eventId, const std::string& eventFile, int severityThreshold);
    // As Initialize, then writes "Initializing the Event Log".
    void RegisterNewEventFile(const std::string& eventId, const std::string& eventFile, int severityThreshold);
    // Writes the message when the channel's threshold is at least the severity.
    void LogEvent(const std::string& message, int severity, const std::string& eventId);

private:
    struct Channel {
        std::unique_ptr<TextStream> file;
        int threshold;
    };
    ContentFiles& m_files;
    std::map<std::string, Channel> m_channels;  // keys lower-cased: ids ignore case
    bool m_toFile = true;
};
