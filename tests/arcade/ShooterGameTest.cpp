// The Shooter: the formation and its sway, the pool of ten shots, hits on enemies and on the
// player under both rule sets, winning and losing, the formations file and bad content.
#include <gtest/gtest.h>

#include <set>

#include "arcade/ArcadeContent.h"
#include "arcade/CellObject_Shooter.h"
#include "arcade/CellObject_Shot.h"
#include "arcade/Formations.h"
#include "shell/StringProcedures.h"

namespace {

// Reaches the GenericObject that a ForwardingObject wraps, so that tests can read its sound state.
// The dynamic_cast on a reference throws std::bad_cast if obj is not a ForwardingObject.
GenericObject& InnerOf(GameObject& obj) { return dynamic_cast<ForwardingObject&>(obj).Inner(); }

// Each test gets a fresh TempAppFolder, a RecordingParent that collects the messages the play area
// sends upward, and a ShooterContent that builds the area from its files.
class Shooter : public ::testing::Test {
protected:
    // A fixed seed makes the formation choice, the enemy pictures, the sway steps and the enemy
    // fire repeat from run to run. Tests that copy app.runtime.random replay these same draws.
    void SetUp() override { app.runtime.random.Seed(5); }

    // The edition is set before Create, so the area is built under that edition's rules.
    // EXPECT_TRUE only records a failure, so a null area is still returned.
    std::shared_ptr<PlayAreaObject_Shtr> Make(int edition = 9) {
        app.runtime.settings.edition = edition;
        auto area = content.Create(app, &parent);
        EXPECT_TRUE(area);
        return area;
    }
    // Started, and two ticks on: the idle shots shown by "startgame" have gone.
    std::shared_ptr<PlayAreaObject_Shtr> Playing(int edition = 9) {
        auto area = Make(edition);
        area->TurnOn();
        area->SendMessage("startgame");
        Tick(2);
        return area;
    }
    // Advances the test timers by whole update intervals, one area update per interval at the
    // difficulty that kInterval matches.
    void Tick(int n = 1) { app.timers.AdvanceBy(PlayAreaObject_Shtr::kInterval * n); }
    // Keeps the ships that are not good cells, in the area's cell order, so index 0 is the first
    // pair of the formation.
    std::vector<std::shared_ptr<CellObject_Shooter>> Enemies(const PlayAreaObject_Shtr& area) {
        std::vector<std::shared_ptr<CellObject_Shooter>> out;
        for (const auto& c : area.Cells()) {
            auto ship = std::dynamic_pointer_cast<CellObject_Shooter>(c);
            if (ship && !ship->IsGoodCell()) out.push_back(ship);
        }
        return out;
    }
    std::vector<std::shared_ptr<CellObject_Shot>> Shots(const PlayAreaObject_Shtr& area) {
        std::vector<std::shared_ptr<CellObject_Shot>> out;
        for (const auto& c : area.Cells())
            if (auto shot = std::dynamic_pointer_cast<CellObject_Shot>(c)) out.push_back(shot);
        return out;
    }
    // Each visible shot adds a bool, which counts as 1. Hidden shots are the ones the pool can
    // still hand out.
    size_t Flying(const PlayAreaObject_Shtr& area) {
        size_t n = 0;
        for (const auto& s : Shots(area)) n += s->Visible();
        return n;
    }
    // A player's shot standing on the spot where the enemy will be after its next step.
    std::shared_ptr<CellObject_Shot> ShotOnto(PlayAreaObject_Shtr& area, CellObject_Shooter& enemy) {
        // Takes a shot from the pool, or fails the test and returns null when all ten are in use.
        auto shot = area.FreeShot();
        EXPECT_TRUE(shot);
        if (!shot) return nullptr;
        shot->SetVisible(true);
        // The enemy is drawn at XGoal plus its sway offset. Adding 5 across and 15 down puts the
        // shot inside the ship, not on its corner, so a sway step of 3 to 5 still leaves it inside
        // the 40- or 50-wide ship.
        shot->SetGoal(enemy.XGoal() + enemy.SwayOffset() + 5, enemy.YGoal() + 15);
        shot->Reset();
        // Setting the position to the goal means the shot is already on the spot at the next tick,
        // instead of having to travel there.
        shot->Setxpos(shot->XGoal());
        shot->Setypos(shot->YGoal());
        return shot;
    }

