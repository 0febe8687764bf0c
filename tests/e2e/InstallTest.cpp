// The game installed like a desktop game: `cmake --install` into a temporary prefix, the
// installed program started from there with its content read-only and an empty data folder,
// the story played, the progress found in the player's data folder and restored by the next
// start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

void MakeReadOnly(const fs::path& root, bool readOnly) {
    for (auto& e : fs::recursive_directory_iterator(root)) ::chmod(e.path().c_str(), readOnly ? (e.is_directory() ? 0555 : 0444) : 0755);
    ::chmod(root.c_str(), readOnly ? 0555 : 0755);
}

std::vector<std::string> Listing(const fs::path& root) {
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(root)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/buildaroo-install-XXXXXX";
        root = ::mkdtemp(tmpl);
        prefix = root / "usr";
        home = root / "home";
        fs::create_directories(home);
        const fs::path build = fs::path(BUILDAROO_DEMO_DIR).parent_path();
        auto [code, output] = RunShell("cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'");
        ASSERT_EQ(code, 0) << output;
        content = prefix / "share/buildaroo";
    }
    void TearDown() override {
        std::error_code ec;
        if (fs::exists(content, ec)) MakeReadOnly(content, false);
        fs::remove_all(root, ec);
    }
    // Starts the installed program as a menu entry would (no app folder given), headless on the
    // virtual clock, playing the given user-action file; extra arguments at the end.
    RunResult Start(const std::string& play, const std::string& extra = "") {
        return RunShell("cd / && env -u XDG_DATA_HOME HOME='" + home.string() + "' SDL_AUDIODRIVER=dummy '" +
                     (prefix / "bin/buildaroo").string() +
                     "' --headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --play '" + play +
                     "' --exit-after-play " + extra);
    }
    fs::path root, prefix, home, content;
};

TEST_F(Installed, TheInstallHoldsTheProgramContentMenuEntryIconAndManPage) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/buildaroo"));
    EXPECT_TRUE(fs::is_regular_file(content / "Info/screens.txt"));
    EXPECT_TRUE(fs::is_directory(content / "Info/launcher"));
    EXPECT_FALSE(fs::exists(content / "buildaroo")) << "the program is in bin/ only";
    EXPECT_FALSE(fs::exists(content / "desktop")) << "the icons are not content";
    const std::string entry = ReadWholeFile(prefix / "share/applications/buildaroo.desktop");
    for (const char* line : {"[Desktop Entry]", "Type=Application", "Exec=buildaroo", "Icon=buildaroo", "Categories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"}) {
        const std::string icon = ReadWholeFile(prefix / "share/icons/hicolor" / size / "apps/buildaroo.png");
        EXPECT_EQ(icon.substr(0, 8), "\x89PNG\r\n\x1a\n") << size;
    }
    EXPECT_NE(ReadWholeFile(prefix / "share/man/man6/buildaroo.6").find(".TH BUILDAROO 6"), std::string::npos);
}

TEST_F(Installed, TheStoryPlaysFromAReadOnlyInstallAndItsProgressIsKeptInTheDataFolder) {
    const std::string story = std::string(BUILDAROO_SOURCE_DIR) + "/tests/e2e/data/story.txt";
    const fs::path data = home / ".local/share/buildaroo";
    MakeReadOnly(content, true);
    const auto before = Listing(content);

    RunResult run = Start(story);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadWholeFile(data / "GameRunning.txt"), "Off\r\n");
    EXPECT_EQ(ReadWholeFile(data / "HelpSys.txt"), "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    const std::string progress = ReadWholeFile(data / "userdata.txt");
    EXPECT_NE(progress.find("launchdoorroom\r\n"), std::string::npos);
    EXPECT_NE(progress.find("rocket\r\nbetter2\r\n"), std::string::npos) << "the rocket fixed twice";
    EXPECT_EQ(Listing(content), before) << "nothing is written into the installed content";

    // A second start with nothing to play: the progress is read back and saved again as it was,
    // not replaced by a fresh game's.
    std::ofstream(root / "idle.txt", std::ios::binary) << "B\r\nmm\r\nmm\r\n5\r\n790\r\n590\r\nE\r\n";
    run = Start((root / "idle.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadWholeFile(data / "userdata.txt").find("rocket\r\nbetter2\r\n"), std::string::npos);

    // --data-dir keeps another player's files elsewhere, and XDG_DATA_HOME is left alone.
    const fs::path other = root / "other";
    run = Start(story, "--data-dir '" + other.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadWholeFile(other / "userdata.txt").find("rocket\r\nbetter2\r\n"), std::string::npos);
    EXPECT_EQ(Listing(content), before);
}

}  // namespace
