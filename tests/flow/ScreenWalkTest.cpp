/*
 * Checks that ScreenWalk emits, through its callback, a "cs_" change to each screen followed by
 * five rounds of clicks with every tool. After the last screen it sends "exitgame" once, or, when
 * going round, starts again from the first screen and counts the walks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/ScreenWalk.h"

namespace {
// Prefix of every tool-click message; the tool name plus "mouseclick" completes it.
const std::string kUse = "toscreen_currentscreen_totype_patient_useraction_";

struct Walked {
    std::vector<std::string> sent;
    ScreenWalk walk;
    explicit Walked(bool goRound)
        : walk({"hall", "lab"}, {"wrench", "drill"}, [this](const std::string& m) { sent.push_back(m); }, goRound) {}
    void Steps(int n) {
        for (int i = 0; i < n; ++i) walk.Step();
    }
};
}  // namespace

TEST(ScreenWalk, ChangesToEachScreenUsesEveryToolFiveRoundsThenEndsTheGame) {
    Walked w(false);
    w.Steps(30);
    // Each screen takes 1 + 2 × 5 = 11 steps; two screens give 22, plus "exitgame" makes 23, and
    // the remaining seven steps send nothing.
    ASSERT_EQ(w.sent.size(), 23u);  // 2 x (1 + 2 x 5) steps, then "exitgame" once
    EXPECT_EQ(w.sent[0], "cs_hall");
    EXPECT_EQ(w.sent[1], kUse + "wrenchmouseclick");
    EXPECT_EQ(w.sent[2], kUse + "drillmouseclick");
    // Index 10 is hall's last step: the drill's click in the fifth round.
    EXPECT_EQ(w.sent[10], kUse + "drillmouseclick");
    EXPECT_EQ(w.sent[11], "cs_lab");
    EXPECT_EQ(w.sent[22], "exitgame");
    EXPECT_FALSE(w.walk.Step());
}

TEST(ScreenWalk, GoingRoundStartsOverAndCountsTheWalks) {
    Walked w(true);
    w.Steps(23);
    ASSERT_EQ(w.sent.size(), 23u);
    // When going round, step 23 changes back to "hall" instead of ending, and one full walk is
    // counted.
    EXPECT_EQ(w.sent[22], "cs_hall");
    EXPECT_EQ(w.walk.Rounds(), 1);
    EXPECT_EQ(std::count(w.sent.begin(), w.sent.end(), "exitgame"), 0);
}
