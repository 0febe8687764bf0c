/*
 * Runs the shooter game on top of PlayAreaObject. BuildCells calls ReadPieces to read the
 * cell-list file and the formations, then uses MakePiece to create the enemies, the pool of shots
 * and the player's ship, in that order. CellsShown then places them. On each tick, UpdateGameData
 * walks the cell list and collects the enemies met so far in m_walkEnemies. It tests each visible
 * player shot against those enemies and each visible enemy shot against the player's ship.
 * GamePointer steers the ship and fires a free shot on a click, limited by a cooldown that the
 * tick counts down. EnemyFire gives an enemy a free shot from the same pool.
 */
#include "arcade/PlayAreaObject_Shtr.h"

#include "arcade/CellObject_Shooter.h"
#include "arcade/CellObject_Shot.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// The line of the cell file that the missing-list warning points at, when the cell file has a
// name.
constexpr int kCellFileListLine = 4;
constexpr int kMinEntries = 3;  // the player's ship, one enemy, the shot

// The pieces of the cell list by what they are.
CellObject_Shot* AsShot(CellObject& cell) { return dynamic_cast<CellObject_Shot*>(&cell); }
}  // namespace

PlayAreaObject_Shtr::PlayAreaObject_Shtr(Runtime& runtime) : PlayAreaObject(runtime, "shooter") {}

int PlayAreaObject_Shtr::UpdateInterval() const {
    // The difficulty name is compared without regard to case, so "hard" also picks the shorter
    // interval.
    return EqualsNoCase(GetRuntime().settings.difficulty, "Hard") ? kHardInterval : kInterval;
}

// Fills m_entries and m_formations and returns whether a game can be built. Each failure warns
// once through runtime.diag, except a file that cannot be opened and an empty formation list.
bool PlayAreaObject_Shtr::ReadPieces() {
    Runtime& runtime = GetRuntime();
    ContentFiles& files = *runtime.files;
    // Cleared first so that building the cells again does not add to the previous list.
    m_entries.clear();
    const std::string& list = CellFile().cellListFile;
    if (list.empty() || !files.ContentFileExists(list)) {
        std::string where = CellFile().fileName.empty() ? ObjectName() : CellFile().fileName;
        if (runtime.diag)
            runtime.diag->WarnOnce(where, CellFile().fileName.empty() ? 0 : kCellFileListLine,
                                   list.empty() ? "the Shooter needs a cell-list file on line 4 of its cell file"
                                                : "the cell-list file \"" + list + "\" does not exist");
        return false;
    }
    auto in = files.OpenContentFile(list, FileMode::Read, false);
    if (!in) return false;
    for (const std::string& line : in->Lines())
        if (!line.empty()) m_entries.push_back(Inner().LoadCurrentDirectory(line));
    // With fewer than three entries, no line is left between the player's ship and the shot for an
    // enemy picture.
    if (m_entries.size() < kMinEntries) {
        if (runtime.diag)
            runtime.diag->WarnOnce(list, static_cast<int>(in->Lines().size()),
                                   "the cell-list file needs three lines at least: the player's ship, an enemy, the shot");
        return false;
    }
    std::string formations = files.FullName(kFormationsFile);
    if (!files.ContentFileExists(formations)) {
        if (runtime.diag) runtime.diag->WarnOnce(formations, 0, "the Shooter's formations file is missing");
        return false;
    }
    m_formations = ReadFormations(files, formations);
    // A formations file that yields no formation also fails, without a warning.
    return !m_formations.empty();
}

// Returns null without adding anything when the cell data is missing, or when mustBeHit is set and
// CellCanBeHit refuses the loaded piece. Pieces are added to the cell list in the order of the
// calls, and UpdateGameData depends on that order.
template <class Piece>
std::shared_ptr<Piece> PlayAreaObject_Shtr::MakePiece(const std::string& type, const std::string& name,
                                                      const std::string& path, bool mustBeHit) {
    if (!CellDataExists(path)) return nullptr;
    auto piece = std::make_shared<Piece>(GetRuntime());
    LoadCell(*piece, type, name, path);
    if (mustBeHit && !CellCanBeHit(*piece, path)) return nullptr;
    AddCell(piece);
    return piece;
}