    TempAppFolder app;
    RecordingParent parent{"shtgame"};
    ShooterContent content;
};

TEST_F(Shooter, TurningOnBuildsTheFormationTenShotsAndThePlayerHidden) {
    content.formations = {"100 100 200 100 300 100 *", "50 50 *"};
    Random copy = app.runtime.random;
    // The first draw picks the formation. With two formations, RoundToInt16(r * 1 + 1) gives 1 or
    // 2 depending on the draw.
    int formation = RoundToInt16(copy.Next() * 1 + 1);
    auto area = Make();
    area->TurnOn();
    EXPECT_EQ(area->FormationIndex(), formation);
    // The cells are the enemies, then the ten shots, then the player. Formation 1 has three pairs
    // and formation 2 has one, so there are F + 11 cells.
    size_t F = formation == 1 ? 3 : 1;
    ASSERT_EQ(area->Cells().size(), F + 11);
    for (size_t i = 1; i <= F; ++i) {
        const auto& cell = area->Cells()[i - 1];
        int k = RoundToInt16(copy.Next() * 1 + 2);  // an entry from 2 to N - 1
        // Each enemy takes two more draws in order: its picture entry, then a sway step of
        // RoundToInt16(r * 2 + 3), which lies between 3 and 5.
        int step = RoundToInt16(copy.Next() * 2 + 3);
        EXPECT_EQ(cell->ObjectType(), "cell" + std::to_string(k));
        // The name is the type followed by the enemy's position. For example, entry 2 at position
        // 1 gives "cell21".
        EXPECT_EQ(cell->ObjectName(), "cell" + std::to_string(k) + std::to_string(i));
        EXPECT_EQ(cell->width(), k == 2 ? 40 : 50);
        auto& ship = dynamic_cast<CellObject_Shooter&>(*cell);
        EXPECT_EQ(ship.SwayStep(), step);
        EXPECT_FALSE(ship.IsGoodCell());
        // XGoal is the pair's X value. Formation 1, "100 100 200 100 300 100", gives 100, 200 and
        // 300.
        EXPECT_EQ(ship.XGoal(), formation == 1 ? 100 * static_cast<int>(i) : 50);
    }
    for (int i = 1; i <= 10; ++i) {
        const auto& cell = area->Cells()[F + static_cast<size_t>(i) - 1];
        EXPECT_EQ(cell->ObjectName(), "shot" + std::to_string(i));
        EXPECT_EQ(cell->ObjectType(), "shot");
    }
    const auto& player = area->Cells().back();
    EXPECT_EQ(player->ObjectName(), "cell111");
    EXPECT_EQ(player->ObjectType(), "cell1");
    EXPECT_EQ(player, area->Player());
    EXPECT_TRUE(area->Player()->IsGoodCell());
    EXPECT_EQ(area->Player()->XGoal(), 400);
    EXPECT_EQ(area->Player()->YGoal(), 535);
    for (const auto& cell : area->Cells()) EXPECT_FALSE(cell->Visible()) << cell->ObjectName();
    // The player starts with two lives. The hit tests below show one hit taking a life and the
    // second ending the game.
    EXPECT_EQ(area->Lives(), 2);
    EXPECT_EQ(parent.messages, (std::vector<std::string>{"showobj_Play1"}));
    EXPECT_TRUE(app.diag.Problems().empty());

    area->SendMessage("startgame");
    // "startgame" shows every cell, the idle shots included.
    for (const auto& cell : area->Cells()) EXPECT_TRUE(cell->Visible()) << cell->ObjectName();
    Tick(2);  // the idle shots stand at (0, 0) for a tick and go
    EXPECT_EQ(Flying(*area), 0u);
}

// Under one seed, the formation index and the cell names repeat. Over seeds 1 to 39, each of the
// four formations is chosen at least once.
TEST_F(Shooter, TheFormationAndThePicturesReplayUnderTheSameSeed) {
    content.formations = {"10 10 * 20 20 * 30 30 * 40 40 *"};
    auto build = [&](std::uint32_t seed) {
        app.runtime.random.Seed(seed);
        auto area = Make();
        area->TurnOn();
        std::vector<std::string> out{std::to_string(area->FormationIndex())};
        for (const auto& c : area->Cells()) out.push_back(c->ObjectName());
        // Turning the area off before returning means each build starts from an area that has been
        // turned off.
        area->TurnOff();
        return out;
    };
    EXPECT_EQ(build(3), build(3));
    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed < 40; ++seed) chosen.insert(build(seed)[0]);
    EXPECT_EQ(chosen, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST_F(Shooter, TheUpdateIntervalIsFiftyOnHardAndSixtyOtherwise) {
    const struct {
        const char* difficulty;
        int interval;
    } cases[] = {{"Hard", 50}, {"HARD", 50}, {"normal", 60}, {"Easy", 60}};
    for (const auto& c : cases) {
        app.runtime.settings.difficulty = c.difficulty;
        auto area = Make();
        area->TurnOn();
        area->SendMessage("startgame");
        area->UpdateGameObject(300, 500, "handmouseover");
        // One unit short of the interval the player still stands at its start of 400. Only the
        // update carries it to the pointer's x.
        app.timers.AdvanceBy(c.interval - 1);
        EXPECT_EQ(area->Player()->xpos(), 400) << c.difficulty;
        app.timers.AdvanceBy(1);
        EXPECT_EQ(area->Player()->xpos(), 300) << c.difficulty;
        area->TurnOff();
    }
}

TEST_F(Shooter, EnemiesSwayAroundTheirPlaceAndTurnAtTheEdgesOfTheSway) {
    auto area = Playing();
    auto enemy = Enemies(*area)[0];
    const int step = enemy->SwayStep();
    // Replay the sway: offset 0 rightward; the two ticks of Playing() have moved it twice.
    int offset = 0;
    bool right = true;
    auto advance = [&] {
        offset += right ? step : -step;
        // The turn comes after the move, so the offset can overshoot. With step 4 it runs 144,
        // 148, 152 and then turns back.
        if (offset >= 150 || offset <= 0) right = !right;
    };
    advance();
    advance();
    bool turnedAtRight = false, turnedAtLeft = false;
    // 120 ticks are enough for both turns: with the largest step of 5 the sway reaches 150 in 30
    // ticks, and with the smallest step of 3 it takes 50 ticks each way.
    for (int t = 0; t < 120; ++t) {
        // After a tick the ship is drawn at the offset it had going in, while SwayOffset already
        // holds the new offset.
        int expectedX = enemy->XGoal() + offset;
        bool wasRight = right;
        advance();
        Tick();
        ASSERT_EQ(enemy->xpos(), expectedX) << t;
        // The sway is only sideways: y stays at the formation's 100.
        ASSERT_EQ(enemy->ypos(), 100);
        EXPECT_EQ(enemy->SwayOffset(), offset);
        EXPECT_EQ(enemy->SwayingRight(), right);
        if (wasRight && !right) {
            EXPECT_GE(offset, 150);
            turnedAtRight = true;
        }
        if (!wasRight && right) {
            EXPECT_LE(offset, 0);
            turnedAtLeft = true;
        }
        if (parent.Count("subgame_lost")) break;  // the formation's fire got the player
    }
    EXPECT_TRUE(turnedAtRight);
    EXPECT_TRUE(turnedAtLeft);
}

TEST_F(Shooter, ThePlayersShipFollowsThePointerAndFiresOnClicksAtMostEveryFiveTicks) {
    auto area = Make();
    area->TurnOn();
    // Before "startgame" the area ignores clicks.
    area->UpdateGameObject(700, 500, "handmouseclick");  // stopped: nothing
    area->SendMessage("startgame");
    Tick(2);
    EXPECT_EQ(Flying(*area), 0u);
    area->UpdateGameObject(700, 500, "handmouseover");
    Tick();
    // The player follows the pointer's x, but y stays at the ship's row of 535 rather than the
    // pointer's 500.
    EXPECT_EQ(area->Player()->xpos(), 700);
    EXPECT_EQ(area->Player()->ypos(), 535);
    // The cooldown of five from construction has run out over the three ticks? Not yet.
    std::vector<int> firedAt;
    for (int t = 0; t < 20; ++t) {
        size_t before = Flying(*area);
        area->UpdateGameObject(700, 500, "handmouseclick");
        // A click counts as a shot when the visible count rises straight after it, before any tick
        // could hide a shot.
        if (Flying(*area) > before) firedAt.push_back(t);
        Tick();
    }
    // Three ticks had passed; two more and then every five.
    EXPECT_EQ(firedAt, (std::vector<int>{2, 7, 12, 17}));
    EXPECT_EQ(InnerOf(*area->Player()).CurrSoundState(), "fire");
}

TEST_F(Shooter, APlayersShotFliesUpFromTheClickAndGoesAtTheTop) {
    auto area = Playing();
    area->UpdateGameObject(700, 500, "handmouseover");
    // With the two ticks of Playing() that makes seven ticks, beyond the five-tick cooldown, so
    // the click fires.
    Tick(5);
    // FreeShot shows which shot the click is about to take.
    auto shot = area->FreeShot();
    ASSERT_TRUE(shot);
    area->UpdateGameObject(700, 500, "handmouseclick");
    ASSERT_TRUE(shot->Visible());
    EXPECT_TRUE(shot->IsGoodCell());
    EXPECT_EQ(shot->XGoal(), 700);
    // The shot starts at the click's x but at the ship's y of 535, not the pointer's 500.
    EXPECT_EQ(shot->YGoal(), 535);
    Tick();
    EXPECT_EQ(shot->xpos(), 700);
    EXPECT_EQ(shot->ypos(), 535);
    Tick();
    // The first tick puts the shot at its start; each later tick lifts it by 12.
    EXPECT_EQ(shot->ypos(), 523);
    Tick(43);  // the 45th step is the last below the top
    EXPECT_TRUE(shot->Visible());
    // 535 - 44 * 12 = 7, still on screen. The next step would reach -5, and the shot is hidden.
    EXPECT_EQ(shot->ypos(), 535 - 44 * 12);
    Tick();
    EXPECT_FALSE(shot->Visible());
}

// Pairs an edition with whether the test expects the advanced hit rules, under which a struck
// enemy lingers as "bad" instead of vanishing at once.
struct RulesCase {
    int edition;
    bool advanced;
};
const RulesCase kRules[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true},
                            {6, false}, {7, false}, {8, false}, {9, true}};

TEST_F(Shooter, APlayersShotHitsAnEnemyUnderEachRuleSet) {
    // Two enemies, so that hitting one does not end the game with a win.
    content.formations = {"100 100 400 100 *"};
    for (const auto& r : kRules) {
        SCOPED_TRACE(r.edition);
        // The fixture's parent is shared by every edition, so its messages are cleared for each
        // one.
        parent.messages.clear();
        auto area = Playing(r.edition);
        auto enemy = Enemies(*area)[0];
        auto flying = ShotOnto(*area, *enemy);
        ASSERT_TRUE(flying);
        Tick();
        // Under the advanced rules the hit enemy stays visible in state "bad" with one expired
        // tick. Otherwise it is hidden at once with none.
        EXPECT_EQ(enemy->Visible(), r.advanced);
        EXPECT_EQ(enemy->CurrentState(), r.advanced ? "bad" : "default");
        EXPECT_EQ(enemy->m_nExpiredTicks, r.advanced ? 1 : 0);
        EXPECT_EQ(InnerOf(*enemy).CurrSoundState(), "hit");
        EXPECT_TRUE(flying->GettingDestroyed());
        EXPECT_EQ(flying->CurrentState(), "bad");
        // Shown "bad" on the frames after this tick and the next, gone on the one after. (The
        // enemy is moved away: under the advanced rules a shot that still touches the spent
        // enemy is destroyed anew.)
        enemy->SetGoal(enemy->XGoal() + 300, enemy->YGoal());
        Tick();
        EXPECT_TRUE(flying->Visible());
        Tick();
        EXPECT_FALSE(flying->Visible());
        // The enemy is moved back, so the second shot can be placed onto it.
        enemy->SetGoal(enemy->XGoal() - 300, enemy->YGoal());
        if (r.advanced) {
            // Spent: a second shot is used up on it but does not hit it again.
            enemy->RunSound("fire");
            ShotOnto(*area, *enemy);
            Tick();
            EXPECT_EQ(InnerOf(*enemy).CurrSoundState(), "fire");
            // One tick at the hit, two while the first shot faded and this one make 4.
            EXPECT_EQ(enemy->m_nExpiredTicks, 4);
            // The spent enemy stays visible through 45 expired ticks and is hidden on the next.
            Tick(41);
            EXPECT_TRUE(enemy->Visible());
            Tick();
            EXPECT_FALSE(enemy->Visible());
        }
        EXPECT_EQ(parent.Count("subgame_won"), 0u);
        area->TurnOff();
    }
}

TEST_F(Shooter, TheLastEnemyGoneWins) {
    content.formations = {"100 100 400 100 *"};
    auto area = Playing(1);
    auto enemies = Enemies(*area);
    // Hiding the second enemy leaves the first as the last one seen.
    enemies[1]->SetVisible(false);
    ShotOnto(*area, *enemies[0]);
    Tick();
    EXPECT_FALSE(enemies[0]->Visible());
    EXPECT_EQ(parent.Count("subgame_won"), 0u);  // it was still seen before the shot came
    Tick();
    // The win comes one tick after the last enemy is hidden. The area then drops its cells and
    // children and stops.
    EXPECT_EQ(parent.Last(), "subgame_won");
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_TRUE(area->Children().Empty());
    EXPECT_TRUE(area->Stopped());
    area->SendMessage("startgame");  // nothing left: no second outcome
    Tick(3);
    EXPECT_EQ(parent.Count("subgame_won"), 1u);
}

TEST_F(Shooter, AnEnemyShotHitsThePlayerOnceAndTheSecondHitLoses) {
    auto area = Playing();
    auto shot = area->FreeShot();
    ASSERT_TRUE(shot);
    // Enemy fire takes the same free shot from the pool, marks it as not good and shows it in
    // state "bad".
    area->EnemyFire(410, 530);
    EXPECT_TRUE(shot->Visible());
    EXPECT_FALSE(shot->IsGoodCell());
    EXPECT_EQ(shot->CurrentState(), "bad");
    Tick();  // to its start
    EXPECT_EQ(shot->ypos(), 530);
    Tick();  // its bottom corners (y 540) on the ship (535...555)
    // One hit takes the player from 2 lives to 1.
    EXPECT_EQ(area->Lives(), 1);
    EXPECT_TRUE(shot->GettingDestroyed());
    EXPECT_EQ(InnerOf(*area->Player()).CurrSoundState(), "hit");
    Tick();  // still on the ship, but spent: no second hit
    EXPECT_EQ(area->Lives(), 1);
    EXPECT_TRUE(shot->Visible());
    Tick();
    EXPECT_FALSE(shot->Visible());

    // A second enemy shot needs one tick to reach its start and one to hit. The lives fall to 0,
    // and the area reports "subgame_lost" and clears itself.
    area->EnemyFire(450, 530);
    Tick(2);
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_EQ(parent.Last(), "subgame_lost");
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_TRUE(area->Stopped());
}

TEST_F(Shooter, AnEnemyShotBesideThePlayerFallsPastAndGoes) {
    auto area = Playing();
    auto shot = area->FreeShot();
    // At x 100 the shot is far from the player at 400, so it falls past without a hit.
    area->EnemyFire(100, 500);
    Tick(10);
    EXPECT_EQ(area->Lives(), 2);
    EXPECT_FALSE(shot->Visible());  // below 600
}

TEST_F(Shooter, TheTenShotsAreAllThereIsForBothSides) {
    auto area = Playing();
    area->UpdateGameObject(700, 500, "handmouseover");
    size_t most = 0;
    for (int t = 0; t < 150; ++t) {
        area->UpdateGameObject(700, 500, "handmouseclick");
        // Each tick the player clicks and three enemy shots are asked for, so demand quickly
        // outruns the pool.
        for (int k = 0; k < 3; ++k) area->EnemyFire(20 + 30 * k, 100);
        size_t flying = Flying(*area);
        ASSERT_LE(flying, 10u) << t;
        most = std::max(most, flying);
        // With all ten in the air, FreeShot gives null and a further enemy shot is dropped without
        // showing anything.
        if (flying == 10) {
            EXPECT_FALSE(area->FreeShot());
            area->EnemyFire(30, 30);
            EXPECT_EQ(Flying(*area), 10u);
        }
        Tick();
        // The enemy fire may end the game. The area then holds no cells, which the final check
        // allows for.
        if (area->Stopped()) break;
    }
    EXPECT_EQ(most, 10u);
    EXPECT_EQ(Shots(*area).size(), area->Stopped() ? 0u : 10u);
}

TEST_F(Shooter, EnemiesFireAtRandomFromWhereTheyStand) {
    auto area = Playing();
    area->UpdateGameObject(760, 500, "handmouseover");  // out of the line of fire
    bool fired = false;
    // The loop stops at the first visible enemy shot or after 600 ticks.
    for (int t = 0; t < 600 && !fired; ++t) {
        Tick();
        for (const auto& s : Shots(*area))
            if (s->Visible() && !s->IsGoodCell()) fired = true;
    }
    EXPECT_TRUE(fired);
}

// --- the formations file ---

TEST(ShooterFormations, PairsUpToEachStarMakeAFormationAcrossLines) {
    TempAppFolder app;
    // Numbers pair up across line breaks: (10, 20) and (30, 40) up to the first star, (50, 60) up
    // to the second. "70 80" has no star after it and is dropped.
    app.Write("Info/shooterdata.txt", {"10 20 30", "40 * 50 60", "*", "70 80"});
    auto f = ReadFormations(*app.runtime.files, app.App() + "\\Info\\shooterdata.txt");
    ASSERT_EQ(f.size(), 2u);
    ASSERT_EQ(f[0].size(), 2u);
    EXPECT_EQ(f[0][1].X, 30);
    EXPECT_EQ(f[0][1].Y, 40);
    ASSERT_EQ(f[1].size(), 1u);
    EXPECT_EQ(f[1][0].X, 50);
    EXPECT_TRUE(app.diag.Problems().empty());  // the pair after the last star is simply unused
}

TEST(ShooterFormations, BadTokensAndEmptyFormationsAreReportedWithTheirLine) {
    TempAppFolder app;
    app.Write("Info/shooterdata.txt", {"10 20 *", "* 5 x 6 *", "7 8 9 *"});
    auto f = ReadFormations(*app.runtime.files, app.App() + "\\Info\\shooterdata.txt");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1][0].X, 5);
    EXPECT_EQ(f[1][0].Y, 6);
    ASSERT_EQ(app.diag.Problems().size(), 3u);
    EXPECT_EQ(app.diag.Problems()[0].line, 2);  // an empty formation
    EXPECT_EQ(app.diag.Problems()[1].line, 2);  // "x"
    EXPECT_NE(app.diag.Problems()[1].message.find("\"x\""), std::string::npos);
    EXPECT_EQ(app.diag.Problems()[2].line, 3);  // a pair cut short
}

