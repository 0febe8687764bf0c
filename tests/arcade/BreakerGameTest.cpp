// The Breaker: the block of cells, the ball's bounces off the edges, the cells and the paddle,
// lost balls and the restart, winning and losing under both rule sets, and bad content.
#include <gtest/gtest.h>

#include <cmath>

#include "arcade/ArcadeContent.h"
#include "arcade/CellObject_BBall.h"
#include "arcade/CellObject_Blinker.h"
#include "shell/StringProcedures.h"

namespace {

GenericObject& InnerOf(GameObject& obj) { return dynamic_cast<ForwardingObject&>(obj).Inner(); }

class Breaker : public ::testing::Test {
protected:
    void SetUp() override { app.runtime.random.Seed(7); }

    std::shared_ptr<PlayAreaObject_Bkr> Make(int edition = 9) {
        app.runtime.settings.edition = edition;
        auto area = content.Create(app, &parent);
        EXPECT_TRUE(area);
        return area;
    }
    // Started, with every cell moved out of the ball's way (far right, below the paddle line
    // is never reached by a cell) unless keep names it.
    std::shared_ptr<PlayAreaObject_Bkr> Playing(int edition = 9) {
        auto area = Make(edition);
        area->TurnOn();
        area->SendMessage("startgame");
        return area;
    }
    void ParkCells(PlayAreaObject_Bkr& area) {
        int k = 0;
        for (const auto& cell : area.Cells()) {
            cell->Setxpos(1000 + 50 * k++);
            cell->Setypos(0);
        }
    }
    void Tick(int n = 1) { app.timers.AdvanceBy(PlayAreaObject_Bkr::kUpdateInterval * n); }

