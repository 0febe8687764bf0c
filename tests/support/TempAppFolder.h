#pragma once
// A temporary app folder for one test, with helpers to write content files (CR LF endings)
// and the services a loader needs. Removed when the test ends. Sounds play on a silent sink that
// follows the virtual clock.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/TimerService.h"
#include "platform/audio/AudioOutput.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"

class TempAppFolder {
public:
    TempAppFolder() {
        // TMPDIR may name a faster place (the fuzzing runs make one folder per input).
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/buildaroo-test-XXXXXX";
        m_root = ::mkdtemp(tmpl.data());
        fs = std::make_unique<FileSystem>(m_root.string());
        diag.SetQuiet(true);
        files = std::make_unique<ContentFiles>(*fs, boxes, diag);
        runtime.fs = fs.get();
        runtime.boxes = &boxes;
        runtime.diag = &diag;
        runtime.files = files.get();
        runtime.timers = &timers;
        runtime.audio = audio.get();
    }
    ~TempAppFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    const std::filesystem::path& Root() const { return m_root; }
    std::string App() const { return m_root.string(); }

    // Writes a file at a path relative to the root, written with forward slashes exactly as
    // given (so tests control the spelling on disk). Lines end with CR LF.
    void Write(const std::string& relative, const std::vector<std::string>& lines, const char* ending = "\r\n") {
        std::string bytes;
        for (const auto& l : lines) bytes += l + ending;
        WriteRaw(relative, bytes);
    }
    void WriteRaw(const std::string& relative, const std::string& bytes) {
        auto p = m_root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        fs->InvalidateCache();
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(m_root / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_root / relative); }

    MessageBoxes boxes{false};
    Diagnostics diag;
    TimerService timers{TimerService::Kind::Virtual};
    // Sounds play silently on the virtual clock, so they end on time.
    std::unique_ptr<AudioOutput> audio = AudioOutput::SilentSink(timers);
    std::unique_ptr<FileSystem> fs;
    std::unique_ptr<ContentFiles> files;
    Runtime runtime;

private:
    std::filesystem::path m_root;
};
