// The demo edition as assembled in the build tree (text files from content/, pictures and sounds
// from make_demo_assets): every reference must resolve, and the content must give the game what
// it asks for — the screens it opens by name, the guide's answers, the tools bar, the task objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "content/ContentReferenceCheck.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"
#include "support/DemoCopy.h"
#include "support/TempAppFolder.h"

// Puts each problem on its own line, so a failed expectation prints the full list readably; an
// empty list gives an empty string.
static std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Every test in this suite shares one check of the built demo folder, run once in SetUpTestSuite.
// The FileSystem is built first, then the ContentFiles over it, then the check over those files.
class DemoContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A failed assertion here ends the setup early, before anything is built, when the demo
        // content has not been assembled into the build tree.
        ASSERT_TRUE(std::filesystem::is_directory(BUILDAROO_DEMO_DIR)) << "build the demo_content target first";
        s_fs = std::make_unique<FileSystem>(BUILDAROO_DEMO_DIR);
        s_diag.SetQuiet(true);
        s_files = std::make_unique<ContentFiles>(*s_fs, s_boxes, s_diag);
        s_check = std::make_unique<ContentReferenceCheck>(*s_files);
        // Run walks the whole folder once; the tests below only read its problem list and the
        // objects it found.
        s_check->Run();
    }
    // Resets in the reverse order of construction, so the check (which holds a ContentFiles
    // reference) goes before the files, and the files before the FileSystem they were built on.
    static void TearDownTestSuite() {
        s_check.reset();
        s_files.reset();
        s_fs.reset();
    }
    static ContentReferenceCheck& Check() { return *s_check; }

    static inline std::unique_ptr<FileSystem> s_fs;
    static inline MessageBoxes s_boxes{false};
    static inline Diagnostics s_diag;
    static inline std::unique_ptr<ContentFiles> s_files;
    static inline std::unique_ptr<ContentReferenceCheck> s_check;
};

// Any problem at all fails this test, and the message lists every problem found, not only the
// first.
TEST_F(DemoContent, EveryRecordIsWholeAndEveryReferenceResolves) {
    EXPECT_TRUE(Check().Problems().empty()) << Joined(Check().Problems());
}

// The first screen names must match exactly. The counts below match case-insensitive substrings,
// so a screen such as "patientroom1" counts toward "room".
TEST_F(DemoContent, HasEveryScreenTheGameOpensByName) {
    for (const char* name : {"introscreen", "tools", "cursors", "elevator", "reminderscreen1", "reminderscreen2", "reminderscreen3"})
        EXPECT_NE(Check().Screen(name), nullptr) << name;
    auto names = Check().ScreenNames();
    auto count = [&](const char* part) {
        return std::count_if(names.begin(), names.end(), [part](const std::string& n) { return ContainsNoCase(n, part); });
    };
    EXPECT_GE(count("hall"), 1) << "a hall shows the tools bar";
    EXPECT_GE(count("room"), 3);
    // Both the tools bar and the cursors screen must be of type hall, compared without regard to
    // case.
    EXPECT_TRUE(EqualsNoCase(Check().Screen("tools")->type, "hall"));
    EXPECT_TRUE(EqualsNoCase(Check().Screen("cursors")->type, "hall"));
}

TEST_F(DemoContent, ToolsBarScrollsAndTheExitDialogAnswers) {
    const auto* tools = Check().Screen("tools");
    ASSERT_NE(tools, nullptr);
    // Children are looked up by their exact lower-case names.
    EXPECT_TRUE(tools->children.count("inctoolcounter"));
    EXPECT_TRUE(tools->children.count("dectoolcounter"));
    // The bar scrolls from nine children on, counting the two scroll buttons.
    EXPECT_GE(tools->children.size(), 9u);

    const auto* cursors = Check().Screen("cursors");
    ASSERT_NE(cursors, nullptr);
    // Counts the children whose recorded type is exactly "dialog"; this comparison is
    // case-sensitive, unlike the EqualsNoCase checks elsewhere.
    auto dialogs = std::count_if(cursors->children.begin(), cursors->children.end(),
                                 [](const auto& child) { return child.second == "dialog"; });
    EXPECT_GE(dialogs, 2) << "a yes and a no button at least";
}