    TempAppFolder app;
    RecordingParent parent{"bkrgame"};
    BreakerContent content;
};

TEST_F(Breaker, TurningOnBuildsABlockOfThirtyTwoCellsABallAndAPaddle) {
    Random copy = app.runtime.random;
    int a = RoundToInt16(copy.Next() * 10 + 1);
    if (a < 3) a = 5;
    int b = RoundToInt16(copy.Next() * 9 + 1);
    int d = b > 4 ? b : 5;
    auto area = Make();
    area->TurnOn();
    ASSERT_EQ(area->Cells().size(), 32u);
    for (int i = 1; i <= 32; ++i) {
        const auto& cell = area->Cells()[static_cast<size_t>(i - 1)];
        EXPECT_EQ(cell->ObjectName(), "cell" + std::to_string(i));
        EXPECT_EQ(cell->ObjectType(), "cell1");
        EXPECT_EQ(cell->width(), BreakerContent::CellWidth(PlayAreaObject_Bkr::CellDataFileName(i))) << i;
        EXPECT_EQ(cell->xpos(), (i % a) * 50 + 100) << i;
        EXPECT_EQ(cell->ypos(), RoundToInt16(double(i) / d) * 50) << i;
        EXPECT_TRUE(cell->Visible());
    }
    ASSERT_TRUE(area->Ball());
    ASSERT_TRUE(area->Paddle());
    EXPECT_EQ(area->Ball()->ObjectName(), "shot1");
    EXPECT_EQ(area->Ball()->ObjectType(), "shot");
    EXPECT_EQ(area->Paddle()->ObjectName(), "paddle1");
    EXPECT_TRUE(area->Paddle()->IsGoodCell());
    EXPECT_EQ(area->Ball()->xpos(), 300);
    EXPECT_EQ(area->Ball()->ypos(), 300);
    EXPECT_EQ(area->Paddle()->xpos(), 350);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
    EXPECT_EQ(area->Children().Size(), 34u);  // drawn, though not in the cell list
    EXPECT_EQ(area->Lives(), 3);
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(parent.messages, (std::vector<std::string>{"showobj_Play1"}));
    EXPECT_EQ(app.runtime.currentPlayAreas["breaker"].lock(), area);
    EXPECT_TRUE(app.diag.Problems().empty());
}

TEST_F(Breaker, TheDataFileOfACellFollowsItsNumber) {
    const struct {
        int i;
        const char* file;
    } cases[] = {{6, "\\cell1data.txt"},  {30, "\\cell1data.txt"}, {5, "\\cell2data.txt"}, {25, "\\cell2data.txt"},
                 {4, "\\cell3data.txt"},  {8, "\\cell3data.txt"},  {3, "\\cell4data.txt"}, {9, "\\cell4data.txt"},
                 {1, "\\cell5data.txt"}, {32 - 1, "\\cell5data.txt"}, {20, "\\cell2data.txt"}, {12, "\\cell1data.txt"}};
    for (const auto& c : cases) EXPECT_EQ(PlayAreaObject_Bkr::CellDataFileName(c.i), c.file) << c.i;
}

TEST_F(Breaker, TheBlockShapeComesFromTheSeededRandomSource) {
    auto layout = [&](std::uint32_t seed) {
        app.runtime.random.Seed(seed);
        auto area = Make();
        area->TurnOn();
        std::vector<std::pair<int, int>> out;
        for (const auto& c : area->Cells()) out.emplace_back(c->xpos(), c->ypos());
        area->TurnOff();
        return out;
    };
    auto first = layout(11);
    EXPECT_EQ(first, layout(11));
    bool differs = false;
    for (std::uint32_t seed = 12; seed < 20 && !differs; ++seed) differs = layout(seed) != first;
    EXPECT_TRUE(differs);
}

TEST_F(Breaker, TheUpdateTimerTicksEveryFiftyMilliseconds) {
    auto area = Playing();
    ParkCells(*area);
    app.timers.AdvanceBy(49);
    EXPECT_EQ(area->Ball()->xpos(), 300);
    app.timers.AdvanceBy(1);
    EXPECT_EQ(area->Ball()->xpos(), 310);
    EXPECT_EQ(area->Ball()->ypos(), 310);
}

// The ball against the edges of the screen (it is 10 x 10).
TEST_F(Breaker, TheBallBouncesOffTheLeftRightAndTopEdgesAndFallsIntoTheGutterAtTheBottom) {
    const struct {
        const char* edge;
        int x, y, vx, vy;
        int vx2, vy2;  // after the step
        bool gutter, bounceSound;
    } cases[] = {
        {"left", 0, 200, -10, 5, 10, 5, false, true},
        {"past left", -4, 200, -10, -5, 10, -5, false, true},
        {"right", 790, 200, 10, 5, -10, 5, false, true},
        {"top", 300, 0, 10, -7, 10, 10, false, true},
        {"top left corner", 0, 0, -10, -10, 10, 10, false, true},
        {"bottom", 300, 590, 10, 10, 10, -10, true, false},
        {"bottom right corner", 790, 590, 10, 10, -10, -10, true, true},
        {"free", 300, 300, -10, 3, -10, 3, false, false},
    };
    auto area = Make();
    area->TurnOn();
    auto& ball = *area->Ball();
    for (const auto& c : cases) {
        ball.ResetBall();
        ball.RunSound("hit");  // so that a bounce shows
        ball.Setxpos(c.x);
        ball.Setypos(c.y);
        ball.SetHDisposition(c.vx);
        ball.SetVDisposition(c.vy);
        ball.Update();
        EXPECT_EQ(ball.GetHDisposition(), c.vx2) << c.edge;
        EXPECT_EQ(ball.GetVDisposition(), c.vy2) << c.edge;
        EXPECT_EQ(ball.xpos(), c.x + c.vx2) << c.edge;
        EXPECT_EQ(ball.ypos(), c.y + c.vy2) << c.edge;
        EXPECT_EQ(ball.DidWeHitTheGutter(), c.gutter) << c.edge;
        EXPECT_EQ(InnerOf(ball).CurrSoundState() == "bounce", c.bounceSound) << c.edge;
    }
}

// The ball touching the paddle (top at 550) or a cell (top at 100), from where its top-left
// corner is relative to theirs.
TEST_F(Breaker, TheBallLeavesThePaddleAndTheCellsByTheAngleOfContact) {
    const struct {
        const char* what;
        int coX, coY;        // the touched object's top-left corner
        int ballX, ballY;    // the ball's
        int vx, vy;          // after the bounce
    } cases[] = {
        // The paddle: right of its left edge up and right, flatter further right.
        {"paddle, 10 right", 350, 550, 360, 540, 10, -10},
        {"paddle, 50 right", 350, 550, 400, 540, 10, -2},
        {"paddle, 90 right", 350, 550, 440, 540, 10, -1},
        {"paddle, at its left edge", 350, 550, 350, 540, -10, -20},
        {"paddle, 5 left of it", 355, 550, 350, 540, -10, -20},
        {"paddle, steep", 350, 550, 352, 540, 10, -20},
        // A cell: the angle's tangent (at most 2) gives the vertical speed; the horizontal
        // direction turns when the ball meets it from the side.
        {"cell, from below left", 300, 100, 295, 115, 10, 20},
        {"cell, from below right", 300, 100, 330, 115, -10, -5},
        {"cell, from the right", 300, 100, 345, 105, -10, -1},
        {"cell, from the left", 300, 100, 291, 102, -10, 2},
        {"cell, from above", 300, 100, 310, 91, -10, 9},
        {"cell, straight below", 300, 100, 300, 115, 10, 20},
    };
    auto area = Make();
    area->TurnOn();
    auto& ball = *area->Ball();
    auto& paddle = *area->Paddle();
    for (const auto& c : cases) {
        paddle.Setxpos(c.coX);
        paddle.Setypos(c.coY);
        ball.Setxpos(c.ballX);
        ball.Setypos(c.ballY);
        ball.ChangeDirection(paddle, 1);
        EXPECT_EQ(ball.GetHDisposition(), c.vx) << c.what << " A=" << ball.ContactAngle(paddle);
        EXPECT_EQ(ball.GetVDisposition(), c.vy) << c.what << " A=" << ball.ContactAngle(paddle);
        EXPECT_EQ(InnerOf(ball).CurrSoundState(), "bounce") << c.what;
    }
}

TEST_F(Breaker, TheAngleOfContactAndTheMirrorBounce) {
    auto area = Make();
    area->TurnOn();
    auto& ball = *area->Ball();
    auto& cell = *area->Paddle();
    const struct {
        int dx, dy;  // ball minus object, screen axes
        int coY;
        double angle;
        int vx, vy;  // after ChangeDirection(co, 0) from (10, 10)
    } cases[] = {
        {10, -10, 100, 45, 10, -10},
        {-10, -10, 100, 135, 10, -10},  // just under 135 with this pi
        {-10, 10, 100, 225, 10, -10},   // just over 225
        {10, 10, 100, 315, 10, -10},
        {0, -10, 100, 90, 10, -10},   // straight above
        {0, 10, 100, 270, 10, -10},   // straight below
        {0, 10, 500, 90, 10, -10},    // straight below an object low down: still 90
        {-10, 0, 100, 180, -10, 10},
    };
    for (const auto& c : cases) {
        cell.Setxpos(300);
        cell.Setypos(c.coY);
        ball.Setxpos(300 + c.dx);
        ball.Setypos(c.coY + c.dy);
        EXPECT_NEAR(ball.ContactAngle(cell), c.angle, 1e-3) << c.dx << "," << c.dy;
        ball.SetHDisposition(10);
        ball.SetVDisposition(10);
        ball.ChangeDirection(cell, 0);
        EXPECT_EQ(ball.GetHDisposition(), c.vx) << c.dx << "," << c.dy;
        EXPECT_EQ(ball.GetVDisposition(), c.vy) << c.dx << "," << c.dy;
    }
}

TEST_F(Breaker, ThePaddleFollowsThePointerOnlyAfterStartgameAndClicksNeverMoveIt) {
    auto area = Make();
    area->TurnOn();
    ParkCells(*area);
    area->UpdateGameObject(600, 200, "handmouseover");
    area->SendMessage("startgame");
    Tick();
    EXPECT_EQ(area->Paddle()->xpos(), 350);  // no goal yet: it stays where it stands
    area->UpdateGameObject(600, 200, "handmouseclick");
    Tick();
    EXPECT_EQ(area->Paddle()->xpos(), 350);
    area->UpdateGameObject(120, 20, "handmouseover");
    EXPECT_EQ(area->Paddle()->xpos(), 350);  // it moves on the next tick
    Tick();
    EXPECT_EQ(area->Paddle()->xpos(), 120);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
}

TEST_F(Breaker, TheBallBouncesOffThePaddleOnATick) {
    auto area = Playing();
    ParkCells(*area);
    auto& ball = *area->Ball();
    ball.Setxpos(360);
    ball.Setypos(541);  // its bottom corners are on the paddle
    Tick();
    EXPECT_EQ(ball.GetHDisposition(), 10);
    EXPECT_LT(ball.GetVDisposition(), 0);
    EXPECT_FALSE(ball.DidWeHitTheGutter());
    EXPECT_EQ(area->Lives(), 3);
}

struct RulesCase {
    int edition;
    bool advanced;
};
const RulesCase kRules[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true},
                            {6, false}, {7, false}, {8, false}, {9, true}};