// --- bad content ---

TEST_F(Shooter, ContentWithNothingToShootAtIsReportedAndTheGameNeitherEndsNorBreaks) {
    const struct {
        const char* what;
        std::vector<std::string> list;
        std::vector<std::string> formations;
        bool writeFormations;
        const char* file;  // named in the report
    } cases[] = {
        {"two lines of pictures", {"\\Info\\shtgame\\player.txt", "\\Info\\shtgame\\shot.txt"}, {"1 1 *"}, true, "list.txt"},
        {"no formations file", content.list, {}, false, "shooterdata.txt"},
        {"no formation", content.list, {"1 2 3 4"}, true, "shooterdata.txt"},
        {"enemies without data", {"\\Info\\shtgame\\player.txt", "\\Info\\shtgame\\none.txt", "\\Info\\shtgame\\shot.txt"},
         {"1 1 *"}, true, "none.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder and a fresh content for each case, so that the fixture's own files play
        // no part.
        TempAppFolder fresh;
        ShooterContent sc;
        sc.list = c.list;
        sc.formations = c.formations;
        sc.writeFormations = c.writeFormations;
        RecordingParent p{"shtgame"};
        auto area = sc.Create(fresh, &p);
        ASSERT_TRUE(area);
        area->TurnOn();
        area->SendMessage("startgame");
        EXPECT_TRUE(area->Cells().empty());
        // Ten rounds of pointer moves, clicks and updates must neither end the game nor show a
        // message box.
        for (int i = 0; i < 10; ++i) {
            area->UpdateGameObject(300, 300, "handmouseover");
            area->UpdateGameObject(300, 300, "handmouseclick");
            fresh.timers.AdvanceBy(PlayAreaObject_Shtr::kInterval);
        }
        EXPECT_EQ(p.Count("subgame_won") + p.Count("subgame_lost"), 0u);
        ASSERT_FALSE(fresh.diag.Problems().empty());
        EXPECT_NE(fresh.diag.Problems()[0].file.find(c.file), std::string::npos) << fresh.diag.Problems()[0].file;
        EXPECT_TRUE(fresh.boxes.Shown().empty());
        area->TurnOff();
    }
}

}  // namespace
