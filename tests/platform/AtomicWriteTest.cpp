// The one way the program writes a whole file: a failure at any step leaves the old file whole
// and no temporary file behind, and the player hears of it once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/FileSystem.h"
#include "shell/WriteFailureNotice.h"
#include "support/GameHarness.h"
#include "support/TempAppFolder.h"

namespace {

// Fails one step of every write with an errno value while it lives.
class InjectedFault {
public:
    InjectedFault(WriteStep step, int error) {
        SetWriteFaultForTesting([step, error](WriteStep at, const std::filesystem::path&) { return at == step ? error : 0; });
    }
    ~InjectedFault() { SetWriteFaultForTesting(nullptr); }
};

// Names of the files in a folder other than the given one: a temporary file left behind shows here.
std::vector<std::string> Others(const std::filesystem::path& folder, const std::string& except) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename() != except) names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(AtomicWrite, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        WriteStep step;
        int error;
        const char* words;
    };
    const Case cases[] = {
        {"no room for the temporary file", WriteStep::Create, ENOSPC, "the disk is full"},
        {"disk full halfway through", WriteStep::Write, ENOSPC, "the disk is full"},
        {"quota reached", WriteStep::Write, EDQUOT, "the disk is full"},
        {"the flush to disk fails", WriteStep::Sync, EIO, std::strerror(EIO)},
        {"the rename is refused", WriteStep::Rename, EACCES, "there is no permission to write there"},
        {"a read-only disk", WriteStep::Create, EROFS, "the disk is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        app.Write("userdata.txt", {"begin", "end"});
        std::string why;
        {
            InjectedFault fault(c.step, c.error);
            EXPECT_FALSE(WriteFileAtomically(app.Root() / "userdata.txt", "begin\r\nlonger\r\nend\r\n", &why));
        }
        EXPECT_EQ(why, c.words);
        EXPECT_EQ(app.Read("userdata.txt"), "begin\r\nend\r\n");
        EXPECT_TRUE(Others(app.Root(), "userdata.txt").empty());
        // Nothing is left over that would stop the next write.
        EXPECT_TRUE(WriteFileAtomically(app.Root() / "userdata.txt", "begin\r\nend\r\nagain\r\n"));
        EXPECT_EQ(app.Read("userdata.txt"), "begin\r\nend\r\nagain\r\n");
    }
}

TEST(AtomicWrite, AFolderOrFileWithoutWritePermissionIsRefusedAndKept) {
    // Refused by the permission bits, so also when the tests run as the superuser.
    TempAppFolder app;
    app.Write("saves/userdata.txt", {"old"});
    app.Write("HelpSys.txt", {"True"});
    ::chmod((app.Root() / "HelpSys.txt").c_str(), 0444);
    ::chmod((app.Root() / "saves").c_str(), 0555);
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(app.Root() / "saves" / "userdata.txt", "new\r\n", &why));
    EXPECT_EQ(why, "there is no permission to write there");
    EXPECT_FALSE(WriteFileAtomically(app.Root() / "HelpSys.txt", "False\r\n", &why));
    ::chmod((app.Root() / "saves").c_str(), 0755);
    EXPECT_EQ(app.Read("saves/userdata.txt"), "old\r\n");
    EXPECT_EQ(app.Read("HelpSys.txt"), "True\r\n");
    EXPECT_TRUE(Others(app.Root() / "saves", "userdata.txt").empty());
}

TEST(AtomicWrite, ThePlayerIsToldOnceInPlainWordsAndEveryFailureIsNoted) {
    TempAppFolder app;
    WriteFailureNotice notice(*app.fs, app.boxes, app.diag);
    InjectedFault fault(WriteStep::Write, ENOSPC);
    EXPECT_FALSE(app.fs->WriteLines(app.App() + "\\userdata.txt", {"begin", "end"}));
    EXPECT_FALSE(app.fs->WriteLines(app.App() + "\\HelpSys.txt", {"True"}));
    ASSERT_EQ(app.boxes.Shown().size(), 1u);
    EXPECT_TRUE(notice.Told());
    const std::string& text = app.boxes.Shown()[0].text;
    EXPECT_NE(text.find("userdata.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("the disk is full"), std::string::npos) << text;
    EXPECT_NE(text.find("What was saved before is kept"), std::string::npos) << text;
}

TEST(AtomicWrite, TheGameGoesOnWhenNothingCanBeWrittenAndKeepsTheOldProgress) {
    GameHarness game;
    game.Click(400, 300);
    game.Stop();  // a first orderly end: userdata.txt with the hall
    const std::string before = game.app.Read("userdata.txt");
    ASSERT_FALSE(before.empty());
    game.Start();
    WriteFailureNotice notice(*game.app.fs, game.app.boxes, game.app.diag);
    {
        InjectedFault fault(WriteStep::Write, ENOSPC);
        game.Send("cs_hall1");
        game.Send("cs_room1");  // every screen change fails to write its copy; the game goes on
        EXPECT_EQ(game.Current(), "room1");
        game.Stop();
    }
    EXPECT_EQ(game.app.boxes.Shown().size(), 1u);
    EXPECT_EQ(game.app.Read("userdata.txt"), before);
    EXPECT_FALSE(game.app.Exists("userdata.recovery.txt"));
}
