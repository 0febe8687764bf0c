#include <gtest/gtest.h>

#include <sys/stat.h>

#include "diagnostics/UserActionRecorder.h"
#include "support/TempAppFolder.h"

namespace {
std::vector<std::string> Record(const char* code, int counter, int x, int y) {
    return {"B", code, code, std::to_string(counter), std::to_string(x), std::to_string(y), "E"};
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}
struct Played {
    std::int64_t at;
    std::string message;
};
}  // namespace

TEST(UserActionRecorder, PlaysActionsOnItsTickWithTheirCounters) {
    TempAppFolder app;
    // Two clicks in one tick, then a move five ticks later.
    app.Write("play.txt", Join({Record("mc", 1, 10, 20), Record("mc", 0, 30, 40), Record("mm", 5, 50, 60)}));
    std::vector<Played> played;
    ZoduzarOzuzirObj tester(app.runtime);
    tester.SetQuiet(true);
    tester.Initialize(100, [&](const std::string& m) { played.push_back({app.timers.NowMs(), m}); }, 0);
    bool finished = false;
    tester.SetOnFinished([&] { finished = true; });
    ASSERT_TRUE(tester.Play("play.txt"));
    app.timers.AdvanceBy(2000);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].message, "mouseclick_10_20");
    EXPECT_EQ(played[0].at, 100);
    EXPECT_EQ(played[1].message, "mouseclick_30_40");
    EXPECT_EQ(played[1].at, 100);
    EXPECT_EQ(played[2].message, "mousemove_50_60");
    EXPECT_EQ(played[2].at, 600);
    EXPECT_TRUE(finished);
    EXPECT_EQ(tester.GetMode(), ZoduzarOzuzirObj::Idle);
    EXPECT_FALSE(app.timers.NextDue().has_value());
}

TEST(UserActionRecorder, ALoopFileStartsAgainAfterItsLastAction) {
    TempAppFolder app;
    app.Write("myloop.txt", Join({Record("mc", 1, 1, 1), Record("mc", 1, 2, 2)}));
    std::vector<std::string> played;
    ZoduzarOzuzirObj tester(app.runtime);
    tester.Initialize(100, [&](const std::string& m) { played.push_back(m); }, 0);
    ASSERT_TRUE(tester.Play("myloop.txt"));
    EXPECT_TRUE(tester.Loops());
    app.timers.AdvanceBy(1000);
    ASSERT_GE(played.size(), 6u);
    EXPECT_EQ(played[2], "mouseclick_1_1");
    EXPECT_EQ(tester.GetMode(), ZoduzarOzuzirObj::Playing);
}

TEST(UserActionRecorder, RecordsActionsWithTheTicksBetweenThemAndPlaysThemBack) {
    TempAppFolder app;
    ZoduzarOzuzirObj recorder(app.runtime);
    recorder.Initialize(100, nullptr, 0);
    recorder.Record("session.txt");
    app.timers.AdvanceBy(300);
    recorder.RecordUserAction("mouseclick_120_300");
    recorder.RecordUserAction("mousemove_5_6");
    recorder.RecordUserAction("somethingelse_1_2");
    app.timers.AdvanceBy(200);
    recorder.RecordUserAction("mousemove_7_8");
    EXPECT_EQ(app.Read("session.txt"),
              "B\r\nmc\r\nmc\r\n3\r\n120\r\n300\r\nE\r\nB\r\nmm\r\nmm\r\n0\r\n5\r\n6\r\nE\r\n"
              "B\r\nmm\r\nmm\r\n2\r\n7\r\n8\r\nE\r\n");
    recorder.StopTesting();
}

TEST(UserActionRecorder, AMissingOrTruncatedFileDoesNotCrash) {
    TempAppFolder app;
    ZoduzarOzuzirObj tester(app.runtime);
    tester.Initialize(100, [](const std::string&) {}, 0);
    EXPECT_FALSE(tester.Play("missing.txt"));
    app.Write("cut.txt", {"B", "mc", "mc", "1", "10"});
    EXPECT_TRUE(tester.Play("cut.txt"));
    EXPECT_EQ(tester.ActionsLeft(), 0u);
}

