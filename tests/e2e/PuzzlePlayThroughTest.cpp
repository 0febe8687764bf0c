// The fuel lab played through by the real program, headless on the virtual clock with the
// accelerated renderer: the child takes a down pipe and a right pipe from the piece menu, drops
// them on the puzzle grid and starts the run; the fuel drop turns down, turns right, loses its
// dirt in the filter and reaches the engine. Checks the drawn board (a piece, a layer, the grid),
// the solved room in the saved progress, and that the surface renderer leaves the board out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/RunBinary.h"
#include "support/ScreenshotReader.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"
#include "support/UserActions.h"

namespace {

const std::string kToFuelLab =
    Click(20, 400, 375) + Click(60, 55, 350) + Click(60, 230, 540) + Click(60, 355, 325);
// Down pipe at column 4, row 2; right pipe at column 4, row 5.
const std::string kPlacePipes = Click(20, 149, 544) + ActionRecord("mm", 5, 339, 210) + Click(5, 339, 210) +
                                Click(10, 299, 544) + ActionRecord("mm", 5, 339, 354) + Click(5, 339, 354);
const std::string kStart = Click(10, 465, 544);

constexpr RGB kFuelGreen{80, 200, 120};
constexpr RGB kDirt{170, 84, 40};
constexpr RGB kPipeSilver{196, 206, 226};

// The saved block of "screen/object": its state and visibility.
struct SavedObject {
    std::string state;
    bool visible = false;
    bool found = false;
};

SavedObject FindSaved(const std::string& userdata, const std::string& screen, const std::string& object) {
    std::vector<std::string> lines;
    std::istringstream in(userdata);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    bool inScreen = false;
    for (size_t i = 0; i + 4 < lines.size(); ++i) {
        if (lines[i] == "begin" && i + 1 < lines.size()) {
            const std::string& name = lines[i + 1];
            if (name == screen) inScreen = true;
            else if (inScreen && name == object) return SavedObject{lines[i + 2], lines[i + 5] == "True", true};
        }
    }
    return {};
}

class PuzzlePlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyDemoContent(app));
    }
    RunResult Play(const std::string& actions, const std::string& renderer = "accelerated") {
        app.WriteRaw("play.txt", actions);
        return RunBuildaroo("--renderer " + renderer +
                            " --headless --virtual-time --skip-launcher --seed 1 --max-time 300000 --app-folder " +
                            app.App() + " --play " + app.App() + "/play.txt --exit-after-play --screenshot " + Shot());
    }
    std::string Shot() const { return app.App() + "/shot.bmp"; }
    void ExpectOrderlyEnd(const RunResult& r) const {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, "");
    }

    TempAppFolder app;
};

TEST_F(PuzzlePlayThrough, ThePlacedPipesTheFuelDropAndItsDirtAreDrawnOnTheGrid) {
    auto r = Play(kToFuelLab + kPlacePipes + Wait(10));
    ExpectOrderlyEnd(r);
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_EQ(shot.Pixel(147, 226), kFuelGreen);   // the fuel drop at column 0, row 2
    EXPECT_EQ(shot.Pixel(151, 216), kDirt);        // its dirt layer
    EXPECT_EQ(shot.Pixel(339, 226), kPipeSilver);  // the down pipe just placed
    EXPECT_EQ(shot.Pixel(325, 350), kPipeSilver);  // the right pipe
    EXPECT_EQ(shot.Pixel(171, 400), (RGB{0, 0, 0}));  // a grid line below the active area
}

TEST_F(PuzzlePlayThrough, TheFuelReachesTheEngineAndTheRoomMovesOn) {
    auto r = Play(kToFuelLab + kPlacePipes + kStart + Wait(80));
    ExpectOrderlyEnd(r);
    std::string saved = app.Read("userdata.txt");
    SavedObject rocket = FindSaved(saved, "fuellab", "fuelrocket");
    ASSERT_TRUE(rocket.found) << saved.substr(0, 400);
    EXPECT_EQ(rocket.state, "better1");  // the gauge is full, and stays so
    EXPECT_TRUE(FindSaved(saved, "fuellab", "invention1").visible);
    EXPECT_FALSE(FindSaved(saved, "fuellab", "Puzzle1").visible);
    EXPECT_FALSE(FindSaved(saved, "fuellab", "start").visible);
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_NE(shot.Pixel(147, 226), kFuelGreen);  // the board is put away
}

TEST_F(PuzzlePlayThrough, WithoutAPipeTheFuelNeverArrives) {
    auto r = Play(kToFuelLab + kStart + Wait(80));
    ExpectOrderlyEnd(r);
    std::string saved = app.Read("userdata.txt");
    EXPECT_EQ(FindSaved(saved, "fuellab", "fuelrocket").state, "default");
    EXPECT_FALSE(FindSaved(saved, "fuellab", "invention1").visible);
}

TEST_F(PuzzlePlayThrough, TheSurfaceRendererShowsTheRoomWithoutTheBoard) {
    auto r = Play(kToFuelLab + kPlacePipes + Wait(10), "surface");
    ExpectOrderlyEnd(r);
    ScreenshotReader shot(Shot());
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    EXPECT_NE(shot.Pixel(147, 226), kFuelGreen);
    EXPECT_NE(shot.Pixel(151, 216), kDirt);
    EXPECT_NE(shot.Pixel(339, 226), kPipeSilver);
}

}  // namespace
