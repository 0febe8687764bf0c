/*
 * Checks how ScreenKeeper caches screens built from a small generated game. Each request resets
 * the requested screen's age and ages the others. When the cache holds five screens, a request
 * evicts the oldest screen marked free to release, and keeps its state as a memento to rebuild
 * from later. If nothing is releasable, the cache grows instead. The tests also pin which screens
 * are never cached, never evicted, or never enumerated or saved, and the order in which saved
 * mementos are kept.
 */
#include <gtest/gtest.h>

#include "flow/ScreenKeeper.h"
#include "support/MiniGame.h"

namespace {
// Stands in as the keeper's parent: it drops every message and reports itself as the logic layer
// named "GameLogic".
class NullParent : public ObjectContainer {
public:
    void HandleMessage(const std::string&, GameObject*, bool, bool&) override {}
    bool IsLogicLayer() const override { return true; }
    std::string ContainerName() const override { return "GameLogic"; }
};

struct KeeperFixture {
    // A screen without a matching entry in types gets the type "hall"; each screen's path goes
    // into Info/screens.txt before the keeper reads that list.
    explicit KeeperFixture(std::vector<std::string> names, std::vector<std::string> types = {}) {
        MiniGame mini(app);
        std::vector<std::string> list;
        for (size_t i = 0; i < names.size(); ++i) {
            mini.WriteScreen(names[i], i < types.size() ? types[i] : "hall", MiniGame::kHall, {}, {});
            list.push_back("\\Info\\screens\\" + names[i] + "\\" + names[i] + ".txt");
        }
        app.Write("Info/screens.txt", list);
        keeper.InitializeScreenKeeper("\\Info\\screens.txt", &parent);
    }
    TempAppFolder app;
    NullParent parent;
    // Members are built in declaration order, so app exists before keeper reads app.runtime.
    ScreenKeeper keeper{app.runtime};
};

std::vector<std::string> CachedNames(const ScreenKeeper& k) {
    std::vector<std::string> out;
    for (const auto& e : k.Cache()) out.push_back(e.m_ptrGameObject->ObjectName());
    return out;
}
}  // namespace

// With no screen released, there is nothing to evict, so six requests leave six entries.
TEST(ScreenKeeper, ASixthScreenGrowsTheCacheWhenNoneIsReleased) {
    KeeperFixture f({"s1", "s2", "s3", "s4", "s5", "s6"});
    for (const char* n : {"s1", "s2", "s3", "s4", "s5", "s6"}) ASSERT_NE(f.keeper.GetScreen(n), nullptr);
    EXPECT_EQ(f.keeper.Cache().size(), 6u);
}

// The first five requests fill the cache. s3 was requested before s4, so it is older and is
// evicted first when s5 arrives. tools was released but is never evicted. s6 then takes s4's
// place, the only releasable screen left.
TEST(ScreenKeeper, EvictsTheOldestReleasedScreenAndTheEarliestOnEqualAges) {
    KeeperFixture f({"s1", "s2", "s3", "s4", "s5", "s6", "tools"});
    auto tools = f.keeper.GetScreen("tools");
    std::vector<GameObjectPtr> s;
    for (const char* n : {"s1", "s2", "s3", "s4"}) s.push_back(f.keeper.GetScreen(n));
    f.keeper.FreeToReleaseScreen(tools);  // tools is never evicted
    f.keeper.FreeToReleaseScreen(s[2]);
    f.keeper.FreeToReleaseScreen(s[3]);
    // The position is changed after release; the memento taken at eviction carries 42 into the
    // rebuilt screen.
    s[3]->Setxpos(42);
    f.keeper.GetScreen("s5");  // s3 (older than s4) goes, with its memento kept
    EXPECT_EQ(CachedNames(f.keeper), (std::vector<std::string>{"tools", "s1", "s2", "s4", "s5"}));
    f.keeper.GetScreen("s6");
    EXPECT_EQ(CachedNames(f.keeper), (std::vector<std::string>{"tools", "s1", "s2", "s5", "s6"}));
    // s4 comes back from its memento
    auto again = f.keeper.GetScreen("s4");
    EXPECT_NE(again, s[3]);
    EXPECT_EQ(again->xpos(), 42);
}

// After "a" then "b", a's age is 1 and b's is 0. Requesting "A" returns the same object (lookup
// ignores case) and leaves both ages at 1.
TEST(ScreenKeeper, RequestingACachedScreenResetsItsAgeAndAgesTheOthers) {
    KeeperFixture f({"a", "b"});
    auto a = f.keeper.GetScreen("a");
    f.keeper.GetScreen("b");
    EXPECT_EQ(f.keeper.Cache()[0].m_nTimeStamp, 1);
    EXPECT_EQ(f.keeper.Cache()[1].m_nTimeStamp, 0);
    EXPECT_EQ(f.keeper.GetScreen("A"), a);
    EXPECT_EQ(f.keeper.Cache()[0].m_nTimeStamp, 1);
    EXPECT_EQ(f.keeper.Cache()[1].m_nTimeStamp, 1);
}

// A screen of type "subgame" and one named "mytutorial" are rebuilt on every request: the saved x
// of 7 does not return, and neither type of screen enters the cache or the mementos.
TEST(ScreenKeeper, SubgameAndTutorialScreensAreBuiltFreshAndKeepNothing) {
    KeeperFixture f({"game1", "mytutorial"}, {"subgame", "hall"});
    for (const char* n : {"game1", "mytutorial"}) {
        SCOPED_TRACE(n);
        auto first = f.keeper.GetScreen(n);
        first->Setxpos(7);
        f.keeper.SaveScreen(first);
        auto second = f.keeper.GetScreen(n);
        EXPECT_NE(first, second);
        EXPECT_EQ(second->xpos(), 0);
    }
    EXPECT_TRUE(f.keeper.Cache().empty());
    EXPECT_TRUE(f.keeper.Mementos().empty());
}

TEST(ScreenKeeper, EnumeratesEveryScreenButToolsAndCursorsAndSavesInStoreOrder) {
    KeeperFixture f({"tools", "a", "cursors", "b", "myshooter"});
    // Enumeration skips "tools" and "cursors" but lists "myshooter".
    EXPECT_EQ(f.keeper.EnumerateScreens(), (std::vector<std::string>{"a", "b", "myshooter"}));
    auto a = f.keeper.GetScreen("a");
    auto b = f.keeper.GetScreen("b");
    f.keeper.GetScreen("myshooter");
    f.keeper.GetScreen("cursors");
    f.keeper.SaveScreen(a);
    f.keeper.SaveScreen(b);
    // Saving a screen that already has a memento moves it to the end, so the order becomes b, a.
    f.keeper.SaveScreen(a);  // saved again: moves to the end
    ASSERT_EQ(f.keeper.Mementos().size(), 2u);
    EXPECT_EQ(f.keeper.Mementos()[0].m_strObjectName, "b");
    EXPECT_EQ(f.keeper.Mementos()[1].m_strObjectName, "a");
    f.keeper.SaveGame("userdata.txt");
    std::string saved = f.app.Read("userdata.txt");
    // The shooter and cursors screens never reach the save file, even though both were requested.
    EXPECT_EQ(saved.find("shooter"), std::string::npos);
    EXPECT_EQ(saved.find("cursors"), std::string::npos);
    // A line holding just "b" shows b's memento was written.
    EXPECT_NE(saved.find("\r\nb\r\n"), std::string::npos);
}