void PlayAreaObject_Shtr::BuildCells() {
    m_enemies.clear();
    m_shots.clear();
    m_player.reset();
    // Clearing the three lists first means a failed read leaves no stale pieces.
    if (!ReadPieces()) return;  // reported: a Shooter with nothing to shoot at does nothing
    Random& random = GetRuntime().random;
    const int N = static_cast<int>(m_entries.size());
    const int M = static_cast<int>(m_formations.size());
    // Picks a 1-based formation by rounding. For example, with four formations and Next()
    // returning 0.9, the value is 0.9 × 3 + 1 = 3.7, which becomes 4.
    m_nFormation = RoundToInt16(random.Next() * (M - 1) + 1);
    const Formation& formation = m_formations[static_cast<size_t>(m_nFormation - 1)];
    for (size_t i = 1; i <= formation.size(); ++i) {
        // An enemy picture from the lines between the first and the last.
        int k = RoundToInt16(random.Next() * (N - 3) + 2);
        std::string type = "cell" + std::to_string(k);
        // Names join the picture type and the place: the second enemy drawn from picture 3 is
        // "cell32". An enemy that fails to load is skipped, so m_enemies can be shorter than the
        // formation.
        auto enemy = MakePiece<CellObject_Shooter>(type, type + std::to_string(i), m_entries[static_cast<size_t>(k - 1)], true);
        if (enemy) m_enemies.emplace_back(enemy, formation[i - 1]);
    }
    for (int i = 1; i <= kShotCount; ++i) {
        // Each of the ten shots uses the last entry's picture.
        auto shot = MakePiece<CellObject_Shot>("shot", "shot" + std::to_string(i), m_entries.back(), false);
        if (shot) m_shots.push_back(shot);
    }
    m_player = MakePiece<CellObject_Shooter>("cell1", "cell111", m_entries.front(), false);
    // Without anything to shoot at there is nothing to win: no game at all.
    if (m_enemies.empty()) {
        // Removes the shots and ship already added, so UpdateGameData finds no cells and does
        // nothing.
        RemoveAllCells();
        m_shots.clear();
        m_player.reset();
    }
}

// Hides every cell first, then starts the ship at the middle of the player's line and each enemy
// at its formation place.
void PlayAreaObject_Shtr::CellsShown() {
    for (const auto& cell : Cells()) cell->SetVisible(false);
    if (m_player) {
        m_player->TurnOn(800, 600);
        m_player->SetGoal(400, kPlayerLine);
        m_player->SetGoodCell(true);
        m_player->Setxpos(400);
        m_player->Setypos(kPlayerLine);
    }
    for (const auto& shot : m_shots) {
        shot->TurnOn(800, 600);
        shot->SetGoal(0, 0);
        shot->SetGoodCell(true);
    }
    for (const auto& [enemy, place] : m_enemies) {
        enemy->TurnOn(800, 600);
        // Formation places are doubles and are rounded to whole pixels here.
        enemy->SetGoal(RoundToInt16(place.X), RoundToInt16(place.Y));
        enemy->SetGoodCell(false);
        // Where its first tick puts it, so that it never shows in the corner.
        enemy->Setxpos(enemy->XGoal());
        enemy->Setypos(enemy->YGoal());
    }
}

// Scans the whole cell list, so a shot is found by cell order and not by its place in m_shots.
std::shared_ptr<CellObject_Shot> PlayAreaObject_Shtr::FreeShot() const {
    for (const auto& cell : Cells()) {
        if (cell->Visible() || !AsShot(*cell)) continue;
        return std::static_pointer_cast<CellObject_Shot>(cell);
    }
    return nullptr;
}

// A mouseover only moves the ship's goal along the player's line, and Y is never used.
void PlayAreaObject_Shtr::GamePointer(int X, int /*Y*/, const std::string& action) {
    if (ContainsNoCase(action, "mouseover")) {
        if (m_player) m_player->SetGoal(X, kPlayerLine);
        return;
    }
    // Fires only on a click once the cooldown is zero. The cooldown drops by one per tick, so
    // after a shot the next one waits five ticks.
    if (!ContainsNoCase(action, "mouseclick") || m_nFireCooldown != 0) return;
    auto shot = FreeShot();
    if (!shot) return;
    // The cooldown restarts only when a shot was actually free.
    m_nFireCooldown = kFireCooldown;
    if (m_player) m_player->RunSound("fire");
    shot->SetVisible(true);
    shot->SetGoal(X, kPlayerLine);
    shot->Reset();
    shot->SetGoodCell(true);
}

