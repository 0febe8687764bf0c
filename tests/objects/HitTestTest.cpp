/*
 * Tests how an object decides whether a screen point lies on it and which named region of its
 * current frame holds that point. The fixture builds one 20 x 10 object, placed at (100, 100) by
 * its preferences line, whose frame points at a region file with two overlapping rectangles. Each
 * test creates the object, turns it on and probes points in screen coordinates. Pixel reads go
 * through a FakeRenderer only where a test installs one in the runtime.
 */
#include <gtest/gtest.h>

#include "objects/FakeRenderer.h"
#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"

namespace {

// The cast to a reference throws std::bad_cast if the created object is not a ForwardingObject, so
// the test fails loudly instead of reading the wrong type.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

// A 20 x 10 object at (100, 100) whose frame has two overlapping regions.
class HitTest : public ::testing::Test {
protected:
    // Each region record is a name and four numbers. "left" covers 0..10 both ways, and "middle"
    // covers x 5..15 and y 5..10, so points with x and y in 5..10 lie in both. Only the region
    // file is written here; Create writes the object's own files later.
    ObjectContent Content() {
        ObjectContent c = SimpleObject("box", 20, 10);
        c.frames = FrameLines("f1", "<CurrentDirectory>\\regions.txt", "stable", "stable", 0, 0, 20, 10);
        c.preferences = "xpos_100 ypos_100";
        app.Write(c.Folder() + "regions.txt", {"left", "0", "0", "10", "10", "middle", "5", "5", "15", "10"});
        return c;
    }
    TempAppFolder app;
};

TEST_F(HitTest, FrameEdgesAreOutsideAndThePictureMustExist) {
    auto obj = Content().Create(app);
    obj->TurnOn();
    // A point is on the object only when 0 < dx < 20 and 0 < dy < 10, with dx = x - 100 and dy = y
    // - 100. A y of -1 tests dx alone, as 0 <= dx < 20, so (100, -1) hits while (100, 105) does
    // not.
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {
        {100, 105, false}, {101, 105, true},   // left edge, one pixel in
        {105, 100, false}, {105, 101, true},   // top edge, one pixel in
        {120, 105, false}, {119, 105, true},   // dx = width passes the size test but is outside the frame
        {105, 110, false}, {99, 105, false},   {105, 111, false},
        {105, -1, true},   {100, -1, true},    // no vertical position: only 0 <= dx < width
        {120, -1, false},  {99, -1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(obj->AreWeOnTheObject(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(HitTest, AnObjectWithoutAPictureIsNeverHit) {
    ObjectContent c = Content();
    c.picture = "nothing";
    auto obj = c.Create(app);
    obj->TurnOn();
    EXPECT_FALSE(obj->AreWeOnTheObject(105, 105));
}

TEST_F(HitTest, KeyColouredPixelsAreNotHitWhenTheBackEndReadsPixels) {
    FakeRenderer renderer;
    auto picture = renderer.Add("pic.bmp", 20, 10);
    // Pixel (5, 5) of the picture is the one under (105, 105), because the frame's texture starts
    // at (0, 0) and the object at (100, 100). The name "pic.bmp" matches the default picture line
    // by file name.
    picture->At(5, 5) = kKeyColour;
    app.runtime.renderer = &renderer;
    auto obj = Content().Create(app);
    obj->TurnOn();
    EXPECT_FALSE(obj->AreWeOnTheObject(105, 105));
    EXPECT_TRUE(obj->AreWeOnTheObject(106, 105));
    renderer.pixelExact = false;  // the surface back end counts every pixel of a frame
    EXPECT_TRUE(obj->AreWeOnTheObject(105, 105));
}

TEST_F(HitTest, APictureThatCannotBeReadIsReportedAndNeverHit) {
    FakeRenderer renderer;  // knows no picture
    app.runtime.renderer = &renderer;
    auto obj = Content().Create(app);
    obj->TurnOn();
    EXPECT_FALSE(obj->AreWeOnTheObject(105, 105));
    // The failed load is recorded once, with the picture's path as the problem's file and the
    // object's name in quotes in the message.
    ASSERT_EQ(app.diag.Problems().size(), 1u);
    EXPECT_NE(app.diag.Problems()[0].file.find("pic.bmp"), std::string::npos);
    EXPECT_NE(app.diag.Problems()[0].message.find("\"box\""), std::string::npos);
    EXPECT_EQ(obj->width(), 20);  // sizes still come from the frames file
}

TEST_F(HitTest, TheLastRegionContainingThePointWinsWithAllEdgesInside) {
    auto obj = Content().Create(app);
    obj->TurnOn();
    auto& inner = InnerOf(obj);
    // Unlike Region::AreWeInRegion, FindRegion counts the right and bottom edges too. (110, 110)
    // is (10, 10) in the object, which is on the bottom edge of "middle" and the corner of "left",
    // and the later record wins.
    struct Case {
        int x, y;
        const char* region;
    } cases[] = {
        {102, 102, "left"}, {108, 107, "middle"}, {110, 110, "middle"},  // overlap: the later region
        {100, 100, "left"},                                             // all edges inside
        {118, 102, ""},                                                 // in the frame, in no region
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inner.FindRegion(c.x, c.y), c.region) << c.x << "," << c.y;
        // FindRegion also stores its answer, and CurrentRegion returns it, including the empty
        // name.
        EXPECT_EQ(inner.CurrentRegion(), c.region);
    }
    // PeekCurrentState appends the region under the point to the action, here "left" at (2, 2).
    EXPECT_EQ(obj->PeekCurrentState(102, 102, "handmouseclick"), "handmouseclickleft");
}

TEST_F(HitTest, RegionsOfTheLaterOverlappingFrameAreSearched) {
    ObjectContent c = Content();
    c.frames = Join({FrameLines("f1", "<CurrentDirectory>\\regions.txt", "stable", "stable", 0, 0, 20, 10),
                     FrameLines("f2", "<CurrentDirectory>\\other.txt", "stable", "stable", 0, 0, 20, 10)});
    c.animations = AnimationLines("still", 100, "nonloop", {"f1", "f2"});
    app.Write(c.Folder() + "other.txt", {"hat", "0", "0", "20", "10"});
    auto obj = c.Create(app);
    obj->TurnOn();
    // Both frames cover (102, 102), and the answer comes from f2's region file rather than f1's.
    EXPECT_EQ(InnerOf(obj).FindRegion(102, 102), "hat");
}

// A region spanning x 0..10 and y 0..5 keeps its left and top edges inside, so (9, 4) is the last
// point in.
TEST(Region, RightAndBottomEdgesAreOutside) {
    Region r{"r", 0, 0, 10, 5};
    EXPECT_TRUE(r.AreWeInRegion(0, 0));
    EXPECT_FALSE(r.AreWeInRegion(10, 2));
    EXPECT_FALSE(r.AreWeInRegion(2, 5));
    EXPECT_TRUE(r.AreWeInRegion(9, 4));
}

}  // namespace