TEST_F(Breaker, ACellTheBallTouchesIsKnockedOutUnderEachRuleSet) {
    for (const auto& r : kRules) {
        parent.messages.clear();
        auto area = Playing(r.edition);
        EXPECT_EQ(area->AdvancedRules(), r.advanced);
        ParkCells(*area);
        auto cell = area->Cells()[4];
        cell->Setxpos(300);
        cell->Setypos(305);  // under the ball's bottom corners after its first step
        auto& ball = *area->Ball();
        ball.Setxpos(300);
        ball.Setypos(290);
        Tick();  // the ball moves onto the cell
        Tick();  // and the cell is hit
        EXPECT_EQ(cell->Visible(), r.advanced) << r.edition;
        EXPECT_EQ(cell->CurrentState(), r.advanced ? "bad" : "default") << r.edition;
        EXPECT_EQ(InnerOf(*cell).CurrSoundState(), "bounce") << r.edition;
        // Met at 26.6 degrees from the cell's corner: back to the left, on downward.
        EXPECT_EQ(ball.GetHDisposition(), -10) << r.edition;
        EXPECT_EQ(ball.GetVDisposition(), 5) << r.edition;
        EXPECT_EQ(area->Cells().size(), 32u);
        if (r.advanced) {
            // Spent: on screen for 45 more ticks, hit by nothing, gone on the 46th.
            ball.Setxpos(300);
            ball.Setypos(300);
            ball.SetVDisposition(0);
            ball.SetHDisposition(0);
            Tick(45);
            EXPECT_TRUE(cell->Visible());
            EXPECT_EQ(cell->m_nExpiredTicks, 45);
            Tick();
            EXPECT_FALSE(cell->Visible());
        }
        area->TurnOff();
    }
}

