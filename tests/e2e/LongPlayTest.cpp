// Long play, short version: the demo edition with the screen walk going round (--soak) for 20
// minutes of play on the virtual clock. The resident memory and the open file handles the game
// reports every 10 minutes must not grow once every screen has been built (tools/soak_run.sh
// runs the same for ten hours).
#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <regex>

#include "support/RunBinary.h"
#include "support/TempAppFolder.h"

TEST(LongPlay, TwentyMinutesOfTheScreenWalkKeepMemoryAndOpenFilesFlat) {
    TempAppFolder app;
    ASSERT_TRUE(std::filesystem::is_directory(std::string(BUILDAROO_DEMO_DIR) + "/Info")) << "build demo_content first";
    std::filesystem::copy(std::string(BUILDAROO_DEMO_DIR) + "/Info", app.Root() / "Info",
                          std::filesystem::copy_options::recursive);
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --renderer surface --soak 20 --app-folder " +
                          app.App());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::regex line(R"(soak (\d+) min: resident (\d+) kB, open files (\d+), walks (\d+))");
    std::vector<std::array<long, 4>> samples;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it)
        samples.push_back({std::stol((*it)[1]), std::stol((*it)[2]), std::stol((*it)[3]), std::stol((*it)[4])});
    ASSERT_EQ(samples.size(), 3u) << r.output;  // at 0, 10 and 20 minutes
    EXPECT_GE(samples[2][3], 1) << "the walk went round every screen at least once";
    // From the first ten minutes (every screen built by then) to the next ten: flat.
    EXPECT_LE(samples[2][1] - samples[1][1], 2048) << r.output;
    EXPECT_EQ(samples[2][2], samples[1][2]) << r.output;
    EXPECT_FALSE(app.Exists("userdata.recovery.txt"));
}
