// The booster game's recorded clicks (tests/e2e/data/bobbler_won.txt and bobbler_lost.txt, played
// after story.txt) are found by the autopilot: it plays story.txt in-process on the demo edition
// and, every other 100 ms move, taps a rusty blob where no other cell is and none can arrive
// within one of the game's ticks (so the click does the same whichever of the two comes first),
// or, to lose, a shiny bolt with nothing near it. The stored files must be what the autopilot
// finds for the content as it stands; after a change of the booster's cells, their pace or the
// story's timing, run this test with BUILDAROO_REWRITE_RECORDS=1 to write them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <fstream>
#include <optional>

#include "arcade/CellObject.h"
#include "arcade/PlayAreaObject_Bob.h"
#include "support/Autopilot.h"
#include "support/RunBinary.h"

namespace {

std::string DataFile(const std::string& name) { return std::string(BUILDAROO_SOURCE_DIR) + "/tests/e2e/data/" + name; }

// Any cell's reach in one tick, the fastest bounce included.
constexpr int kReach = 12;

bool NearEdge(const CellObject& c) {
    return c.xpos() <= kReach || c.ypos() <= kReach || c.xpos() + c.width() >= 800 - kReach ||
           c.ypos() + c.height() >= 600 - kReach;
}

// Whether the point is in the cell's frame now or after its next move (anywhere within reach
// when the cell may bounce), with a pixel to spare.
bool OnFrameNowOrNext(const CellObject& c, int x, int y) {
    auto inside = [&](int left, int top, int grow) {
        return x >= left - grow - 1 && x <= left + c.width() + grow && y >= top - grow - 1 && y <= top + c.height() + grow;
    };
    if (inside(c.xpos(), c.ypos(), 0)) return true;
    if (NearEdge(c)) return inside(c.xpos(), c.ypos(), kReach);
    return inside(c.xpos() + c.GetHDisposition(), c.ypos() + c.GetVDisposition(), 0);
}

// A point on the cell now and after its next move, that no other cell's frame comes near.
std::optional<std::pair<int, int>> LonePoint(const PlayAreaObject& area, CellObject& cell) {
    static const int kRings[] = {0, 5, 10};
    if (NearEdge(cell)) return std::nullopt;
    int cx = cell.xpos() + cell.width() / 2, cy = cell.ypos() + cell.height() / 2;
    for (int r : kRings) {
        for (int dx = -r; dx <= r; dx += r ? r : 1) {
            for (int dy = -r; dy <= r; dy += r ? r : 1) {
                int x = cx + dx, y = cy + dy;
                if (!cell.AreWeOnTheObject(x, y)) continue;
                if (!cell.AreWeOnTheObject(x - cell.GetHDisposition(), y - cell.GetVDisposition())) continue;
                bool alone = true;
                for (const auto& other : area.Cells()) {
                    if (other.get() == &cell || !other->Visible()) continue;
                    if (OnFrameNowOrNext(*other, x, y)) alone = false;
                }
                if (alone) return std::make_pair(area.xpos() + x, area.ypos() + y);
            }
        }
    }
    return std::nullopt;
}

// PLAY after two seconds on the booster screen, then a tap every other move on a lone cell of
// the wanted type ("bad" still to patch to win, "good" to lose).
Strategy BoosterTaps(const std::string& type) {
    auto moves = std::make_shared<int>(0);
    auto sinceTap = std::make_shared<int>(0);
    auto played = std::make_shared<bool>(false);
    return [=](GameLogicLayer& logic) -> std::vector<Move> {
        auto area = PlayAreaOf<PlayAreaObject_Bob>(logic);
        if (!area) return {};
        ++*moves;
        if (area->Stopped()) {
            if (*played || *moves < 20) return {};
            *played = true;
            return {{"mc", 400, 300}};
        }
        if (++*sinceTap < 2) return {};
        for (const auto& cell : area->Cells()) {
            if (!cell->Visible() || cell->ObjectType() != type || cell->CurrentState() != "default") continue;
            if (auto p = LonePoint(*area, *cell)) {
                *sinceTap = 0;
                return {{"mc", p->first, p->second}};
            }
        }
        return {};
    };
}

TEST(BoosterRecords, TheStoredClicksAreTheOnesTheAutopilotFinds) {
    const struct {
        const char* file;
        const char* type;
        const char* rocket;  // the rocket's state back on the launch pad
    } cases[] = {{"bobbler_won.txt", "bad", "better3"}, {"bobbler_lost.txt", "good", "better2"}};
    const bool rewrite = std::getenv("BUILDAROO_REWRITE_RECORDS") != nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Autopilot pilot;
        std::string moves = pilot.Play(ReadWholeFile(DataFile("story.txt")), "boosterbobbler", BoosterTaps(c.type), 1200);
        ASSERT_TRUE(pilot.finished) << "the autopilot did not finish the booster game; now on " << pilot.m_game.Current() << "; moves:\n" << moves;
        EXPECT_EQ(pilot.m_game.Current(), "launchdoorroom");
        pilot.m_game.app.timers.AdvanceBy(3000);  // the rocket's own turn
        auto rocket = pilot.m_game.Child(pilot.m_game.logic->CurrentScreen(), "rocket");
        ASSERT_TRUE(rocket);
        EXPECT_EQ(rocket->CurrentState(), c.rocket);
        if (rewrite) {
            std::ofstream(DataFile(c.file), std::ios::binary) << moves;
            std::cout << "[ records ] wrote " << DataFile(c.file) << "\n";
        }
        EXPECT_EQ(ReadWholeFile(DataFile(c.file)), moves)
            << "the booster's clicks no longer fit the game: run with BUILDAROO_REWRITE_RECORDS=1";
    }
}

}  // namespace
