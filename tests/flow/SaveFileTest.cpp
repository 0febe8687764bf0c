/*
 * Checks the save file's round trip, its handling of damaged stores, and how repeated screens
 * merge. Mementos are written as nested begin/end blocks inside one outer begin/end pair, using
 * CRLF line endings and True/False for visibility. Reading them back matches names without regard
 * to case. A damaged file is flagged, keeps the screens that were whole before the damage, reports
 * a problem with its line number, and leaves a ".bad" copy beside the original.
 */
#include <gtest/gtest.h>

#include "flow/SaveFile.h"
#include "support/TempAppFolder.h"

namespace {
// Builds a memento with no children; the tests add children with AddChild.
GameObjectMemento Memento(std::string name, std::string state, int x, int y, bool visible) {
    GameObjectMemento m;
    m.m_strObjectName = std::move(name);
    m.m_strCurrentState = std::move(state);
    m.m_nCurrentX = x;
    m.m_nCurrentY = y;
    m.m_bIsVisible = visible;
    return m;
}
}  // namespace

TEST(SaveFile, WritesTheBlockFormatAndReadsItBack) {
    TempAppFolder app;
    auto room = Memento("room1", "default", 0, 0, true);
    room.AddChild(Memento("lamp", "lampoff", 120, 40, false));
    auto hall = Memento("hall", "open", -5, 7, true);
    ASSERT_TRUE(WriteSaveFile(*app.files, app.App() + "\\userdata.txt", {room, hall}));
    // The layout is the outer begin, then for each screen: begin, name, state, x, y, visibility,
    // its child blocks, and end; the outer end closes the file.
    EXPECT_EQ(app.Read("userdata.txt"),
              "begin\r\nbegin\r\nroom1\r\ndefault\r\n0\r\n0\r\nTrue\r\nbegin\r\nlamp\r\nlampoff\r\n120\r\n40\r\nFalse\r\nend\r\nend\r\n"
              "begin\r\nhall\r\nopen\r\n-5\r\n7\r\nTrue\r\nend\r\nend\r\n");
    auto loaded = ReadSaveFile(*app.files, app.App() + "\\userdata.txt");
    EXPECT_FALSE(loaded.damaged);
    ASSERT_EQ(loaded.mementos.size(), 2u);
    // The upper-case "LAMP" still finds the child written as "lamp", so child lookup ignores case.
    const auto* lamp = loaded.mementos[0].FindChild("LAMP");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->m_strCurrentState, "lampoff");
    EXPECT_EQ(lamp->m_nCurrentX, 120);
    EXPECT_FALSE(lamp->m_bIsVisible);
    EXPECT_EQ(loaded.mementos[1].m_nCurrentX, -5);
    // A clean write and read must leave no diagnostics behind.
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST(SaveFile, NoFileAndAnEmptyStoreRestoreNothing) {
    TempAppFolder app;
    // A missing file is not damage: nothing is restored and no message box is shown.
    auto none = ReadSaveFile(*app.files, app.App() + "\\userdata.txt");
    EXPECT_TRUE(none.mementos.empty());
    EXPECT_FALSE(none.damaged);
    EXPECT_TRUE(app.boxes.Shown().empty());
    // A store holding only the outer begin and end is empty but well formed.
    app.Write("userdata.txt", {"begin", "end"});
    auto empty = ReadSaveFile(*app.files, app.App() + "\\userdata.txt");
    EXPECT_TRUE(empty.mementos.empty());
    EXPECT_FALSE(empty.damaged);
}

TEST(SaveFile, ADamagedFileKeepsTheWholeScreensReportsTheLineAndKeepsACopy) {
    struct Case { const char* name; std::vector<std::string> lines; size_t whole; int line; };
    const Case cases[] = {
        {"cut inside a child block",
         {"begin", "begin", "a", "s", "1", "2", "True", "end", "begin", "b", "s", "1", "2", "True", "begin", "c", "s"}, 1, 17},
        {"no final end", {"begin", "begin", "a", "s", "1", "2", "True", "end"}, 1, 8},
        {"position not a number", {"begin", "begin", "a", "s", "x1", "2", "True", "end", "end"}, 0, 5},
        {"visibility not a boolean", {"begin", "begin", "a", "s", "1", "2", "yes", "end", "end"}, 0, 7},
        {"empty file", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        app.Write("userdata.txt", c.lines);
        auto loaded = ReadSaveFile(*app.files, app.App() + "\\userdata.txt");
        EXPECT_TRUE(loaded.damaged);
        EXPECT_EQ(loaded.mementos.size(), c.whole);
        ASSERT_FALSE(app.diag.Problems().empty());
        EXPECT_EQ(app.diag.Problems().back().line, c.line);
        // The ".bad" copy must equal the file it was taken from, so the original stays in place.
        EXPECT_EQ(app.Read("userdata.txt.bad"), app.Read("userdata.txt"));
    }
}

TEST(SaveFile, ALaterBlockOfTheSameScreenReplacesTheEarlierOne) {
    TempAppFolder app;
    // Screens "a" and "A" count as one screen because names ignore case, and the later block wins.
    app.Write("userdata.txt", {"begin", "begin", "a", "old", "0", "0", "True", "end",
                               "begin", "A", "new", "0", "0", "True", "end", "end"});
    auto loaded = ReadSaveFile(*app.files, app.App() + "\\userdata.txt");
    ASSERT_EQ(loaded.mementos.size(), 1u);
    EXPECT_EQ(loaded.mementos[0].m_strCurrentState, "new");
}
