/*
 * Tests LoadingProgress, a loading bar driven by Info/TimeToLoad.txt. Each tick moves the bar to
 * the next percentage listed in the file. When timings are captured, the file is rewritten as each
 * tick's running share of the whole load once the bar is turned off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/LoadingProgress.h"
#include "support/TempAppFolder.h"

// The full bar is 500 wide. One tick takes "10" and gives 50; three ticks take "80" and give 400.
// More ticks than lines keep the last value, and TickIndex stops at the line count.
TEST(LoadingProgress, FollowsTheCalibrationLinesThenStaysAtTheLast) {
    struct Case {
        std::vector<std::string> lines;
        int ticks;
        int width;
        const char* label;
    };
    const Case cases[] = {
        {{"10", "50", "80"}, 1, 50, "10% loaded"},
        {{"10", "50", "80"}, 3, 400, "80% loaded"},
        {{"10", "50", "80"}, 4, 400, "80% loaded"},  // beyond the list: the last percentage stays
        {{"10", "50", "80"}, 200, 400, "80% loaded"},
        {{"40", "100"}, 9, 500, "100% loaded"},  // never "100%" and then "99%"
    };
    for (const auto& c : cases) {
        TempAppFolder app;
        app.Write("Info/TimeToLoad.txt", c.lines);
        LoadingProgress p;
        p.Load(*app.files);
        std::vector<int> widths;
        // The view receives each width in turn, which lets the test check that the bar never
        // shrinks.
        p.SetView([&](int w, const std::string&) { widths.push_back(w); });
        p.TurnOnProgressBar();
        EXPECT_EQ(p.Label(), "0% Loaded");
        for (int i = 0; i < c.ticks; ++i) p.RegisterTick();
        EXPECT_EQ(p.BarWidth(), c.width) << c.ticks << " ticks";
        EXPECT_EQ(p.Label(), c.label) << c.ticks << " ticks";
        EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end())) << "the bar went backwards";
        EXPECT_EQ(p.TickIndex(), std::min<int>(c.ticks, static_cast<int>(c.lines.size())));
    }
}

// Each line is the rounded share 100 * (t - first) / (last - first). For {0, 25, 75, 200}: 25/200
// gives 12.5, which becomes 12, and 75/200 gives 37.5, which becomes 38. Equal times give even
// steps, a single time gives "100" and no times give no lines.
TEST(LoadingProgress, CalibrationIsTheRunningShareOfTheWholeLoad) {
    struct Case {
        std::vector<std::int64_t> times;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{1000, 1010, 1030, 1100}, {"0", "10", "30", "100"}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {"0", "14", "29", "43", "57", "71", "86", "100"}},
        {{0, 25, 75, 200}, {"0", "12", "38", "100"}},  // halves to even: 12.5 -> 12, 37.5 -> 38
        {{5, 5, 5}, {"0", "50", "100"}},  // a load too quick to time: even steps
        {{5}, {"100"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadingProgress::Calibration(c.times), c.lines);
}

namespace {
// Lets the test set the time that each tick reads.
class SteppingClock : public Clock {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};
}  // namespace

TEST(LoadingProgress, TimingCaptureRewritesTheCalibrationFileWhenLoadingEnds) {
    TempAppFolder app;
    app.Write("Info/TimeToLoad.txt", {"1", "2"});
    SteppingClock clock;
    LoadingProgress p;
    p.CaptureTimings(clock);
    p.Load(*app.files);
    p.TurnOnProgressBar();
    // The ticks come at 0, 30, 40 and 100 ms. With a total of 100 they give 0, 30, 40 and 100
    // percent, and the file stays as it was until the end.
    for (std::int64_t step : {0, 30, 10, 60}) {
        clock.now += step;
        p.RegisterTick();
        EXPECT_EQ(app.Read("Info/TimeToLoad.txt"), "1\r\n2\r\n") << "written only when loading ends";
    }
    EXPECT_LT(p.BarWidth(), 500) << "the old list is not shown while a new one is taken";
    // Turning the bar off ends loading, and only then is the captured list written.
    p.TurnOffProgressBar();
    EXPECT_EQ(app.Read("Info/TimeToLoad.txt"), "0\r\n30\r\n40\r\n100\r\n");
}

// Without the file, turning on and then five ticks give six view calls. Their widths never shrink,
// the last is above zero, and no box appears.
TEST(LoadingProgress, WithoutTheFileTheBarStillMovesAndNothingIsShown) {
    TempAppFolder app;
    LoadingProgress p;
    p.Load(*app.files);
    std::vector<int> widths;
    p.SetView([&](int w, const std::string&) { widths.push_back(w); });
    p.TurnOnProgressBar();
    for (int i = 0; i < 5; ++i) p.RegisterTick();
    ASSERT_EQ(widths.size(), 6u);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_GT(widths.back(), 0);
    EXPECT_TRUE(app.boxes.Shown().empty());
}