// A move with the button held is kept as a drag, so a recorded paint stroke plays back as one
// and not as the pointer passing over.
TEST(UserActionRecorder, DragsAreRecordedAndPlayedBackAsDrags) {
    TempAppFolder app;
    {
        ZoduzarOzuzirObj recorder(app.runtime);
        recorder.Initialize(100, nullptr, 0);
        recorder.Record("stroke.txt");
        recorder.RecordUserAction("mousedrag_15_25");
        recorder.StopTesting();
    }
    EXPECT_EQ(app.Read("stroke.txt"), "B\r\nmd\r\nmd\r\n0\r\n15\r\n25\r\nE\r\n");
    std::vector<std::string> played;
    ZoduzarOzuzirObj player(app.runtime);
    player.SetQuiet(true);
    player.Initialize(100, [&](const std::string& m) { played.push_back(m); }, 0);
    ASSERT_TRUE(player.Play("stroke.txt"));
    app.timers.AdvanceBy(1000);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "mousedrag_15_25");
}

// Each action is added to the end of the recording in place: the file is never written anew (a
// rewrite would put a new file in its place and cost more with every action), its text is the
// same records as before, and what was on disk stays as it was.
TEST(UserActionRecorder, AppendsEachRecordToTheFileInPlace) {
    TempAppFolder app;
    ZoduzarOzuzirObj recorder(app.runtime);
    recorder.Initialize(100, nullptr, 0);
    recorder.Record("session.txt");
    const auto path = app.Root() / "session.txt";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(app.Read("session.txt"), "");
    auto inodeOf = [&] {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const auto inode = inodeOf();
    std::string expected;
    for (int i = 0; i < 5; ++i) {
        app.timers.AdvanceBy(100);
        recorder.RecordUserAction("mouseclick_" + std::to_string(i) + "_7");
        expected += "B\r\nmc\r\nmc\r\n1\r\n" + std::to_string(i) + "\r\n7\r\nE\r\n";
        EXPECT_EQ(app.Read("session.txt"), expected) << "after action " << i;
        EXPECT_EQ(inodeOf(), inode) << "the file was replaced at action " << i;
    }
    recorder.StopTesting();
    EXPECT_EQ(app.Read("session.txt"), expected);
    // A new recording into the same name starts empty.
    recorder.Record("session.txt");
    EXPECT_EQ(app.Read("session.txt"), "");
}

// Recording and playing take the same names the same way: an absolute path as it stands, any
// other name in the app folder.
TEST(UserActionRecorder, RecordAndPlayTakeAbsoluteAndRelativeNamesAlike) {
    TempAppFolder app;
    TempAppFolder elsewhere;
    const std::string absolute = elsewhere.App() + "/clicks.txt";
    for (const std::string& name : {absolute, std::string("clicks.txt")}) {
        ZoduzarOzuzirObj recorder(app.runtime);
        recorder.Initialize(100, nullptr, 0);
        recorder.Record(name);
        app.timers.AdvanceBy(200);
        recorder.RecordUserAction("mouseclick_12_34");
        recorder.StopTesting();

        std::vector<std::string> played;
        ZoduzarOzuzirObj player(app.runtime);
        player.SetQuiet(true);
        player.Initialize(100, [&](const std::string& m) { played.push_back(m); }, 0);
        ASSERT_TRUE(player.Play(name)) << name;
        app.timers.AdvanceBy(1000);
        EXPECT_EQ(played, std::vector<std::string>{"mouseclick_12_34"}) << name;
    }
    EXPECT_TRUE(elsewhere.Exists("clicks.txt"));
    EXPECT_TRUE(app.Exists("clicks.txt"));
    EXPECT_EQ(elsewhere.Read("clicks.txt"), app.Read("clicks.txt"));
    EXPECT_EQ(app.fs->List(app.App()).size(), 1u) << "nothing written under a mangled name in the app folder";
}
