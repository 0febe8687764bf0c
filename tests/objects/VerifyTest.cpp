#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"
#include "objects/PuzzlePieceMemento.h"
#include "shell/Registries.h"

namespace {

TEST(Verify, ReportsStatesThatCannotBeCarriedOutAndThePatientAndDoctorRules) {
    TempAppFolder app;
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
    app.diag.Clear();
    p->Verify();
    std::vector<std::string> found;
    for (const auto& problem : app.diag.Problems()) found.push_back(problem.message);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].find("\"better1\""), std::string::npos);  // its sound file is missing
    EXPECT_NE(found[1].find("\"far\""), std::string::npos);      // its frame is off the screen
    EXPECT_NE(found[2].find("better1-owww"), std::string::npos);

    ObjectContent doctor = SimpleObject("doctor", 10, 10);
    auto d = doctor.Create(app);
    app.diag.Clear();
    d->Verify();
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].message.find("\"infowrench\""), std::string::npos);
}

TEST(PuzzlePieceInfo, SettingCopiesEverythingButTheKindOfPiece) {
    TempAppFolder app;
    auto obj = SimpleObject("piece", 10, 10).Create(app);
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
