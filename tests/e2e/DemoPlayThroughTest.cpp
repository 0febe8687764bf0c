// The demo edition played through by the real program: headless, on the virtual clock, with the
// recorded stories of tests/e2e/data in a fresh copy of the assembled demo app folder. Each run
// checks what the player leaves behind (saved progress, help flags, crash guard) and what the
// last frame shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/RunBinary.h"
#include "support/UserActions.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

namespace {

std::string StoryFile(const std::string& name) { return std::string(BUILDAROO_SOURCE_DIR) + "/tests/e2e/data/" + name; }

// One recorded action: a click, a pointer move (a harmless way to wait) or a message the
// player hands to the game as it is ("exitondemand" is what the Escape key sends).

// The saved progress as "screen/object" -> state and visibility.
struct Saved {
    std::string state;
    bool visible = false;
};
using SavedGame = std::map<std::string, Saved>;

void ReadBlock(const std::vector<std::string>& lines, size_t& i, const std::string& parent, SavedGame& out) {
    // The caller has read the block's "begin".
    if (i + 5 > lines.size()) return;
    std::string path = parent.empty() ? lines[i] : parent + "/" + lines[i];
    out[path] = Saved{lines[i + 1], lines[i + 4] == "True"};
    i += 5;
    while (i < lines.size()) {
        const std::string line = lines[i++];
        if (line == "end") return;
        if (line == "begin") ReadBlock(lines, i, path, out);
    }
}

SavedGame ReadSavedGame(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    SavedGame out;
    size_t i = 1;  // after the file's own "begin"
    while (i < lines.size() && lines[i] == "begin") ReadBlock(lines, ++i, "", out);
    return out;
}

Saved At(const SavedGame& game, const std::string& path) {
    auto it = game.find(path);
    if (it == game.end()) {
        ADD_FAILURE() << path << " is not in the saved progress";
        return {};
    }
    return it->second;
}

size_t ChildrenOf(const SavedGame& game, const std::string& screen) {
    size_t n = 0;
    for (const auto& [path, saved] : game)
        if (path.rfind(screen + "/", 0) == 0 && path.find('/', screen.size() + 1) == std::string::npos) ++n;
    return n;
}

// A fresh copy of the demo's content; only Info and the renderer setting (the demo plays with the
// accelerated renderer, as it ships), so progress left in the build folder by a hand-played game
// cannot leak into a test.
class DemoPlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app, true));
    }

    // Plays the stories one after the other, then the extra records, and ends the game.
    RunResult Play(const std::vector<std::string>& stories, const std::string& extra = "") {
        std::string play;
        for (const auto& s : stories) play += ReadWholeFile(StoryFile(s));
        play += extra;
        app.WriteRaw("play.txt", play);
        // --max-time (virtual milliseconds) ends a story that goes astray instead of hanging.
        return RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --app-folder " +
                            app.App() + " --play " + app.App() + "/play.txt --exit-after-play --screenshot " + Shot());
    }
    std::string Shot() const { return app.App() + "/shot.bmp"; }
    SavedGame Progress() const { return ReadSavedGame(app.Read("userdata.txt")); }
    void ExpectOrderlyEnd(const RunResult& r) const {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, "");  // no content complaint on the way
        EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    }

    TempAppFolder app;
};

const char* kAllHelpGiven = "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n";

TEST_F(DemoPlayThrough, TheStoryReachesTheBoosterGame) {
    auto r = Play({"story.txt"});
    ExpectOrderlyEnd(r);
    EXPECT_EQ(app.Read("HelpSys.txt"), kAllHelpGiven);

    SavedGame game = Progress();
    EXPECT_EQ(At(game, "launchdoorroom/rocket").state, "better2");
    EXPECT_EQ(At(game, "launchdoorroom/blueprint").state, "better2");
    EXPECT_FALSE(At(game, "launchdoorroom/launchbutton").visible);
    EXPECT_FALSE(At(game, "emptyworkshoproom/wrench").visible);  // picked up
    // The tools bar: eight tools, the wrench and the two scroll buttons, scrolled by three.
    EXPECT_EQ(ChildrenOf(game, "tools"), 11u);
    EXPECT_TRUE(At(game, "tools/wrenchtool").visible);
    EXPECT_FALSE(At(game, "tools/screwdrivertool").visible);
    EXPECT_TRUE(At(game, "tools/drilltool").visible);
    EXPECT_EQ(game.count("boosterbobbler"), 0u);  // a mini-game screen is never saved

    // The booster game waits behind its PLAY panel.
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(335, 362), (RGB{117, 211, 150}));  // the green PLAY button
    EXPECT_EQ(shot.Pixel(250, 250), (RGB{28, 26, 84}));     // the panel
}

