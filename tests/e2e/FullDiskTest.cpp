// The story played with its data folder on a really full disk: a small memory file system is
// mounted in a mount namespace of its own (so nothing is left mounted whatever happens), the
// last run's files are put on it and the rest of it is filled. Every write of the run fails
// halfway for want of room; the old files stay whole, no temporary file is left, the player is
// told once and the game plays to its end. Needs the right to mount (the superuser); skipped
// elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
    return files;
}

size_t Count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/buildaroo-fulldisk-XXXXXX";
        root = ::mkdtemp(tmpl);
        auto [code, output] = RunShell("unshare -m sh -c \"mount -t tmpfs -o size=1m tmpfs '" + root.string() + "'\"");
        if (code != 0) GTEST_SKIP() << "cannot mount a small file system here: " << output;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The game on the demo, headless on the virtual clock, playing the story with its data
    // folder at data.
    std::string Game(const std::string& data) const {
        return std::string("SDL_AUDIODRIVER=dummy '") + BUILDAROO_BINARY + "' --app-folder '" + BUILDAROO_DEMO_DIR +
               "' --headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --play '" +
               BUILDAROO_SOURCE_DIR + "/tests/e2e/data/story.txt' --exit-after-play --data-dir '" + data + "'";
    }
    fs::path root;
};

TEST_F(FullDisk, TheStoryPlaysToItsEndAndTheLastRunsFilesStayWhole) {
    // A first run on an ordinary disk leaves the files of a played story.
    const fs::path before = root / "before", after = root / "after";
    auto [code, output] = RunShell(Game(before.string()));
    ASSERT_EQ(code, 0) << output;
    const auto saved = Files(before);
    ASSERT_NE(saved.count("userdata.txt"), 0u);
    ASSERT_NE(saved.count("HelpSys.txt"), 0u);

    // The same files on a full disk; what the second run leaves is copied out before the
    // namespace, and with it the small file system, goes.
    const fs::path disk = root / "disk";
    fs::create_directories(disk);
    fs::create_directories(after);
    const std::string d = "'" + disk.string() + "'";
    std::ofstream(root / "full.sh") << "mount -t tmpfs -o size=1m tmpfs " << d << " || exit 1\n"
                                    << "cp -a '" << before.string() << "/.' " << d << "/ || exit 1\n"
                                    << "dd if=/dev/zero of=" << d << "/filler bs=4096 2>/dev/null\n"
                                    << Game(disk.string()) << "\n"
                                    << "echo \"exit $?\"\n"
                                    << "rm -f " << d << "/filler\n"
                                    << "cp -a " << d << "/. '" << after.string() << "/'\n";
    const auto [fullCode, fullOutput] = RunShell("unshare -m sh '" + (root / "full.sh").string() + "'");
    ASSERT_EQ(fullCode, 0) << fullOutput;
    EXPECT_NE(fullOutput.find("exit 0"), std::string::npos) << fullOutput;

    EXPECT_EQ(Files(after), saved) << "every file as the last run left it, and nothing half-written beside it";
    EXPECT_EQ(Count(fullOutput, "The game could not save to"), 1u) << fullOutput;
    EXPECT_NE(fullOutput.find("the disk is full"), std::string::npos) << fullOutput;
    // Every failed write is named where it went, never by its name under the app folder.
    std::istringstream lines(fullOutput);
    for (std::string line; std::getline(lines, line);)
        if (line.find("could not be written") != std::string::npos) {
            EXPECT_EQ(line.rfind(disk.string(), 0), 0u) << line;
        }
}

}  // namespace