// For each global object of type tool, ToolFreeName gives a root name. That root must have a
// global "<root>cursor" object, and the doctor must have a state "info<root>". The state name is
// lower-cased because the state keys are stored in lower case.
TEST_F(DemoContent, EveryToolHasItsCursorAndTheGuideExplainsIt) {
    ASSERT_NE(Check().GlobalObject("handcursor"), nullptr);
    const auto* doctor = Check().GlobalObject("doctor");
    ASSERT_NE(doctor, nullptr);
    EXPECT_TRUE(EqualsNoCase(doctor->type, "doctor"));
    int tools = 0;
    for (const auto* obj : Check().GlobalObjects()) {
        if (!EqualsNoCase(obj->type, "tool")) continue;
        ++tools;
        std::string root = ToolFreeName(obj->name);
        EXPECT_NE(Check().GlobalObject(root + "cursor"), nullptr) << obj->name;
        EXPECT_TRUE(doctor->states.count(ToLower("info" + root))) << "the guide has no state info" << root;
    }
    // The count runs only over global objects whose type is tool, without regard to case.
    EXPECT_GT(tools, 8) << "more than eight tools make the bar scroll";
}

TEST_F(DemoContent, TheGuideAnswersEveryHintTheGameSends) {
    const auto* doctor = Check().GlobalObject("doctor");
    ASSERT_NE(doctor, nullptr);
    // These state names are already in lower case, so they match the stored keys directly.
    for (const char* state : {"default", "helpmedicalbook", "helppatientroom", "helptoolroom", "helpelevator", "helptoolitem",
                              "floordone", "alreadyhaveone", "toomany", "startover", "tryagain"})
        EXPECT_TRUE(doctor->states.count(state)) << state;
}

// Every patient object except the doctor needs, for each state whose name contains "default" or
// "better", a companion "<name>-owww" state. For example, "default" needs "default-owww" and
// "better2" needs "better2-owww". That companion's script must be "nothing", and its animation
// must not loop.
TEST_F(DemoContent, TaskObjectsHaveAnOuchForEveryStage) {
    int patients = 0;
    for (const auto* obj : Check().AllObjects()) {
        if (!EqualsNoCase(obj->type, "patient") || EqualsNoCase(obj->name, "doctor")) continue;
        ++patients;
        for (const auto& [name, state] : obj->states) {
            // Ouch states contain both "default" and "owww", so they are skipped; otherwise they
            // would be asked for an "-owww-owww" partner.
            if ((!ContainsNoCase(name, "default") && !ContainsNoCase(name, "better")) || ContainsNoCase(name, "owww")) continue;
            auto ouch = obj->states.find(name + "-owww");
            ASSERT_NE(ouch, obj->states.end()) << obj->name << " " << name;
            EXPECT_TRUE(EqualsNoCase(ouch->second.script, "nothing")) << ouch->first;
            // The animation name is lower-cased before the lookup, matching the way the keys are
            // stored.
            auto anim = obj->anims.find(ToLower(ouch->second.anim));
            ASSERT_NE(anim, obj->anims.end()) << ouch->first;
            EXPECT_FALSE(anim->second.loops) << ouch->first << " must end so the object can return";
        }
    }
    EXPECT_GE(patients, 1);
}

// Every screen except cursors must have a picture, and its first frame must give it a size of 800
// by 600.
TEST_F(DemoContent, EveryScreenBackgroundCoversTheWholeWindow) {
    // The engine never clears between frames: a screen that leaves a gap shows the last frame there.
    for (const auto& name : Check().ScreenNames()) {
        if (EqualsNoCase(name, "cursors")) continue;  // drawn over the others, holds no backdrop
        const auto* screen = Check().Screen(name);
        EXPECT_TRUE(screen->hasPicture) << name;
        EXPECT_EQ(screen->width, 800) << name;
        EXPECT_EQ(screen->height, 600) << name;
    }
}

// ---------------------------------------------------------------- the check itself

