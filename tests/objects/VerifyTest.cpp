/*
 * Tests Verify, which goes through an object's states and scripts and reports to the diagnostics
 * what could not be carried out, along with patient and doctor rules that depend on other states
 * and on registered global objects. The diagnostics are cleared before each Verify, so only its
 * own reports are counted. Two short tests cover copying puzzle-piece info into an object and
 * asking for a frame as an object without a display.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"
#include "objects/PuzzlePieceMemento.h"
#include "shell/Registries.h"

namespace {

TEST(Verify, ReportsStatesThatCannotBeCarriedOutAndThePatientAndDoctorRules) {
    TempAppFolder app;
    // A registry holding one global object, wrenchtool, of type tool.
    app.runtime.registries = std::make_unique<Registries>();
    ObjectContent tool = SimpleObject("wrenchtool", 10, 10);
    tool.type = "tool";
    app.runtime.registries->globalObjects.Add("wrenchtool", tool.Create(app));

    ObjectContent patient = SimpleObject("patient", 10, 10);
    patient.type = "patient";
    patient.states = Join({StateLines("default", "nothing", "still", "nothing"),
                           StateLines("default-owww", "nothing", "still", "nothing"),
                           StateLines("better1", "hum", "still", "nothing"),
                           StateLines("far", "nothing", "far", "nothing")});
    patient.sounds = {"hum", "\\Info\\hum.wav", "-", "-"};  // no such file
    patient.frames = Join({FrameLines("f1", "nothing", "stable", "stable", 0, 0, 10, 10),
                           FrameLines("f9", "nothing", "900", "0", 0, 0, 10, 10)});
    patient.animations = Join({AnimationLines("still", 100, "nonloop", {"f1"}), AnimationLines("far", 100, "nonloop", {"f9"})});
    auto p = patient.Create(app);
    // Clearing here keeps problems raised by Create out of the count.
    app.diag.Clear();
    p->Verify();
    std::vector<std::string> found;
    for (const auto& problem : app.diag.Problems()) found.push_back(problem.message);
    // Three reports in state order: better1's missing sound, far's frame, and better1-owww, which
    // does not exist although default has its default-owww form.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].find("\"better1\""), std::string::npos);  // its sound file is missing
    EXPECT_NE(found[1].find("\"far\""), std::string::npos);      // its frame is off the screen
    EXPECT_NE(found[2].find("better1-owww"), std::string::npos);

    ObjectContent doctor = SimpleObject("doctor", 10, 10);
    auto d = doctor.Create(app);
    app.diag.Clear();
    d->Verify();
    // The doctor's one report names infowrench, while only wrenchtool is in the registry.
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].message.find("\"infowrench\""), std::string::npos);
}

// A script is checked as it runs: in the state that names it, following its own "change" within
// a branch; each branch starts from the state the "if" was reached in.
TEST(Verify, ChecksEachScriptInTheStateItRunsIn) {
    TempAppFolder app;
    ObjectContent rocket = SimpleObject("rocket", 10, 10);
    auto state = [](const std::string& name, const std::string& script) {
        return StateLines(name, "nothing", "still", script);
    };
    // Three states name the script: default, better1 and stuck. The spin and wobble states are
    // there for the runstate lines the script reaches from them.
    rocket.states = Join({state("default", "fix"), state("better1", "fix"), state("better2", "nothing"),
                          state("stuck", "fix"), state("spinbetter1", "nothing"), state("spinbetter2", "nothing"),
                          state("default-wobble", "nothing"), state("better1-wobble", "nothing"),
                          state("stuck-wobble", "nothing")});
    // The script record points into the object's own folder, which is why the text is written
    // under rocket.Folder().
    rocket.scripts = {"fix", "<CurrentDirectory>\\fix.txt", "nothing"};
    app.Write(rocket.Folder() + "fix.txt",
              {"begin", "if action = wrench*", "change <incrementstate>", "runstate spin<currentstate>",
               "elseif action = hand*", "runstate <currentstate>-wobble", "endif", "runstate <currentstate>-wobble",
               "end"});
    auto r = rocket.Create(app);
    app.diag.Clear();
    r->Verify();
    // "default" spins into better1 and "better1" into better2; "stuck" stays stuck and has no spin.
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].message.find("of the state \"stuck\""), std::string::npos);
    // Verify leaves the object in the state it started in.
    EXPECT_EQ(r->CurrentState(), "default");
}

TEST(PuzzlePieceInfo, SettingCopiesEverythingButTheKindOfPiece) {
    TempAppFolder app;
    auto obj = SimpleObject("piece", 10, 10).Create(app);
    // There is no puzzle-piece info until one is set.
    EXPECT_EQ(obj->PuzzlePieceInfo(), nullptr);
    PuzzlePieceMemento m;
    m.m_strType = "mover";
    m.m_strState = "liquid";
    m.m_nVelocityX = 3;
    m.m_ptrLayers = {variable{"blue", "string", "blue"}};
    obj->SetPuzzlePieceInfo(m);
    ASSERT_TRUE(obj->PuzzlePieceInfo());
    EXPECT_EQ(obj->PuzzlePieceInfo()->m_strType, "");
    EXPECT_EQ(obj->PuzzlePieceInfo()->m_strState, "liquid");
    EXPECT_EQ(obj->PuzzlePieceInfo()->m_nVelocityX, 3);
    // Clearing the source's layers leaves the object's one layer, so SetPuzzlePieceInfo keeps its
    // own copy.
    m.m_ptrLayers.clear();
    EXPECT_EQ(obj->PuzzlePieceInfo()->m_ptrLayers.size(), 1u);
}

TEST(GetFrameAsObject, IsTheFramesRectangleOfThePicture) {
    TempAppFolder app;
    auto obj = SimpleObject("x", 10, 10).Create(app);
    EXPECT_FALSE(obj->GetFrameAsObject("f1"));  // no picture without a display
    EXPECT_FALSE(obj->GetFrameAsObject("nosuch"));
}

}  // namespace
