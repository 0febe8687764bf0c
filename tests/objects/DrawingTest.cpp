/*
 * Builds a room holding a lamp, which holds a bulb, plus a hidden shade, then draws it through a
 * fake renderer that records every draw. Both back ends are checked. Each recorded draw is
 * compared in order: source, destination, width and whether it was stretched. The tests also check
 * that hidden objects and their children are skipped, and that drawing with no renderer set does
 * nothing.
 */
#include <gtest/gtest.h>

#include "objects/FakeRenderer.h"
#include "objects/ObjectContent.h"

namespace {

// room (at 10, 20) > lamp (at 5, 6; frame at absolute 100, 50) > bulb (frame "stable" at 1, 2),
// and a hidden shade beside the lamp.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        picture = renderer.Add("pic.bmp", 200, 200);
        // Objects reach the renderer through the runtime, so it is set before the room is created.
        app.runtime.renderer = &renderer;
        ObjectContent bulb = SimpleObject("bulb", 4, 4);
        bulb.frames = FrameLines("f1", "nothing", "stable", "stable", 7, 8, 4, 4);
        bulb.Write(app);
        ObjectContent lamp = SimpleObject("lamp", 10, 10);
        // The lamp's first frame takes its picture from source x 30, which the first test checks.
        lamp.frames = Join({FrameLines("f1", "nothing", "100", "50", 30, 40, 10, 10),
                            FrameLines("v1", "virtual", "stable", "stable", 0, 0, 3, 3)});
        // The animation lists both lamp frames, so both are drawn.
        lamp.animations = AnimationLines("still", 100, "nonloop", {"f1", "v1"});
        lamp.children = {"<PreviousDirectory>\\bulb\\header.txt xpos_1 ypos_2"};
        lamp.Write(app);
        SimpleObject("shade", 10, 10).Write(app);
        ObjectContent room = SimpleObject("room", 800, 600);
        room.preferences = "xpos_10 ypos_20";
        room.frames = FrameLines("f1", "nothing", "stable", "stable", 0, 0, 800, 600);
        room.children = {"<PreviousDirectory>\\lamp\\header.txt xpos_5 ypos_6",
                         "<PreviousDirectory>\\shade\\header.txt visible_off"};
        screen = room.Create(app);
        // The room is switched on before any refresh so its tree can draw.
        screen->TurnOn();
    }
    TempAppFolder app;
    FakeRenderer renderer;
    std::shared_ptr<FakePicture> picture;
    GameObjectPtr screen;
};

TEST_F(Drawing, FramesThenVisibleChildrenEachOffsetByItsParentsOwnPosition) {
    screen->RefreshDirectXDD(0, 0);
    // Four draws: the room frame, the two lamp frames, and the bulb; the shade adds none.
    ASSERT_EQ(renderer.draws.size(), 4u);
    auto at = [&](size_t i) { return std::make_pair(renderer.draws[i].destination.x, renderer.draws[i].destination.y); };
    EXPECT_EQ(at(0), std::make_pair(10, 20));    // the room's own frame, "stable"
    EXPECT_EQ(at(1), std::make_pair(110, 70));   // lamp frame at 100, 50 + the room's position
    EXPECT_EQ(renderer.draws[1].source.x, 30);
    EXPECT_TRUE(renderer.draws[2].stretched);    // the virtual frame: the picture's top-left pixel
    EXPECT_EQ(renderer.draws[2].source.w, 1);
    EXPECT_EQ(renderer.draws[2].destination.w, 3);
    EXPECT_EQ(at(2), std::make_pair(110, 70));   // "stable": where the lamp now stands
    EXPECT_EQ(at(3), std::make_pair(101, 52));   // the bulb: the lamp's position only, not the room's
}

TEST_F(Drawing, ThePlainBackEndCopiesVirtualFramesLikeOthers) {
    screen->Refresh(0, 0);
    ASSERT_EQ(renderer.draws.size(), 4u);
    // The plain back end copies the virtual frame at its own width of 3 instead of stretching one
    // pixel.
    EXPECT_FALSE(renderer.draws[2].stretched);
    EXPECT_EQ(renderer.draws[2].source.w, 3);
}

TEST_F(Drawing, HiddenObjectsAndTheirChildrenAreNotDrawn) {
    // Hiding the lamp also drops the bulb, leaving only the room's own frame.
    screen->Children().At(0)->SetVisible(false);
    screen->RefreshDirectXDD(0, 0);
    EXPECT_EQ(renderer.draws.size(), 1u);
    screen->SetVisible(false);
    renderer.draws.clear();
    screen->RefreshDirectXDD(0, 0);
    EXPECT_TRUE(renderer.draws.empty());
}

// No renderer is given to the runtime here; both refresh paths must return quietly, and the object
// keeps its width of 10.
TEST(DrawingWithoutDisplay, NothingIsDrawnAndNothingBreaks) {
    TempAppFolder app;
    auto obj = SimpleObject("x", 10, 10).Create(app);
    obj->TurnOn();
    obj->RefreshDirectXDD(0, 0);
    obj->Refresh(0, 0);
    EXPECT_EQ(obj->width(), 10);
}

}  // namespace
