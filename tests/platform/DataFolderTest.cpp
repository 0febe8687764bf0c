// Where written files go: the choice of the data folder, and the file service that writes every
// file under the app folder into the data folder and reads from there first.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "platform/DataFolder.h"
#include "support/TempAppFolder.h"

TEST(DataFolder, TheOptionWinsThenAWritableAppFolderThenTheXdgFolder) {
    struct Case {
        const char* name;
        const char* option;
        bool writable;
        const char* xdg;
        const char* home;
        const char* folder;  // "" is the app folder
    };
    const Case cases[] = {
        {"option over a writable app folder", "/d", true, "/x", "/h", "/d"},
        {"option over a read-only one", "/d", false, "/x", "/h", "/d"},
        {"writable app folder: as always", "", true, "/x", "/h", ""},
        {"read-only: XDG_DATA_HOME", "", false, "/x", "/h", "/x/buildaroo"},
        {"read-only: no XDG_DATA_HOME", "", false, "", "/h", "/h/.local/share/buildaroo"},
        {"read-only: a relative XDG_DATA_HOME is ignored", "", false, "x", "/h", "/h/.local/share/buildaroo"},
        {"read-only and no home at all", "", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolderChoice choice = ChooseDataFolder("/usr/share/buildaroo", c.option, c.writable, c.xdg, c.home);
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_FALSE(choice.why.empty());
    }
}

TEST(DataFolder, AFolderMarkedReadOnlyIsReadOnlyEvenForTheSuperuser) {
    TempAppFolder app;
    EXPECT_TRUE(FolderIsWritable(app.App()));
    ::chmod(app.App().c_str(), 0555);
    EXPECT_FALSE(FolderIsWritable(app.App()));
    ::chmod(app.App().c_str(), 0755);
    EXPECT_FALSE(FolderIsWritable(app.App() + "/missing"));
}

// An app folder with content and an old save, and a data folder beside it.
class DataFolderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        app.Write("Info/screens.txt", {"\\Info\\hall.txt"});
        app.Write("userdata.txt", {"old"});
        app.Write("Info/GlobalReferences/Canvas/GlobalCanvas.bmp", {"blank"});
        data = app.Root() / "data";
        app.fs->SetDataFolder(data.string());
    }
    TempAppFolder app;
    std::filesystem::path data;
};

TEST_F(DataFolderFiles, WritesGoToTheDataFolderAndTheAppFolderIsLeftAlone) {
    EXPECT_TRUE(app.fs->KeepsWritesApart());
    EXPECT_EQ(app.fs->WriteFolder(), data.string());
    // A name with the app folder in front, a content path, and a new folder on the way.
    ASSERT_TRUE(app.fs->WriteLines(app.App() + "\\HelpSys.txt", {"True"}));
    ASSERT_TRUE(app.fs->WriteLines("\\Info\\GlobalReferences\\Canvas\\Canvas1.bmp", {"painted"}));
    EXPECT_TRUE(std::filesystem::exists(data / "HelpSys.txt"));
    EXPECT_TRUE(std::filesystem::exists(data / "Info/GlobalReferences/Canvas/Canvas1.bmp"));
    EXPECT_FALSE(app.Exists("HelpSys.txt"));
    EXPECT_FALSE(app.Exists("Info/GlobalReferences/Canvas/Canvas1.bmp"));
    EXPECT_EQ(app.fs->LocateForWriting("\\Volume.txt"), data / "Volume.txt");
    // A file the program names outside the app folder is written where it is named.
    const std::string outside = (std::filesystem::temp_directory_path() / "buildaroo-elsewhere.txt").string();
    EXPECT_EQ(app.fs->LocateForWriting(outside), std::filesystem::path(outside));
}

TEST_F(DataFolderFiles, ReadsLookInTheDataFolderFirstThenInTheAppFolder) {
    // Only in the app folder: the old save is still found (existing trees keep working).
    EXPECT_EQ(*app.fs->ReadLines("\\USERDATA.TXT"), std::vector<std::string>{"old"});
    EXPECT_TRUE(app.fs->Exists("\\Info\\Screens.txt"));
    // Written since: the data folder's copy wins, in any spelling.
    ASSERT_TRUE(app.fs->WriteLines("\\userdata.txt", {"new"}));
    EXPECT_EQ(*app.fs->ReadLines(app.App() + "\\UserData.txt"), std::vector<std::string>{"new"});
    EXPECT_EQ(app.Read("userdata.txt"), "old\r\n");
    // A copy reads the app folder's file and writes the data folder's.
    ASSERT_TRUE(app.fs->Copy("\\Info\\GlobalReferences\\Canvas\\GlobalCanvas.bmp",
                             "\\Info\\GlobalReferences\\Canvas\\Canvas2.bmp"));
    EXPECT_TRUE(app.fs->Exists("\\info\\globalreferences\\canvas\\canvas2.bmp"));
    // A listing holds both folders' entries, each once: a file in both is the data folder's.
    ASSERT_TRUE(app.fs->WriteLines("\\Info\\GlobalReferences\\Canvas\\globalcanvas.BMP", {"x"}));
    auto names = app.fs->List("\\Info\\GlobalReferences\\Canvas\\");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas2.bmp", "globalcanvas.BMP"}));
}

TEST_F(DataFolderFiles, DeletingRemovesTheFileFromBothFoldersSoItDoesNotComeBack) {
    ASSERT_TRUE(app.fs->WriteLines("\\userdata.txt", {"new"}));
    app.fs->DeleteIfExists("\\userdata.txt");
    EXPECT_FALSE(app.fs->Exists("\\userdata.txt"));
    EXPECT_FALSE(std::filesystem::exists(data / "userdata.txt"));
    EXPECT_FALSE(app.Exists("userdata.txt"));
}

TEST_F(DataFolderFiles, TheAppFolderItselfAsDataFolderMeansNoDataFolder) {
    app.fs->SetDataFolder(app.App() + "/");
    EXPECT_FALSE(app.fs->KeepsWritesApart());
    ASSERT_TRUE(app.fs->WriteLines("\\HelpSys.txt", {"True"}));
    EXPECT_TRUE(app.Exists("HelpSys.txt"));
}
