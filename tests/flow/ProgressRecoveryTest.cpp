// The recovery copy of the progress: written after every screen change, used at the next start
// only after a run that did not end in order and only when it is newer than userdata.txt.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "flow/ProgressRecovery.h"
#include "flow/SaveFile.h"
#include "support/GameHarness.h"

namespace {

const char* kCopy = "userdata.recovery.txt";

// A save with one screen, room1, whose hull is in the given state.
std::vector<std::string> SaveWithHull(const std::string& state) {
    return {"begin", "begin", "room1", "default", "0", "0", "True",
            "begin", "hull", state, "300", "200", "True", "end", "end", "end"};
}

std::string HullStateIn(const std::vector<GameObjectMemento>& store) {
    for (const auto& m : store)
        if (m.m_strObjectName == "room1")
            if (const auto* hull = m.FindChild("hull")) return hull->m_strCurrentState;
    return "(none)";
}

void SetAge(TempAppFolder& app, const char* name, int secondsAgo) {
    std::filesystem::last_write_time(app.Root() / name,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

}  // namespace

TEST(ProgressRecovery, AScreenChangeWritesTheCopyInTheSaveFormatAndAnOrderlyEndRemovesIt) {
    GameHarness game;
    EXPECT_FALSE(game.app.Exists(kCopy));
    game.Click(400, 300);  // intro -> hall1
    ASSERT_TRUE(game.app.Exists(kCopy));
    auto first = ReadSaveFile(*game.app.files, game.app.App() + "\\" + kCopy);
    EXPECT_FALSE(first.damaged);
    std::set<std::string> names;
    for (const auto& m : first.mementos) names.insert(m.m_strObjectName);
    EXPECT_EQ(names, (std::set<std::string>{"introscreen", "hall1", "tools"}));

    game.Click(550, 150);  // the wrench onto the tools bar
    game.Click(150, 200);  // the door -> room1
    game.Click(70, 510);   // take the wrench
    game.Click(350, 250);  // hull -> better1: not yet in the copy, no screen change since
    EXPECT_EQ(HullStateIn(ReadSaveFile(*game.app.files, game.app.App() + "\\" + kCopy).mementos), "default");
    game.Send("cs_hall1");
    EXPECT_EQ(HullStateIn(ReadSaveFile(*game.app.files, game.app.App() + "\\" + kCopy).mementos), "better1");
    // The copy is what userdata.txt would be at this moment.
    std::string copy = game.app.Read(kCopy);

    game.Stop();
    EXPECT_FALSE(game.app.Exists(kCopy));
    EXPECT_EQ(game.app.Read("userdata.txt"), copy);
    EXPECT_TRUE(game.app.diag.Problems().empty());
}

TEST(ProgressRecovery, WritingTheCopyLeavesTheStoreAsItWas) {
    GameHarness game;
    game.Click(400, 300);
    game.Send("cs_room1");
    std::vector<std::string> before;
    for (const auto& m : game.logic->Keeper()->Mementos()) before.push_back(m.m_strObjectName);
    EXPECT_TRUE(game.logic->Keeper()->WriteRecoveryCopy(kCopy));
    std::vector<std::string> after;
    for (const auto& m : game.logic->Keeper()->Mementos()) after.push_back(m.m_strObjectName);
    EXPECT_EQ(before, after);
}

TEST(ProgressRecovery, TheNextStartChoosesTheCopyOnlyAfterAnUnorderlyEndAndOnlyWhenItIsNewer) {
    enum class Copy { None, Newer, Older, Damaged };
    struct Case {
        const char* name;
        std::optional<bool> endedInOrder;
        Copy copy;
        ProgressSource source;
        const char* hull;
        bool copyKept;
    };
    const Case cases[] = {
        {"crash, newer copy", false, Copy::Newer, ProgressSource::RecoveryCopy, "better2", true},
        {"crash, older copy", false, Copy::Older, ProgressSource::SaveFile, "better1", false},
        {"crash, no copy", false, Copy::None, ProgressSource::SaveFile, "better1", false},
        {"orderly end, newer copy left behind", true, Copy::Newer, ProgressSource::SaveFile, "better1", false},
        {"crash, damaged copy", false, Copy::Damaged, ProgressSource::DamagedRecovery, "better1", false},
        {"content check", std::nullopt, Copy::Newer, ProgressSource::SaveFile, "better1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        app.Write("userdata.txt", SaveWithHull("better1"));
        SetAge(app, "userdata.txt", 60);
        if (c.copy == Copy::Damaged) {
            auto cut = SaveWithHull("better2");
            cut.resize(10);  // cut inside the hull's block, as a write stopped halfway would
            app.Write(kCopy, cut);
        } else if (c.copy != Copy::None) {
            app.Write(kCopy, SaveWithHull("better2"));
        }
        if (c.copy == Copy::Older) SetAge(app, kCopy, 120);
        ScreenKeeper keeper(app.runtime);
        EXPECT_EQ(RestoreProgress(app.runtime, keeper, c.endedInOrder), c.source);
        EXPECT_EQ(HullStateIn(keeper.Mementos()), c.hull);
        EXPECT_EQ(app.Exists(kCopy), c.copyKept);
        const std::string saved = app.Read("userdata.txt");
        EXPECT_NE(saved.find("hull\r\nbetter1\r\n"), std::string::npos) << "userdata.txt is never touched";
        if (c.copy == Copy::Damaged) {
            // Reported with its file and kept aside for whoever wants to look at it.
            ASSERT_FALSE(app.diag.Problems().empty());
            EXPECT_NE(app.diag.Problems()[0].file.find(kCopy), std::string::npos);
            EXPECT_TRUE(app.Exists(std::string(kCopy) + ".bad"));
        } else {
            EXPECT_TRUE(app.diag.Problems().empty());
        }
    }
}

TEST(ProgressRecovery, AKilledRunComesBackWhereItsLastScreenChangeLeftIt) {
    GameHarness game;
    game.Click(400, 300);  // intro -> hall1
    game.Click(550, 150);  // the wrench onto the tools bar
    game.Click(150, 200);  // the door -> room1
    game.Click(70, 510);   // take the wrench
    game.Click(350, 250);  // hull -> better1
    game.Send("cs_hall1");
    game.Click(350, 250);  // nothing there; this is after the last screen change
    game.Crash();
    EXPECT_FALSE(game.app.Exists("userdata.txt"));  // the crashed run never ended in order

    game.Start();
    game.Send("cs_room1");
    EXPECT_EQ(game.Child(game.logic->CurrentScreen(), "hull")->CurrentState(), "better1");
    EXPECT_NE(game.Child(game.logic->ToolsScreen(), "wrenchtool"), nullptr);
}

TEST(ProgressRecovery, ARestoredCopySurvivesASecondCrashBeforeAnyScreenChange) {
    GameHarness game;
    game.Click(400, 300);
    game.Click(550, 150);
    game.Click(150, 200);
    game.Click(70, 510);
    game.Click(350, 250);  // hull -> better1
    game.Send("cs_hall1");
    game.Crash();
    game.Start();
    game.Crash();  // killed again while still on the first screen
    game.Start();
    game.Send("cs_room1");
    EXPECT_EQ(game.Child(game.logic->CurrentScreen(), "hull")->CurrentState(), "better1");
}

TEST(ProgressRecovery, AResetRemovesTheCopyAndStopsWritingIt) {
    GameHarness game;
    game.Click(400, 300);
    ASSERT_TRUE(game.app.Exists(kCopy));
    game.Send("resetgame");
    EXPECT_FALSE(game.app.Exists(kCopy));
    game.Send("cs_room1");
    EXPECT_FALSE(game.app.Exists(kCopy));
    game.Stop();
    EXPECT_FALSE(game.app.Exists("userdata.txt"));
}

TEST(ProgressRecovery, TheTemporaryFilesOfAKilledWriteAreClearedAtTheNextStart) {
    TempAppFolder app;
    app.Write("userdata.txt", SaveWithHull("better1"));
    app.Write("userdata.txt.tmp4242", {"begin", "begin", "room1"});
    app.Write("userdata.recovery.txt.tmp17", {"begin"});
    app.Write("userdata.txt.tmpnotes", {"kept: not a temporary file of the game"});
    ScreenKeeper keeper(app.runtime);
    EXPECT_EQ(RestoreProgress(app.runtime, keeper, false), ProgressSource::SaveFile);
    EXPECT_FALSE(app.Exists("userdata.txt.tmp4242"));
    EXPECT_FALSE(app.Exists("userdata.recovery.txt.tmp17"));
    EXPECT_TRUE(app.Exists("userdata.txt.tmpnotes"));
    EXPECT_EQ(HullStateIn(keeper.Mementos()), "better1");
}
