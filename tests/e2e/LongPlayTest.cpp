// Long play, short version: the demo edition with the screen walk going round (--soak) for 30
// minutes of play on the virtual clock. The open file handles and the memory the game reports
// every 10 minutes must not grow once every screen has been built (tools/soak_run.sh runs the
// same for ten hours).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/RunBinary.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

TEST(LongPlay, ThirtyMinutesOfTheScreenWalkKeepMemoryAndOpenFilesFlat) {
    TempAppFolder app;
    CopyDemoContent(app);
    auto r = RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --renderer surface --soak 30 --app-folder " +
                          app.App());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::regex line(R"(soak (\d+) min: resident (\d+) kB, open files (\d+), walks (\d+), sound cache \d+ kB, heap in use (\d+) kB)");
    struct Sample {
        long minute, resident, files, walks, heap;
    };
    std::vector<Sample> s;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it)
        s.push_back({std::stol((*it)[1]), std::stol((*it)[2]), std::stol((*it)[3]), std::stol((*it)[4]), std::stol((*it)[5])});
    ASSERT_EQ(s.size(), 4u) << r.output;  // at 0, 10, 20 and 30 minutes
    ASSERT_GE(s[2].walks, 1) << "every screen has been built once by minute 20";
    // From then on: no handle more, and no more memory than screens cached at one moment differ by.
    EXPECT_EQ(s[3].files, s[1].files) << r.output;
    EXPECT_EQ(s[2].files, s[1].files) << r.output;
    EXPECT_LE(s[3].heap - s[2].heap, 8192) << r.output;
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory waits in quarantine and shadow memory is mapped as it is
    // touched, so the resident size grows without a leak; the leak checker covers that build.
    EXPECT_LE(s[3].resident - s[2].resident, 8192) << r.output;
#endif
    EXPECT_FALSE(app.Exists("userdata.recovery.txt"));
}