TEST_F(DemoPlayThrough, TheBoosterGameWonOrLostDecidesTheRocket) {
    struct Case {
        const char* story;
        const char* rocket;  // the rocket's saved state after the game
        bool launchButton;   // GO shown
        RGB boostTick;       // the plan board's third box
        RGB goButton;        // a yellow stripe of its base (the dome pulses)
    };
    const RGB green{80, 200, 120}, board{34, 98, 137};
    const Case cases[] = {
        {"bobbler_won.txt", "better3", true, green, RGB{255, 226, 80}},
        {"bobbler_lost.txt", "better2", false, board, RGB{70, 48, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        std::filesystem::remove(app.Root() / "userdata.txt");
        std::filesystem::remove(app.Root() / "HelpSys.txt");
        // Wait on the launch pad for the guide and the rocket to finish their turn.
        auto r = Play({"story.txt", c.story}, Wait(30));
        ExpectOrderlyEnd(r);

        SavedGame game = Progress();
        EXPECT_EQ(At(game, "launchdoorroom/rocket").state, c.rocket);
        EXPECT_EQ(At(game, "launchdoorroom/blueprint").state, c.rocket);
        EXPECT_EQ(At(game, "launchdoorroom/launchbutton").visible, c.launchButton);

        ScreenshotReader shot(Shot());  // back on the launch pad
        ASSERT_TRUE(shot.Ok()) << shot.Error();
        EXPECT_EQ(shot.Pixel(188, 158), c.boostTick);
        EXPECT_EQ(shot.Pixel(554, 450), c.goButton);
        EXPECT_EQ(shot.Pixel(190, 86), green);  // the two hull ticks either way
        EXPECT_EQ(shot.Pixel(190, 120), green);
    }
}

TEST_F(DemoPlayThrough, TheFinaleLaunchesTheRocketAndGoesHome) {
    // The launch button alone, then four seconds of flight.
    const std::string afterWin = ReadWholeFile(StoryFile("story_after_win.txt"));
    const std::string launch = afterWin.substr(0, afterWin.find("E\r\n") + 3);
    auto r = Play({"story.txt", "bobbler_won.txt"}, launch + Wait(40));
    ExpectOrderlyEnd(r);
    ScreenshotReader flying(Shot());
    ASSERT_TRUE(flying.Ok()) << flying.Error();
    EXPECT_EQ(flying.Pixel(400, 30), (RGB{250, 250, 255}));   // the rocket high in the sky
    EXPECT_EQ(flying.Pixel(400, 420), (RGB{159, 93, 124}));   // the pad it left
    EXPECT_EQ(flying.Pixel(60, 550), (RGB{255, 186, 60}));    // HOME

    std::filesystem::remove(app.Root() / "userdata.txt");
    std::filesystem::remove(app.Root() / "HelpSys.txt");
    r = Play({"story.txt", "bobbler_won.txt", "story_after_win.txt"});
    ExpectOrderlyEnd(r);
    SavedGame game = Progress();
    EXPECT_EQ(At(game, "launchdoorroom/rocket").state, "better3");
    EXPECT_EQ(game.count("liftoff"), 1u);
    EXPECT_EQ(app.Read("HelpSys.txt"), kAllHelpGiven);
    ScreenshotReader home(Shot());  // the title screen again
    ASSERT_TRUE(home.Ok()) << home.Error();
    EXPECT_EQ(home.Pixel(330, 395), (RGB{255, 140, 30}));  // START
    EXPECT_EQ(home.Pixel(160, 80), (RGB{255, 226, 80}));   // the title
}

TEST_F(DemoPlayThrough, TheToolsBarFramesTheToolInHand) {
    // In the hall the bar starts with the hand; on the launch pad it shows drill, magnet, brush,
    // tape, flashlight and wrench, and the sixth click of the story takes the wrench from it.
    const std::string story = ReadWholeFile(StoryFile("story.txt"));
    auto firstRecords = [&](int n) {
        size_t end = 0;
        for (int i = 0; i < n; ++i) end = story.find("E\r\n", end) + 3;
        return story.substr(0, end);
    };
    const RGB frame{255, 226, 80};
    const struct {
        int records;
        int framed;    // left edge of the framed slot (slots at 60 + 85k, 80 wide), -1 none
        int unframed;  // left edge of a slot that is not framed
    } cases[] = {{1, 60, 145}, {5, -1, 485}, {6, 485, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        std::filesystem::remove(app.Root() / "userdata.txt");
        std::filesystem::remove(app.Root() / "HelpSys.txt");
        auto r = Play({}, firstRecords(c.records) + Wait(20));
        ExpectOrderlyEnd(r);
        ScreenshotReader shot(Shot());
        ASSERT_TRUE(shot.Ok()) << shot.Error();
        // The middle of the slot's top and left edges.
        if (c.framed >= 0) {
            EXPECT_EQ(shot.Pixel(c.framed + 40, 501), frame);
            EXPECT_EQ(shot.Pixel(c.framed + 1, 540), frame);
        }
        EXPECT_NE(shot.Pixel(c.unframed + 40, 501), frame);
        EXPECT_NE(shot.Pixel(c.unframed + 1, 540), frame);
    }
}

TEST_F(DemoPlayThrough, TheExitDialogCarriesOnWithNoAndEndsWithYes) {
    struct Case {
        const char* name;
        int x, y;           // the button clicked
        bool reachesHall;   // START, clicked after it, still works
    };
    const Case cases[] = {{"no", 510, 140, true}, {"yes", 290, 140, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(app.Root() / "userdata.txt");
        auto r = Play({}, ActionRecord("exitondemand", 10, 0, 0) + Click(10, c.x, c.y) + Click(10, 400, 375) + Wait(5));
        ExpectOrderlyEnd(r);
        EXPECT_EQ(Progress().count("floor1hall1"), c.reachesHall ? 1u : 0u);
    }
}

}  // namespace