// A small app that is complete and correct; each case below breaks one thing in it.
static void WriteSmallApp(TempAppFolder& app) {
    // Builds a 54-byte picture header that carries only the signature and the size; every other
    // byte is zero. The width goes at bytes 18–19 and the height at bytes 22–23, low byte first.
    // For example, 800 is 0x0320, stored as 0x20 0x03, and 600 is 0x0258, stored as 0x58 0x02.
    const std::string bmp = [] {
        std::string b(54, '\0');
        b[0] = 'B', b[1] = 'M';
        b[18] = char(800 & 0xff), b[19] = char(800 >> 8), b[22] = char(600 & 0xff), b[23] = char(600 >> 8);
        return b;
    }();
    // The screen list names the one screen header, written with backslashes as the content uses.
    app.Write("Info/screens.txt", {"\\Info\\s\\s.txt"});
    // A header has nine lines: type, name, four numbers, the data path, the children path and the
    // initial state. The "header cut short" case drops the last line. <CurrentDirectory> resolves
    // to the folder of the file that names it, here \Info\s.
    app.Write("Info/s/s.txt", {"hall", "s", "0", "0", "800", "600", "<CurrentDirectory>\\d.txt", "<CurrentDirectory>\\c.txt", "state_default"});
    // The data file points, in order, to the states, animations, sounds and scripts files, with a
    // fifth entry of "nothing".
    app.Write("Info/s/d.txt", {"<CurrentDirectory>\\st.txt", "<CurrentDirectory>\\an.txt", "<CurrentDirectory>\\so.txt", "<CurrentDirectory>\\sc.txt", "nothing"});
    // The state "default" names sound snd, animation bg and script click. The broken cases swap in
    // names that so.txt or an.txt do not define.
    app.Write("Info/s/st.txt", {"default", "snd", "bg", "click", "0", "0"});
    // The animation bg uses bg.bmp and the frames in fr.txt, and plays the frame list "f1". Adding
    // "f2" to that list gives a frame name that fr.txt lacks.
    app.Write("Info/s/an.txt", {"<CurrentDirectory>\\bg.bmp", "<CurrentDirectory>\\fr.txt", "bg", "100", "loop", "nothing", "f1", "statedone"});
    // Frame f1 spans the whole 800 by 600 picture. Changing the fifth line to 10 pushes the frame
    // past the picture's edge.
    app.Write("Info/s/fr.txt", {"f1", "nothing", "0", "0", "0", "0", "800", "600", "0"});
    app.WriteRaw("Info/s/bg.bmp", bmp);
    // The record names s.wav but only s.wma is written. The "sound file missing" case expects the
    // check to report \Info\s\s.wma, so the .wma file is the one looked for.
    app.Write("Info/s/so.txt", {"snd", "<CurrentDirectory>\\s.wav", "nothing", "nothing"});
    app.WriteRaw("Info/s/s.wma", "asf");
    app.Write("Info/s/sc.txt", {"click", "<CurrentDirectory>\\click.txt", "nothing"});
    // The mtp line targets screen s, which screens.txt lists; the "screen not listed" case points
    // it at a screen that is absent from that list.
    app.Write("Info/s/click.txt", {"begin", "if action = *mouseclick", "mtp cs_s", "endif", "end"});
    // Places global object g as a child; the "child state missing" case adds state_open, a state
    // that g does not have.
    app.Write("Info/s/c.txt", {"GlobalObject_g xpos_1"});
    // The global object has a data file but no children file ("nothing").
    app.Write("Info/g/g.txt", {"button", "g", "0", "0", "1", "1", "<CurrentDirectory>\\d.txt", "nothing", "state_default"});
    app.Write("Info/g/d.txt", {"<CurrentDirectory>\\st.txt", "nothing", "nothing", "nothing", "nothing"});
    app.Write("Info/g/st.txt", {"default", "nothing", "nothing", "nothing", "0", "0"});
    app.Write("Info/globalgameobjects.txt", {"\\Info\\g\\g.txt"});
    app.Write("Info/globalHotspotobjects.txt", {});
    // The <GlobalDirectory> sound resolves in Info/GlobalReferences, where the matching .wma file
    // is written.
    app.Write("Info/globalsoundstates.txt", {"click", "<GlobalDirectory>\\click.wav", "nothing", "nothing"});
    app.WriteRaw("Info/GlobalReferences/click.wma", "asf");
    app.Write("Info/globalscriptstates.txt", {});
    app.Write("Info/globalpictures.txt", {});
    // Removing this file is the "music missing" case, which expects a problem naming doodle.wma.
    app.WriteRaw("Info/doodle.wma", "asf");
    // The role model header reaches its data through <PreviousDirectory>, one folder up from
    // Info/rolemodel, which lands on the existing Info/g/d.txt.
    app.Write("Info/rolemodel/patientobj.txt", {"button", "rolemodel", "0", "0", "1", "1", "<PreviousDirectory>\\g\\d.txt", "nothing", "state_default"});
    const char* tasks[] = {"ShuttleHullBobblerpatientillnessstate", "ShuttleWingsShooterpatientillnessstate",
        "ShuttleBoostersBlinkerpatientsecondtolastillnessstate", "SpaceSuitShooterpatientillnessstate", "OxygenPackBobblerpatientillnessstate",
        "SpaceHelmetBobblerpatientsecondtolastillnessstate", "WaterBottleBlinkerpatientillnessstate", "HydratedFoodBobblerpatientillnessstate",
        "OrangePowderMixShooterpatientsecondtolastillnessstate", "TestTubeShooterpatientillnessstate", "BacteriaBobblerpatientillnessstate",
        "BacteriaFoodBobblerpatientsecondtolastillnessstate", "PlaygroundBaseBlinkerpatientillnessstate", "SpaceMonkeyBarsBlinkerpatientillnessstate",
        "MerryGoRoundBobblerpatientsecondtolastillnessstate", "ComputerDesktopShooterpatientillnessstate", "MonitorShooterpatientillnessstate",
        "CDROMBobblerpatientsecondtolastillnessstate", "SpecialWrenchShooterpatientillnessstate", "MirrorShooterpatientillnessstate",
        "MirrorBoltBobblerpatientsecondtolastillnessstate", "BlueSpecialSpaceBoostersShooterpatientillnessstate",
        "RedSpecialSpaceBoostersShooterpatientsecondtolastillnessstate", "SpaceRockBlinkerpatientillnessstate",
        "SpaceCrystalsBlinkerpatientillnessstate", "AirTubeBobblerpatientsecondtolastillnessstate", "FlagPoleBobblerpatientillnessstate",
        "FlagBaseShooterpatientillnessstate", "FlagBlinkerpatientsecondtolastillnessstate", "SpaceBuggyFrameBlinkerpatientillnessstate",
        "BuggyPowerPackShooterpatientillnessstate", "BuggyTiresShooterpatientsecondtolastillnessstate", "ColonyDomeBobblerpatientillnessstate",
        "ColonyOxygenGeneratorsBlinkerpatientillnessstate", "ColonySolarPanelsShooterpatientsecondtolastillnessstate"};
    // Each task name needs both a safemode and a normalmode script. Removing either one is
    // reported as a missing task script variant.
    for (const char* t : tasks)
        for (const char* v : {"safemode", "normalmode"})
            app.Write(std::string("Info/GlobalReferences/scripts/") + t + v + ".txt", {"begin", "if action = nothing", "endif", "end"});
}