TEST_F(Breaker, TheLastCellGoneWinsOnTheNextTick) {
    for (const auto& r : {kRules[0], kRules[8]}) {
        parent.messages.clear();
        auto area = Playing(r.edition);
        ParkCells(*area);
        for (size_t i = 1; i < area->Cells().size(); ++i) area->Cells()[i]->SetVisible(false);
        auto last = area->Cells()[0];
        last->Setxpos(300);
        last->Setypos(305);
        area->Ball()->Setxpos(300);
        area->Ball()->Setypos(290);
        Tick(2);  // the second tick hits it
        // The tick of the hit still sees the cell; a spent cell is seen until it goes on the 46th.
        Tick(r.advanced ? 46 : 0);
        EXPECT_EQ(parent.Count("subgame_won"), 0u) << r.edition;
        Tick();
        EXPECT_EQ(parent.Count("subgame_won"), 1u) << r.edition;
        EXPECT_EQ(parent.Last(), "subgame_won");
        EXPECT_TRUE(area->Cells().empty());
        EXPECT_TRUE(area->Children().Empty());  // ball and paddle no longer drawn
        EXPECT_TRUE(area->Stopped());
        // Started again with nothing left, it neither wins nor loses a second time.
        area->SendMessage("startgame");
        Tick(5);
        EXPECT_EQ(parent.Count("subgame_won"), 1u);
        area->TurnOff();
    }
}

