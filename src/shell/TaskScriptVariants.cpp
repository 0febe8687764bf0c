/*
 * Copies, for each task of a fixed table, the prepared script variant for the chosen difficulty
 * over the script file the content loads. kTaskScripts pairs each object-and-game name with its
 * illness stage, TaskScriptBases turns every row into a content path under the global scripts
 * folder, and InstallTaskScripts resolves each path, checks that the variant exists and copies it.
 * The Runtime overload only maps its bool to "Easy" or "Normal" and delegates. Rows that appear
 * twice in the table are checked and copied twice.
 */
#include "shell/TaskScriptVariants.h"

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/Runtime.h"
#include "shell/SettingsFiles.h"

namespace {

// Chooses which of the two illness-state script names a task's base path ends with.
enum class Stage { Illness, SecondToLast };

struct TaskScript {
    const char* objectAndGame;
    Stage stage;
};

// In the order the tasks appear in the game. The water bottle, hydrated food and orange powder
// tasks come once more at the end, as they always have (copying them again changes nothing).
constexpr TaskScript kTaskScripts[] = {
    {"ShuttleHullBobbler", Stage::Illness},
    {"ShuttleWingsShooter", Stage::Illness},
    {"ShuttleBoostersBlinker", Stage::SecondToLast},
    {"SpaceSuitShooter", Stage::Illness},
    {"OxygenPackBobbler", Stage::Illness},
    {"SpaceHelmetBobbler", Stage::SecondToLast},
    {"WaterBottleBlinker", Stage::Illness},
    {"HydratedFoodBobbler", Stage::Illness},
    {"OrangePowderMixShooter", Stage::SecondToLast},
    {"TestTubeShooter", Stage::Illness},
    {"BacteriaBobbler", Stage::Illness},
    {"BacteriaFoodBobbler", Stage::SecondToLast},
    {"PlaygroundBaseBlinker", Stage::Illness},
    {"SpaceMonkeyBarsBlinker", Stage::Illness},
    {"MerryGoRoundBobbler", Stage::SecondToLast},
    {"ComputerDesktopShooter", Stage::Illness},
    {"MonitorShooter", Stage::Illness},
    {"CDROMBobbler", Stage::SecondToLast},
    {"SpecialWrenchShooter", Stage::Illness},
    {"MirrorShooter", Stage::Illness},
    {"MirrorBoltBobbler", Stage::SecondToLast},
    {"BlueSpecialSpaceBoostersShooter", Stage::Illness},
    {"RedSpecialSpaceBoostersShooter", Stage::SecondToLast},
    {"SpaceRockBlinker", Stage::Illness},
    {"SpaceCrystalsBlinker", Stage::Illness},
    {"AirTubeBobbler", Stage::SecondToLast},
    {"FlagPoleBobbler", Stage::Illness},
    {"FlagBaseShooter", Stage::Illness},
    {"FlagBlinker", Stage::SecondToLast},
    {"SpaceBuggyFrameBlinker", Stage::Illness},
    {"BuggyPowerPackShooter", Stage::Illness},
    {"BuggyTiresShooter", Stage::SecondToLast},
    {"ColonyDomeBobbler", Stage::Illness},
    {"ColonyOxygenGeneratorsBlinker", Stage::Illness},
    {"ColonySolarPanelsShooter", Stage::SecondToLast},
    {"WaterBottleBlinker", Stage::Illness},
    {"HydratedFoodBobbler", Stage::Illness},
    {"OrangePowderMixShooter", Stage::SecondToLast},
};

}  // namespace

// Joins the name and the stage suffix with no separator: {"ShuttleHullBobbler", Illness} gives the
// global directory + "scripts\ShuttleHullBobblerpatientillnessstate". There is one base per table
// row, 38 in all, repeats included.
std::vector<std::string> TaskScriptBases() {
    std::vector<std::string> bases;
    for (const auto& task : kTaskScripts)
        bases.push_back(std::string(kGlobalDirectory) + "scripts\\" + task.objectAndGame +
                        (task.stage == Stage::Illness ? "patientillnessstate" : "patientsecondtolastillnessstate"));
    return bases;
}

void InstallTaskScripts(ContentFiles& files, const std::string& difficulty, bool checkOnly) {
    // The choice rests on IsEasy alone, so any difficulty it does not accept gets the normal
    // variant.
    const char* variant = IsEasy(difficulty) ? "safemode.txt" : "normalmode.txt";
    for (const auto& contentBase : TaskScriptBases()) {
        // Only the resolved name is extended, so the variant and the target always share the same
        // folder and stem.
        std::string base = files.FullName(contentBase);
        std::string from = base + variant;
        std::string to = base + ".txt";
        // The existence check comes before checkOnly is tested, so a content check reports exactly
        // the missing variants a real install would skip.
        if (!files.ContentFileExists(from)) {
            files.Diag().WarnOnce(from, 0, "the task script variant is missing; " + to + " is left as it was");
            continue;
        }
        if (checkOnly) continue;
        // A failed copy is reported against the target and the loop goes on with the next task.
        if (!files.CopyFile(from, to)) files.Diag().WarnOnce(to, 0, "could not be replaced by " + from);
    }
}

void InstallTaskScripts(Runtime& runtime, bool easy, bool checkOnly) {
    InstallTaskScripts(*runtime.files, easy ? "Easy" : "Normal", checkOnly);
}