static std::vector<std::string> CheckSmallApp(TempAppFolder& app) {
    // The file cache is dropped first because each case edits or removes files after WriteSmallApp
    // has run; otherwise a stale view could hide the change.
    app.fs->InvalidateCache();
    ContentReferenceCheck check(*app.files);
    check.Run();
    return check.Problems();
}

TEST(ContentReferenceCheck, ASmallCompleteAppPasses) {
    TempAppFolder app;
    WriteSmallApp(app);
    auto problems = CheckSmallApp(app);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each case starts from a fresh complete app and breaks one thing. It passes when some problem
// contains both the expected text and the file name.
TEST(ContentReferenceCheck, ReportsEachBrokenReferenceWithItsFile) {
    struct Case {
        const char* what;
        std::function<void(TempAppFolder&)> breakIt;
        const char* file;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"picture file missing", [](TempAppFolder& a) { std::filesystem::remove(a.Root() / "Info/s/bg.bmp"); }, "an.txt", "missing picture"},
        {"state names no animation", [](TempAppFolder& a) { a.Write("Info/s/st.txt", {"default", "snd", "nowhere", "click", "0", "0"}); },
         "d.txt", "names no animation of the object: nowhere"},
        {"state names no sound", [](TempAppFolder& a) { a.Write("Info/s/st.txt", {"default", "hush", "bg", "click", "0", "0"}); },
         "d.txt", "names no sound state of the object: hush"},
        {"animation names no frame", [](TempAppFolder& a) {
             a.Write("Info/s/an.txt", {"<CurrentDirectory>\\bg.bmp", "<CurrentDirectory>\\fr.txt", "bg", "100", "loop", "nothing", "f1 f2", "statedone"});
         }, "an.txt", "no frame named f2"},
        {"frame outside its picture", [](TempAppFolder& a) { a.Write("Info/s/fr.txt", {"f1", "nothing", "0", "0", "10", "0", "800", "600", "0"}); },
         "fr.txt", "lies outside its 800 x 600 picture"},
        {"stable+0 across", [](TempAppFolder& a) { a.Write("Info/s/fr.txt", {"f1", "nothing", "stable+0", "0", "0", "0", "800", "600", "0"}); },
         "fr.txt", "stable+0"},
        {"child header missing", [](TempAppFolder& a) { a.Write("Info/s/c.txt", {"<CurrentDirectory>\\gone.txt"}); }, "c.txt",
         "missing file \\Info\\s\\gone.txt"},
        {"global object missing", [](TempAppFolder& a) { a.Write("Info/s/c.txt", {"GlobalObject_zzz"}); }, "c.txt", "no global object named zzz"},
        {"child state missing", [](TempAppFolder& a) { a.Write("Info/s/c.txt", {"GlobalObject_g state_open"}); }, "c.txt", "g has no state open"},
        {"sound record cut short", [](TempAppFolder& a) { a.Write("Info/globalsoundstates.txt", {"click", "<GlobalDirectory>\\click.wav", "nothing"}); },
         "globalsoundstates.txt", "cut short"},
        {"sound file missing", [](TempAppFolder& a) { std::filesystem::remove(a.Root() / "Info/s/s.wma"); }, "so.txt", "missing sound \\Info\\s\\s.wma"},
        {"header cut short", [](TempAppFolder& a) {
             a.Write("Info/g/g.txt", {"button", "g", "0", "0", "1", "1", "<CurrentDirectory>\\d.txt", "nothing"});
         }, "g.txt", "9 lines"},
        {"statement ends its block", [](TempAppFolder& a) { a.Write("Info/s/click.txt", {"begin", "mtp cs_s", "mtp toobj_friend_x", "end"}); },
         "click.txt", "never run"},
        {"screen not listed", [](TempAppFolder& a) { a.Write("Info/s/click.txt", {"begin", "mtp cs_nowhere", "end"}); }, "click.txt",
         "nowhere, which screens.txt does not list"},
        {"change to a missing state", [](TempAppFolder& a) { a.Write("Info/s/click.txt", {"begin", "change open", "end"}); }, "click.txt",
         "s has no state open"},
        {"task variant missing", [](TempAppFolder& a) {
             std::filesystem::remove(a.Root() / "Info/GlobalReferences/scripts/FlagBlinkerpatientsecondtolastillnessstatenormalmode.txt");
         }, "FlagBlinkerpatientsecondtolastillnessstatenormalmode.txt", "missing task script variant"},
        {"music missing", [](TempAppFolder& a) { std::filesystem::remove(a.Root() / "Info/doodle.wma"); }, "doodle.wma", "music"},
    };
    for (const auto& c : cases) {
        TempAppFolder app;
        WriteSmallApp(app);
        c.breakIt(app);
        auto problems = CheckSmallApp(app);
        bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            // Both checks are plain substring matches on the whole problem line, so the file name
            // may match anywhere in its path.
            return p.find(c.expected) != std::string::npos && p.find(c.file) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.what << ": expected \"" << c.expected << "\" in " << c.file << ", got\n" << Joined(problems);
    }
}

