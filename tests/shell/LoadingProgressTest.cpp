#include <gtest/gtest.h>

#include "shell/LoadingProgress.h"
#include "support/TempAppFolder.h"

TEST(LoadingProgress, FollowsTheCalibrationLinesThenKeepsMoving) {
    TempAppFolder app;
    app.Write("Info/TimeToLoad.txt", {"10", "50", "80"});
    LoadingProgress p;
    p.Load(*app.files);
    p.TurnOnProgressBar();
    EXPECT_EQ(p.Label(), "0% Loaded");
    p.RegisterTick();
    EXPECT_EQ(p.BarWidth(), 50);
    EXPECT_EQ(p.Label(), "10% loaded");
    p.RegisterTick();
    p.RegisterTick();
    EXPECT_EQ(p.BarWidth(), 400);
    int before = p.BarWidth();
    p.RegisterTick();  // beyond the list
    EXPECT_GT(p.BarWidth(), before);
    for (int i = 0; i < 200; ++i) p.RegisterTick();
    EXPECT_LT(p.BarWidth(), 500);
}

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