TEST_F(Breaker, ALostBallWaitsForRestartAndTheThirdLoses) {
    auto area = Playing();
    ParkCells(*area);
    auto& ball = *area->Ball();
    auto loseBall = [&] {
        ball.Setxpos(10);
        ball.Setypos(595);
        ball.SetVDisposition(10);
        Tick();
    };
    loseBall();
    EXPECT_EQ(area->Lives(), 2);
    EXPECT_EQ(area->Phase(), 2);
    EXPECT_EQ(parent.Last(), "showobj_replay");
    EXPECT_EQ(InnerOf(ball).CurrSoundState(), "hit");
    EXPECT_EQ(ball.xpos(), 300);  // back at the start, moving down and right
    EXPECT_EQ(ball.ypos(), 300);
    EXPECT_FALSE(ball.DidWeHitTheGutter());
    Tick(3);  // waiting: nothing moves
    EXPECT_EQ(ball.xpos(), 300);

    area->SendMessage("toobj_playarea_restartgame");
    EXPECT_EQ(area->Phase(), 1);
    Tick();
    EXPECT_EQ(ball.xpos(), 310);

    loseBall();
    EXPECT_EQ(area->Lives(), 1);
    area->SendMessage("restartgame");
    parent.messages.clear();
    loseBall();
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_EQ(parent.Count("showobj_replay"), 0u);  // no replay after the third
    EXPECT_EQ(parent.Last(), "subgame_lost");
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_TRUE(area->Stopped());
}

TEST_F(Breaker, EveryTurnOnGivesThreeLivesAgain) {
    auto area = Playing();
    ParkCells(*area);
    area->Ball()->Setypos(595);
    Tick();
    EXPECT_EQ(area->Lives(), 2);
    area->TurnOff();
    area->TurnOn();
    EXPECT_EQ(area->Lives(), 3);
    EXPECT_EQ(area->Phase(), 1);
    EXPECT_EQ(area->Cells().size(), 32u);
    EXPECT_EQ(app.timers.Count(), 1u);
}

TEST_F(Breaker, TheGameMessagesCanBeCheckedWithoutChangingTheGame) {
    auto area = Playing();
    for (const char* message : {"replaygame", "restartgame"}) {
        bool valid = false;
        area->HandleMessage(message, nullptr, true, valid);
        EXPECT_TRUE(valid) << message;
    }
    EXPECT_EQ(area->Phase(), 1);
    EXPECT_EQ(parent.Count("showobj_replay"), 0u);
}

// --- bad content ---

TEST_F(Breaker, AMissingCellDataFileLeavesAGapInTheBlockAndIsReportedOnce) {
    content.missing = {"cell1data"};
    auto area = Playing();
    EXPECT_EQ(area->Cells().size(), 27u);  // 6, 12, 18, 24, 30 are missing
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("cell1data.txt"), std::string::npos);
    EXPECT_TRUE(app.boxes.Shown().empty());
    // The rest can still be won.
    for (const auto& cell : area->Cells()) cell->SetVisible(false);
    Tick();
    EXPECT_EQ(parent.Last(), "subgame_won");
}

TEST_F(Breaker, CellsWithoutAPictureAreLeftOutAndReportedWithTheLine) {
    content.noPicture = {"cell5data"};
    auto area = Playing();
    for (const auto& cell : area->Cells())
        EXPECT_NE(PlayAreaObject_Bkr::CellDataFileName(std::stoi(cell->ObjectName().substr(4))), "\\cell5data.txt");
    // Once, with the data file's line that names the animation (the states also complain of
    // animations that a piece without a picture lacks).
    size_t reports = 0;
    for (const auto& p : app.diag.Problems()) {
        if (p.message.find("no picture") == std::string::npos) continue;
        ++reports;
        EXPECT_NE(p.file.find("cell5data.txt"), std::string::npos);
        EXPECT_EQ(p.line, 2);
    }
    EXPECT_EQ(reports, 1u);
}

TEST_F(Breaker, WithoutCellsOrBallTheGameStartsAndNothingEndsOrBreaks) {
    for (const char* left : {"balldata", "cell1data cell2data cell3data cell4data cell5data"}) {
        SCOPED_TRACE(left);
        TempAppFolder fresh;
        BreakerContent c;
        c.missing = SplitNonEmpty(left, " ");
        RecordingParent p{"bkrgame"};
        auto area = c.Create(fresh, &p);
        ASSERT_TRUE(area);
        area->TurnOn();
        area->SendMessage("startgame");
        for (int i = 0; i < 20; ++i) {
            area->UpdateGameObject(300, 300, "handmouseover");
            area->UpdateGameObject(300, 300, "handmouseclick");
            fresh.timers.AdvanceBy(PlayAreaObject_Bkr::kUpdateInterval);
        }
        EXPECT_EQ(p.Count("subgame_won") + p.Count("subgame_lost"), 0u);
        EXPECT_FALSE(fresh.diag.Problems().empty());
        area->TurnOff();
    }
}

}  // namespace