// The shipped loading calibration has one line per loading step of the demo edition, as a real
// start counts them (the start is timed with --calibrate-loading on a copy), rising to 100.
TEST(DemoContentLoading, TimeToLoadHasOneLinePerLoadingStep) {
    // The demo content is copied into a temporary app folder so that the calibrating start can
    // rewrite TimeToLoad.txt without touching the shipped copy. The shipped text is read before
    // the run.
    TempAppFolder app;
    CopyDemoContent(app);
    const std::string shipped = app.Read("Info/TimeToLoad.txt");
    std::string command = std::string("SDL_AUDIODRIVER=dummy '") + BUILDAROO_BINARY +
                          "' --headless --virtual-time --skip-launcher --calibrate-loading --max-time 100 --app-folder '" +
                          app.App() + "' >/dev/null 2>&1";
    // std::system returns zero only when the command completes successfully. Its output is
    // discarded, and the dummy audio driver lets the start run without a sound device.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Splits the text on CRLF and jumps past each separator, so a trailing CRLF adds no empty
    // entry. For example, "5\r\n100\r\n" gives {"5", "100"}, and empty text gives no lines.
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            out.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return out;
    };
    const auto measured = lines(app.Read("Info/TimeToLoad.txt"));
    const auto ours = lines(shipped);
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.back(), "100");
    // The shipped file must have exactly as many lines as the loading steps that a real start
    // counted.
    EXPECT_EQ(ours.size(), measured.size()) << "steps of a real start: " << measured.size();
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(ours.back(), "100");
    std::vector<double> values;
    // A line that does not parse becomes -1. That value breaks either the sort check or the check
    // that the first value is not below zero.
    for (const auto& l : ours) values.push_back(ParseNumber(l).value_or(-1));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << shipped;
    EXPECT_GE(values.front(), 0);
}
