/*
 * Tests InstallTaskScripts, which copies the safemode or normalmode variant of each task script
 * over the active script in Info/GlobalReferences/Scripts according to the difficulty. Each
 * variant written here names its own kind and base, so reading an active script back shows which
 * one was copied. A missing variant is reported to the diagnostics once per file while the other
 * scripts are still installed, and printed diagnostics collapse into one line.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "shell/TaskScriptVariants.h"
#include "support/TempAppFolder.h"

namespace {

const char* kScripts = "Info/GlobalReferences/Scripts/";

// Both variants of one task script, each saying which it is.
void WriteVariants(TempAppFolder& app, const std::string& base) {
    // Write ends each line with CRLF, which is why the installed copies are expected to end in
    // \r\n.
    app.Write(kScripts + base + "safemode.txt", {"easy " + base});
    app.Write(kScripts + base + "normalmode.txt", {"normal " + base});
    // The active script starts as "as shipped", so a script the install left alone is easy to
    // spot.
    app.Write(kScripts + base + ".txt", {"as shipped"});
}

// Taken from the edition's task list: first, last, a repeated one, both stages.
const char* kSampleBases[] = {
    "ShuttleHullBobblerpatientillnessstate",
    "ShuttleBoostersBlinkerpatientsecondtolastillnessstate",
    "WaterBottleBlinkerpatientillnessstate",
    "OrangePowderMixShooterpatientsecondtolastillnessstate",
    "CDROMBobblerpatientsecondtolastillnessstate",
    "ColonySolarPanelsShooterpatientsecondtolastillnessstate",
};

}  // namespace

TEST(InstallTaskScripts, CopiesTheVariantOfTheDifficultyOverTheActiveScript) {
    // Only Easy in any case selects the safemode variant; normal and Hard both take normalmode.
    const std::pair<const char*, const char*> cases[] = {
        {"Easy", "easy "}, {"easy", "easy "}, {"normal", "normal "}, {"Normal", "normal "}, {"Hard", "normal "}};
    for (const auto& [difficulty, prefix] : cases) {
        SCOPED_TRACE(difficulty);
        TempAppFolder app;
        for (const char* base : kSampleBases) WriteVariants(app, base);
        InstallTaskScripts(*app.files, difficulty);
        for (const char* base : kSampleBases)
            EXPECT_EQ(app.Read(std::string(kScripts) + base + ".txt"), std::string(prefix) + base + "\r\n") << base;
    }
}

TEST(InstallTaskScripts, AMissingVariantIsReportedByNameAndTheOthersAreStillInstalled) {
    TempAppFolder app;
    for (const char* base : kSampleBases) WriteVariants(app, base);
    std::filesystem::remove(app.Root() / kScripts / "WaterBottleBlinkerpatientillnessstatesafemode.txt");
    // The file was removed from disk behind app.fs, so its cache is dropped before the install
    // looks for the variant.
    app.fs->InvalidateCache();
    InstallTaskScripts(*app.files, "Easy");
    EXPECT_EQ(app.Read(std::string(kScripts) + "WaterBottleBlinkerpatientillnessstate.txt"), "as shipped\r\n");
    EXPECT_EQ(app.Read(std::string(kScripts) + "ColonySolarPanelsShooterpatientsecondtolastillnessstate.txt"),
              "easy ColonySolarPanelsShooterpatientsecondtolastillnessstate\r\n");
    // The report spells the path with backslashes and a lower-case scripts folder, not as the test
    // wrote it.
    std::string missing = app.App() + "\\Info\\GlobalReferences\\scripts\\WaterBottleBlinkerpatientillnessstatesafemode.txt";
    int reports = 0;
    for (const auto& p : app.diag.Problems()) reports += p.file == missing;
    EXPECT_EQ(reports, 1);  // the task listed twice is reported once
    EXPECT_TRUE(app.boxes.Shown().empty());
}

TEST(InstallTaskScripts, WithNoVariantsAtAllReportsEachOfTheThirtyFiveTasksOnce) {
    TempAppFolder app;
    InstallTaskScripts(*app.files, "normal");
    // From an empty folder every distinct task is missing its normalmode file, giving 35 reports
    // and no active script.
    EXPECT_EQ(app.diag.Count(), 35u);
    for (const auto& p : app.diag.Problems()) EXPECT_NE(p.file.find("normalmode.txt"), std::string::npos) << p.file;
    EXPECT_FALSE(app.Exists(std::string(kScripts) + "ShuttleHullBobblerpatientillnessstate.txt"));
}

TEST(InstallTaskScripts, TheInitSequenceFormTakesTheEasyFlag) {
    for (bool easy : {true, false}) {
        TempAppFolder app;
        WriteVariants(app, kSampleBases[0]);
        InstallTaskScripts(app.runtime, easy);
        EXPECT_EQ(app.Read(std::string(kScripts) + kSampleBases[0] + ".txt"),
                  std::string(easy ? "easy " : "normal ") + kSampleBases[0] + "\r\n");
    }
}

TEST(InstallTaskScripts, ManyMissingVariantsAreToldInOneLine) {
    TempAppFolder app;
    // Turning quiet off makes diagnostics print to stderr, where all 35 reports must appear as one
    // line naming the first path and the other 34 as a count.
    app.diag.SetQuiet(false);
    testing::internal::CaptureStderr();
    InstallTaskScripts(*app.files, "normal");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("(and 34 more like it)"), std::string::npos) << said;
    // Shown as a real path of this system.
    EXPECT_NE(said.find(app.App() + "/Info/GlobalReferences/scripts/"), std::string::npos) << said;
}