// Enemies and the player draw from the same ten shots, so enemy fire can leave none for the
// player. Marking the shot "bad" and not good makes the tick test it against the ship.
void PlayAreaObject_Shtr::EnemyFire(int xpos, int ypos) {
    auto shot = FreeShot();
    if (!shot) return;
    shot->SetVisible(true);
    shot->SetGoal(xpos, ypos);
    shot->Reset();
    shot->ProcessState("bad");
    shot->SetGoodCell(false);
}

// Checks the shot's top-left and top-right corners against every visible enemy met earlier in the
// walk. One shot can hit several enemies in the same tick.
void PlayAreaObject_Shtr::TestPlayerShot(CellObject_Shot& shot, bool advanced) {
    const int x = shot.xpos(), y = shot.ypos(), right = x + shot.width();
    for (CellObject_Shooter* enemy : m_walkEnemies) {
        if (!enemy->Visible()) continue;
        if (!enemy->AreWeOnTheObject(x, y) && !enemy->AreWeOnTheObject(right, y)) continue;
        // Under basic rules a hit hides the enemy at once. Under advanced rules the first hit only
        // marks it spent, setting m_nExpiredTicks to 1.
        if (!advanced) {
            enemy->RunSound("hit");
            enemy->SetVisible(false);
            shot.Celebrate();
        } else if (enemy->m_nExpiredTicks == 0) {
            // Spent: it sways on and may still fire, but takes no more hits.
            enemy->RunSound("hit");
            enemy->Celebrate();
            enemy->ProcessState("bad");
            enemy->m_nExpiredTicks = 1;
        }
        // Runs for every overlap, so a shot that meets an already spent enemy is still destroyed.
        shot.SetGettingDestroyed(true);
    }
}

// Tests the shot's bottom corners against the ship. Each hit costs one life, so with two starting
// lives the second hit ends the game.
bool PlayAreaObject_Shtr::TestEnemyShot(CellObject_Shot& shot) {
    if (shot.GettingDestroyed() || !m_player) return true;
    const int x = shot.xpos(), bottom = shot.ypos() + shot.height(), right = x + shot.width();
    if (!m_player->AreWeOnTheObject(x, bottom) && !m_player->AreWeOnTheObject(right, bottom)) return true;
    m_player->RunSound("hit");
    DecrementLife(1);
    if (Lives() <= 0) {
        EndGame(false);
        // Returning false makes the caller stop the walk at once after EndGame.
        return false;
    }
    shot.SetGettingDestroyed(true);
    return true;
}

void PlayAreaObject_Shtr::UpdateGameData() {
    if (!Playing()) return;
    // Nothing to win or lose without cells (content that could not be loaded, or a game that
    // has ended).
    if (Cells().empty()) return;
    // Holds a shared reference for the whole tick, so this object outlives the tick even if a call
    // made during it drops the last other owner.
    auto keep = weak_from_this().lock();
    if (m_nFireCooldown > 0) --m_nFireCooldown;
    const bool advanced = AdvancedRules();
    bool enemyLeft = false;
    // The enemies met so far in the walk: the cell list puts them before the shots, so a shot
    // is tested against every enemy without looking through the list again.
    m_walkEnemies.clear();
    for (const auto& cell : CellList(Cells())) {
        CellObject_Shot* shot = AsShot(*cell);
        // Spent enemies age every tick, whether or not they are visible.
        if (advanced && !shot && cell->m_nExpiredTicks > 0) cell->AgeSpent();
        if (shot) {
            if (shot->Visible()) {
                if (shot->IsGoodCell()) TestPlayerShot(*shot, advanced);
                else if (!TestEnemyShot(*shot)) return;  // the game has ended
            }
            // Hidden shots are updated too, not only flying ones.
            shot->Update();
            continue;
        }
        // Every cell that is not a shot is a CellObject_Shooter, because BuildCells adds only
        // ships and shots.
        auto& ship = static_cast<CellObject_Shooter&>(*cell);
        if (ship.IsGoodCell()) {
            ship.Update();
            continue;
        }
        // Hidden enemies are collected as well, and TestPlayerShot skips them.
        m_walkEnemies.push_back(&ship);
        if (!ship.Visible()) continue;
        enemyLeft = true;
        // An enemy fires from its own position when its Update returns true.
        if (ship.Update()) EnemyFire(ship.xpos(), ship.ypos());
    }
    // The game is won on the first tick with no visible enemy. Under advanced rules, spent enemies
    // stay visible and still count as left.
    if (!enemyLeft) EndGame(true);
}
