// The real program after a crash and on a disk it cannot write: headless, on the virtual clock,
// with the small game of tests/support/MiniGame.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "support/MiniGame.h"
#include "support/RunBinary.h"

namespace {
// Builds one user-action record for a mouse click: "B", the kind "mc" twice, the ticks field, the
// x and y position, then "E", seven strings in all.
std::vector<std::string> Click(int ticks, int x, int y) {
    return {"B", "mc", "mc", std::to_string(ticks), std::to_string(x), std::to_string(y), "E"};
}
// Concatenates the records in the order given, so the play file replays them one after another.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}
// Every run in this file uses these flags: no window, the virtual clock, no launcher and seed 7,
// with the temporary app folder as the game's folder.
std::string Args(const TempAppFolder& app, const std::string& extra) {
    return "--headless --virtual-time --skip-launcher --seed 7 --app-folder " + app.App() + " " + extra;
}
// Each search restarts one character past the last match, so overlapping matches count too; for
// example, Count("aaa", "aa") is 2.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(RecoveryPlayThrough, AfterAKilledRunTheNextStartRestoresItsRecoveryCopyAndSaysSo) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    // What a run killed in room1 leaves: the guard still "On", an old save, a newer copy.
    app.Write("GameRunning.txt", {"On"});
    app.Write("userdata.txt", {"begin", "end"});
    // Backdating userdata.txt by five minutes makes the recovery copy the newer of the two files,
    // which is the case whose restore this test expects.
    std::filesystem::last_write_time(app.Root() / "userdata.txt",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    app.Write("userdata.recovery.txt", {"begin", "begin", "room1", "default", "0", "0", "True", "begin", "hull",
                                        "better1", "300", "200", "True", "end", "end", "end"});
    // Two clicks, after 2 and then 3 ticks, at the middle of the intro and then at (150, 200),
    // take the player from the intro through hall1 into room1.
    app.Write("play.txt", Join({Click(2, 400, 300), Click(3, 150, 200)}));  // intro -> hall1 -> room1
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/play.txt --exit-after-play --trace-screens"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("its progress was restored from"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("screen hall1\nscreen room1\n"), std::string::npos) << r.output;
    // The log must record that the previous run did not end in order, because its guard file was
    // left "On".
    EXPECT_NE(app.Read("general.txt").find("did not end in order"), std::string::npos);
    EXPECT_NE(app.Read("userdata.txt").find("hull\r\nbetter1\r\n"), std::string::npos) << app.Read("userdata.txt");
    // After the restore, the recovery copy must be gone and the guard back to "Off".
    EXPECT_FALSE(app.Exists("userdata.recovery.txt"));
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}

TEST(RecoveryPlayThrough, AProgressFileThatMayNotBeWrittenIsKeptAndThePlayerToldOnce) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("userdata.txt", {"begin", "end"});
    ::chmod((app.Root() / "userdata.txt").c_str(), 0444);
    app.Write("play.txt", Join({Click(2, 400, 300), Click(3, 150, 200), Click(3, 100, 545)}));
    auto r = RunBuildaroo(Args(app, "--play " + app.App() + "/play.txt --exit-after-play"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // However many saves the run attempts, the player must be told exactly once.
    EXPECT_EQ(Count(r.output, "The game could not save to"), 1u) << r.output;
    EXPECT_NE(r.output.find("userdata.txt because there is no permission to write there"), std::string::npos) << r.output;
    // The read-only progress file must still hold what the test wrote.
    EXPECT_EQ(app.Read("userdata.txt"), "begin\r\nend\r\n");
    EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
}
