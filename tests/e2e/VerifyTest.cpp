/*
 * Runs the real program with --verify on the mini game and judges it by exit code and output.
 * Unchanged content gives exit 0 and no output, and none of the guard, progress or log files
 * appears. A lone "*" pattern or a broken reference gives exit 1 and a message naming the place.
 * Each test, and each case of the last one, builds its own temporary app folder, so no case sees
 * another's files.
 */
#include <gtest/gtest.h>

#include "support/MiniGame.h"
#include "support/RunBinary.h"
#include "shell/TaskScriptVariants.h"

TEST(ContentCheck, CleanContentPassesSilentlyAndLeavesTheAppFolderAlone) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    auto r = RunBuildaroo("--verify --app-folder " + app.App());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
    // A normal start writes these three files, so their absence shows the check started no game.
    EXPECT_FALSE(app.Exists("GameRunning.txt"));
    EXPECT_FALSE(app.Exists("userdata.txt"));
    EXPECT_FALSE(app.Exists("general.txt"));
}

// The content check only reads: the task scripts stay as the last start installed them (here the
// easy ones), and none is installed where there was none.
TEST(ContentCheck, LeavesTheInstalledTaskScriptsAlone) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("DifficultyLevel.txt", {"Easy"});
    auto bases = TaskScriptBases();
    // Maps a content path to its file in the app folder. Backslashes become slashes, the first
    // character is dropped and ".txt" is appended; for example, "\a\b" becomes "a/b.txt". The
    // parameter is taken by value, so the loop edits a copy.
    auto onDisk = [](std::string contentPath) {
        for (char& c : contentPath) if (c == '\\') c = '/';
        return contentPath.substr(1) + ".txt";
    };
    // Only the first base is installed, with marker text, so a rewrite of it or an installation of
    // any other base would show.
    app.Write(onDisk(bases[0]), {"runstate easy"});
    auto r = RunBuildaroo("--verify --app-folder " + app.App());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(app.Read(onDisk(bases[0])), "runstate easy\r\n");
    // The loop starts at 1 because every base except the first must still be absent.
    for (size_t i = 1; i < bases.size(); ++i) EXPECT_FALSE(app.Exists(onDisk(bases[i]))) << bases[i];
}

// A lone "*" pattern holds only for an empty value; the check says where content writes one.
TEST(ContentCheck, ALoneStarPatternIsReported) {
    TempAppFolder app;
    MiniGame(app).WriteAll();
    app.Write("Info/objects/door/main.txt", {"if action = *", "mtp cs_hall1", "endif"});
    auto r = RunBuildaroo("--verify --app-folder " + app.App());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("main.txt:1: the pattern \"*\" alone"), std::string::npos) << r.output;
}

TEST(ContentCheck, ABrokenReferenceIsNamedWithItsFileAndLine) {
    struct Case { const char* name; const char* file; std::vector<std::string> lines; const char* expected; };
    const Case cases[] = {
        {"a screen that does not exist", "Info/objects/door/main.txt",
         {"if action = handmouseclick", "mtp cs_nowhere", "endif"}, "states.txt:1"},
        {"a state naming a missing animation", "Info/objects/door/states.txt",
         {"default", "nothing", "spin", "main", "0", "0"}, "states.txt:1"},
        {"a missing picture", "Info/objects/door/anim.txt",
         {"<CurrentDirectory>\\gone.bmp", "<CurrentDirectory>\\frames.txt", "still", "100", "nonloop", "nothing", "f1", "statedone"},
         "gone.bmp"},
    };
    // A fresh folder for each case keeps one case's broken file out of the next case's output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempAppFolder app;
        MiniGame(app).WriteAll();
        app.Write(c.file, c.lines);
        auto r = RunBuildaroo("--verify --app-folder " + app.App());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}
