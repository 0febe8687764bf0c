#pragma once
// Players on a silent sink that follows the virtual clock, and an app folder of sounds made once
// for the whole test program:
//   \Sounds\tone.wav   1.000 s, 44.1 kHz stereo, amplitude 0.5
//   \Sounds\chime.wma  1.5 s Windows Media Audio (wmav2), stereo, amplitude 0.5
//   \Sounds\older.wma  1.5 s Windows Media Audio version 1, mono at 22.05 kHz, amplitude 0.5
//   \Sounds\steps.wav  4 s, 22.05 kHz mono: 2 s at 0.2, then 2 s at 0.8
//   \Music\long.wma    12 s Windows Media Audio: 6 s at 0.2, then 6 s at 0.8 (decoded as it plays)
//   \Music\long.wav    the same as 16-bit WAV
//   \Info\notes.wma    text, not sound
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/TimerService.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/DShowObj.h"
#include "support/TestSounds.h"

class SoundFolder {
public:
    static const SoundFolder& Get() {
        static SoundFolder folder;
        return folder;
    }
    const std::string& App() const { return m_app; }
    // The program's name of a content file: app folder + content path.
    std::string Name(const std::string& contentPath) const { return m_app + contentPath; }
    std::string Real(const std::string& relative) const { return (std::filesystem::path(m_app) / relative).string(); }

private:
    SoundFolder() {
        char tmpl[] = "/tmp/buildaroo-sounds-XXXXXX";
        m_app = ::mkdtemp(tmpl);
        namespace fs = std::filesystem;
        fs::path root(m_app);
        Expect(WriteTone(root / "Sounds/tone.wav", {{1.0, 0.5f}}));
        Expect(WriteTone(root / "Sounds/chime.wma", {{1.5, 0.5f}}));
        Expect(WriteTone(root / "Sounds/older.wma", {{1.5, 0.5f}}, 22050, 1, 1));
        Expect(WriteTone(root / "Sounds/steps.wav", {{2.0, 0.2f}, {2.0, 0.8f}}, 22050, 1));
        Expect(WriteTone(root / "Music/long.wma", {{6.0, 0.2f}, {6.0, 0.8f}}));
        Expect(WriteTone(root / "Music/long.wav", {{6.0, 0.2f}, {6.0, 0.8f}}));
        fs::create_directories(root / "Info");
        std::ofstream(root / "Info/notes.wma") << "These are not the sounds you are looking for.\r\n";
    }
    ~SoundFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_app, ec);
    }
    static void Expect(const std::string& error) {
        if (!error.empty()) ADD_FAILURE() << "could not make a test sound: " << error;
    }
    std::string m_app;
};

class PlayerTest : public ::testing::Test {
protected:
    const SoundFolder& sounds = SoundFolder::Get();
    TimerService timers{TimerService::Kind::Virtual};
    MessageBoxes boxes{false};
    FileSystem fs{sounds.App()};
    std::unique_ptr<AudioOutput> output = AudioOutput::SilentSink(timers);

    std::unique_ptr<DShowObj> Player(AudioOutput* out) { return std::make_unique<DShowObj>(out, &boxes, &fs); }
    std::unique_ptr<DShowObj> Player() { return Player(output.get()); }
    std::unique_ptr<DShowObj> Open(const std::string& contentPath, AudioOutput* out) {
        auto player = Player(out);
        player->Initialize(sounds.Name(contentPath));
        return player;
    }
    std::unique_ptr<DShowObj> Open(const std::string& contentPath) { return Open(contentPath, output.get()); }

    // Plays on for ms and answers the loudest sample heard on either channel meanwhile.
    float PeakOver(int ms) {
        output->Update();
        output->ResetPeaks();
        timers.AdvanceBy(ms);
        output->Update();
        return std::max(output->PeakLeft(), output->PeakRight());
    }
};
