// The parts bay played through by the real program, headless on the virtual clock: the shelf of
// parts (scroll menu), the part counter the guide reads out (point system), the quiz wheel
// (pie menu) and the spoken question (question object). Checks what the run leaves on disk: the
// saved progress, the quiz wheel's grown children file, and the last frame.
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

const char* kWheelFile = "Info/GlobalReferences/piemenus/puzzlemenu/piemenuchildren.txt";


// One saved object: "screen/object/child" -> its block's lines.
struct Saved {
    std::string state;
    int x = 0;
    bool visible = false;
};
using SavedGame = std::map<std::string, Saved>;

void ReadBlock(const std::vector<std::string>& lines, size_t& i, const std::string& parent, SavedGame& out) {
    if (i + 5 > lines.size()) return;
    std::string path = parent.empty() ? lines[i] : parent + "/" + lines[i];
    out[path] = Saved{lines[i + 1], std::atoi(lines[i + 2].c_str()), lines[i + 4] == "True"};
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
    size_t i = 1;
    while (i < lines.size() && lines[i] == "begin") ReadBlock(lines, ++i, "", out);
    return out;
}

class PartsBayPlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app));
        // A game played by hand in the build folder may have grown the quiz wheel: start from
        // the wheel as the content ships it.
        std::filesystem::copy_file(std::string(BUILDAROO_SOURCE_DIR) + "/content/" + kWheelFile,
                                   app.Root() / kWheelFile, std::filesystem::copy_options::overwrite_existing);
        shippedWheel = app.Read(kWheelFile);
    }

    RunResult Play(const std::string& actions) {
        app.WriteRaw("play.txt", actions);
        return RunBuildaroo("--headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --app-folder " +
                            app.App() + " --play " + app.App() + "/play.txt --exit-after-play --screenshot " + Shot());
    }
    std::string Shot() const { return app.App() + "/shot.bmp"; }
    std::string Story() const { return ReadWholeFile(std::string(BUILDAROO_SOURCE_DIR) + "/tests/e2e/data/partsbay.txt"); }
    void ExpectOrderlyEnd(const RunResult& r) const {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, "");
        EXPECT_EQ(app.Read("GameRunning.txt"), "Off\r\n");
    }

    TempAppFolder app;
    std::string shippedWheel;
};

Saved At(const SavedGame& game, const std::string& path) {
    auto it = game.find(path);
    if (it == game.end()) {
        ADD_FAILURE() << path << " is not in the saved progress";
        return {};
    }
    return it->second;
}

TEST_F(PartsBayPlayThrough, EveryWidgetOfTheBayByMouseAlone) {
    auto r = Play(Story() + Click(30, 790, 590));
    ExpectOrderlyEnd(r);

    // The quiz wheel's children file grew by the star badge, once, and is whole.
    EXPECT_EQ(app.Read(kWheelFile),
              shippedWheel + "<GlobalDirectory>\\questions\\starbadge\\starbadge.txt\r\n");

    SavedGame game = ReadSavedGame(app.Read("userdata.txt"));
    // The shelf: bolt and fin on the bench; scrolled to wheel, pipe, fin, antenna.
    EXPECT_EQ(At(game, "partsbay/partsshelf/bolt").state, "used");
    EXPECT_FALSE(At(game, "partsbay/partsshelf/bolt").visible);
    EXPECT_EQ(At(game, "partsbay/partsshelf/fin").state, "used");
    EXPECT_TRUE(At(game, "partsbay/partsshelf/fin").visible);
    EXPECT_EQ(At(game, "partsbay/partsshelf/fin").x, 140 + 96 + 2 * 85);
    EXPECT_EQ(At(game, "partsbay/partsshelf/wheel").state, "default");
    EXPECT_TRUE(At(game, "partsbay/partsshelf/wheel").visible);
    EXPECT_FALSE(At(game, "partsbay/partsshelf/battery").visible);
    EXPECT_EQ(At(game, "partsbay/partsshelf/forwardarrow").x, 140 + 4 * 85 + 25 + 85);
    EXPECT_EQ(At(game, "partsbay/bench").state, "fin");
    // The counter: two parts, shown by its lamps and kept with the progress.
    EXPECT_EQ(At(game, "partsbay/partcount").state, "better2");
    EXPECT_EQ(At(game, "partsbay/partcount/points_parts").x, 2);
    // The quiz: answered; the wheel has both badges, on the circle around its hub.
    EXPECT_EQ(At(game, "partsquiz/quizcard").state, "right");
    EXPECT_FALSE(At(game, "partsquiz/quizcard/engineanswer").visible);
    EXPECT_EQ(At(game, "partsbay/quizwheel/rocketquestion").x, 75);
    EXPECT_EQ(At(game, "partsbay/quizwheel/starbadge").x, -75);

    ScreenshotReader shot(Shot());  // the parts bay
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(407, 221), (RGB{255, 186, 60}));  // the star badge's star
    EXPECT_EQ(shot.Pixel(543, 234), (RGB{40, 170, 190}));  // the question badge
    EXPECT_EQ(shot.Pixel(150, 190), (RGB{228, 58, 60}));   // the fin on the workbench
}

TEST_F(PartsBayPlayThrough, TheNextGameShowsTheGrownWheel) {
    auto r = Play(Story());
    ExpectOrderlyEnd(r);
    // A new game (no saved progress) still finds the star badge: it is in the wheel's file.
    std::filesystem::remove(app.Root() / "userdata.txt");
    std::string toBay = Click(20, 400, 375) + Click(90, 55, 350) + Click(55, 230, 540) + Click(30, 570, 185);
    r = Play(toBay + Click(30, 790, 590));
    ExpectOrderlyEnd(r);
    SavedGame game = ReadSavedGame(app.Read("userdata.txt"));
    EXPECT_EQ(At(game, "partsbay/quizwheel/starbadge").x, -75);
    EXPECT_EQ(At(game, "partsbay/partcount").state, "default");
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(407, 221), (RGB{255, 186, 60}));
    EXPECT_EQ(app.Read(kWheelFile), shippedWheel + "<GlobalDirectory>\\questions\\starbadge\\starbadge.txt\r\n");
}

}  // namespace
