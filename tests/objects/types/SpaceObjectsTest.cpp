// The space objects on the virtual clock: the shooting star's steps under each back end, the
// wormhole's swirl (where it is centred, that it stands in for the picture, that it never ends
// and starts afresh), and content with faults that the objects live through.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "effects/EffectTestSupport.h"
#include "objects/ObjectContent.h"
#include "objects/types/PlanetObject.h"
#include "objects/types/StarObject.h"
#include "objects/types/WormholeObject.h"
#include "objects/types/shootingStar.h"

namespace {

// The three drawing paths an object offers, chosen by DrawWith.
enum class BackEnd { Accelerated, Surface, Plain };

// Calls the matching refresh with the offsets; the runtime's useDirect3D flag is set by the tests
// themselves and is not changed here.
void DrawWith(BackEnd backEnd, GameObject& object, int offsetX = 0, int offsetY = 0) {
    switch (backEnd) {
        case BackEnd::Accelerated: object.RefreshDirectX(offsetX, offsetY); break;
        case BackEnd::Surface: object.RefreshDirectXDD(offsetX, offsetY); break;
        case BackEnd::Plain: object.Refresh(offsetX, offsetY); break;
    }
}

// A space room at (300, 50) holding one object of the type under test; the accelerated back end
// draws unless a test says otherwise.
class SpaceObjects : public ::testing::Test {
protected:
    void SetUp() override {
        // Drawing and timers go through the bench, so the tests read draws and calls back from its
        // renderer and drive time with its clock.
        app.runtime.renderer = &bench.renderer;
        app.runtime.timers = &bench.clock;
        app.runtime.particleTextures = std::make_unique<ParticleTextures>(bench.textures);
        app.runtime.useDirect3D = true;
        // Picture sizes the renderer knows; pic.bmp is the picture of the thing, as the
        // missing-picture cases show by naming it.
        bench.renderer.Add("pic.bmp", 48, 48);
        bench.renderer.Add("room.bmp", 800, 600);
        bench.renderer.Add("moon.bmp", 8, 8);
    }
    // The room with its one child (type, preferences of the children-file line); turned on.
    GameObjectPtr Room(const std::string& type, const std::string& place) {
        // moon and thing are written to disk before the room is created, because the room's
        // children lines load them from their header.txt files; the moon sits at (4, 4) in the
        // thing.
        ObjectContent thing = SimpleObject("thing", 48, 48);
        thing.type = type;
        ObjectContent moon = SimpleObject("moon", 8, 8);
        moon.picture = "<CurrentDirectory>\\moon.bmp";
        moon.Write(app);
        thing.children = {"<PreviousDirectory>\\moon\\header.txt xpos_4 ypos_4"};
        thing.Write(app);
        ObjectContent room = SimpleObject("room", 800, 600);
        room.type = "hall";
        room.picture = "<CurrentDirectory>\\room.bmp";
        // The room stands at (300, 50), which the drawing tests add to the thing's x.
        room.preferences = "xpos_300 ypos_50";
        room.children = {"<PreviousDirectory>\\thing\\header.txt " + place};
        // The room is created with top as its logic layer and turned on; with the accelerated flag
        // set, this already gives a wormhole its swirl.
        GameObjectPtr made = room.Create(app, &top);
        made->TurnOn();
        return made;
    }
    // The thing is the room's first and only child.
    GameObjectPtr Thing(const GameObjectPtr& room) { return room->Children().Items().front(); }
    // The picture copies of one drawing of the room, without the room's own frame.
    size_t ChildDrawsOf(BackEnd backEnd, const GameObjectPtr& room) {
        // Draws are cleared so only this drawing is counted; the one draw subtracted is the room's
        // own frame, so a wormhole's swirl, which adds no draw, leaves 0.
        bench.renderer.draws.clear();
        DrawWith(backEnd, *room);
        return bench.renderer.draws.size() - 1;
    }

    EffectBench bench;
    TempAppFolder app;
    RecordingLogicLayer top;
};

TEST_F(SpaceObjects, EachTypeStringMakesItsClass) {
    // Each made object must cast to the class its type names; any other string is checked against
    // shootingStar.
    auto is = [](const GameObjectPtr& o, const std::string& type) -> bool {
        if (type == "planetobject") return dynamic_cast<PlanetObject*>(o.get());
        if (type == "starobject") return dynamic_cast<StarObject*>(o.get());
        if (type == "wormholeobject") return dynamic_cast<WormholeObject*>(o.get());
        return dynamic_cast<shootingStar*>(o.get());
    };
    for (std::string type : {"planetobject", "starobject", "wormholeobject", "shootingStar"}) {
        SCOPED_TRACE(type);
        // MakeObjectOfType builds from the type string alone, with no content on disk.
        GameObjectPtr made = MakeObjectOfType(app.runtime, type);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(is(made, type));
    }
}

TEST_F(SpaceObjects, PlanetsAndStarsDrawAsAnyObjectWithEveryBackEnd) {
    for (std::string type : {"planetobject", "starobject"})
        for (BackEnd backEnd : {BackEnd::Accelerated, BackEnd::Surface, BackEnd::Plain}) {
            SCOPED_TRACE(type + " " + std::to_string(int(backEnd)));
            GameObjectPtr room = Room(type, "xpos_100 ypos_200");
            ASSERT_EQ(ChildDrawsOf(backEnd, room), 2u);  // itself and its moon
            EXPECT_EQ(bench.renderer.draws[1].destination.x, 400);  // 100 + the room's 300
            EXPECT_EQ(Thing(room)->xpos(), 100);  // drawing never moves them
            // Each round's room is released before the next one is made.
            room->Release(false);
        }
}

TEST_F(SpaceObjects, TheShootingStarMovesRightBeforeEachDrawingByItsBackEndsStep) {
    struct Case {
        BackEnd backEnd;
        int step;
    };
    // Accelerated and Surface move the star 1 pixel per drawing and Plain moves it 20: for n = 2
    // on Plain the thing is at 140 and drawn at 440.
    const Case cases[] = {{BackEnd::Accelerated, 1}, {BackEnd::Surface, 1}, {BackEnd::Plain, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.backEnd));
        // useDirect3D follows the case, so the accelerated flag agrees with the path being drawn.
        app.runtime.useDirect3D = c.backEnd == BackEnd::Accelerated;
        GameObjectPtr room = Room("shootingStar", "xpos_100 ypos_200");
        for (int n = 1; n <= 3; ++n) {
            ASSERT_EQ(ChildDrawsOf(c.backEnd, room), 2u);
            EXPECT_EQ(Thing(room)->xpos(), 100 + n * c.step);
            // Drawn where it has just moved to, its children with it.
            EXPECT_EQ(bench.renderer.draws[1].destination.x, 300 + 100 + n * c.step);
            // The moon's recorded x is the star's x plus its 4, without the room's 300: at n = 1
            // on Accelerated that is 105, beside the star's 401.
            EXPECT_EQ(bench.renderer.draws[2].destination.x, 100 + n * c.step + 4);
        }
        room->Release(false);
    }
}

TEST_F(SpaceObjects, OnTheDrawTickTheShootingStarCrossesTwentyOrFourHundredPixelsASecond) {
    struct Case {
        BackEnd backEnd;
        int perSecond;
    };
    const Case cases[] = {{BackEnd::Accelerated, 20}, {BackEnd::Surface, 20}, {BackEnd::Plain, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.backEnd));
        app.runtime.useDirect3D = c.backEnd == BackEnd::Accelerated;
        GameObjectPtr room = Room("shootingStar", "xpos_0 ypos_200");
        // A 50 ms drawing timer over 2000 ms gives 40 drawings: 40 × 1 = 40 pixels on the first
        // two paths and 40 × 20 = 800 on Plain, the expected 2 × perSecond.
        TimerId tick = bench.clock.SetTimer(50, [&] { DrawWith(c.backEnd, *room); });
        bench.clock.AdvanceBy(2000);
        // The timer is killed within the round because its lambda refers to this round's room
        // variable, which ends with the round.
        bench.clock.KillTimer(tick);
        EXPECT_EQ(Thing(room)->xpos(), 2 * c.perSecond);
        room->Release(false);
    }
}

TEST_F(SpaceObjects, TheShootingStarGoesOnPastTheScreenEdgeAndStopsAtTheLastPosition) {
    app.runtime.useDirect3D = false;
    GameObjectPtr room = Room("shootingStar", "xpos_790 ypos_200");
    // Ten Plain drawings of 20 pixels take the star from 790 to 990, past the 800-wide room.
    for (int n = 0; n < 10; ++n) room->Refresh(0, 0);
    EXPECT_EQ(Thing(room)->xpos(), 990);  // nothing brings it back

    GameObjectPtr far = Room("shootingStar", "xpos_32760 ypos_200");
    // From 32760, a 20-pixel step would pass 32767, so x stops at 32767 and further Plain and
    // Surface drawings leave it there.
    far->Refresh(0, 0);
    EXPECT_EQ(Thing(far)->xpos(), 32767);
    far->Refresh(0, 0);
    far->RefreshDirectXDD(0, 0);
    EXPECT_EQ(Thing(far)->xpos(), 32767);  // never wraps round to the left of the screen
}

TEST_F(SpaceObjects, AHiddenShootingStarDoesNotMove) {
    // visible_off in the child's line hides the star, and none of the three paths moves it.
    GameObjectPtr room = Room("shootingStar", "xpos_100 ypos_200 visible_off");
    room->RefreshDirectX(0, 0);
    room->RefreshDirectXDD(0, 0);
    room->Refresh(0, 0);
    EXPECT_EQ(Thing(room)->xpos(), 100);
}

TEST_F(SpaceObjects, TheWormholesSwirlIsCentredOnItsOwnPositionWhateverItsParentsIs) {
    GameObjectPtr room = Room("wormholeobject", "xpos_100 ypos_200");
    const auto& wormhole = dynamic_cast<WormholeObject&>(*Thing(room));
    // The swirl exists once the room is turned on with the accelerated flag set, before any
    // drawing. Its centre (124, 224) is the thing's (100, 200) plus half of its 48-pixel size; the
    // room's (300, 50) is not added.
    ASSERT_NE(wormhole.Swirl(), nullptr);
    EXPECT_EQ(wormhole.Swirl()->ParticleCounts, 100);
    // Particle 0 starts on the centre itself (its radius is 0).
    EXPECT_FLOAT_EQ(wormhole.Swirl()->Particles()[0].sngX, 124);
    EXPECT_FLOAT_EQ(wormhole.Swirl()->Particles()[0].sngY, 224);

    bench.clock.AdvanceBy(100);
    room->RefreshDirectX(0, 0);
    // One accelerated drawing makes one batched renderer call holding all 100 particles as point
    // sprites on the particle texture.
    ASSERT_EQ(bench.renderer.calls.size(), 1u);
    EXPECT_EQ(bench.renderer.calls[0].sprites.size(), 100u);
    EXPECT_EQ(bench.renderer.calls[0].texture, bench.TextureOf(ParticleTexture::Particle));
    EXPECT_FLOAT_EQ(bench.renderer.calls[0].sprites[0].x, 124);
    EXPECT_FLOAT_EQ(bench.renderer.calls[0].sprites[0].y, 224);
    // All within a few pixels of the centre, orange.
    for (const PointSprite& s : bench.renderer.calls[0].sprites) {
        EXPECT_LT(std::abs(s.x - 124), 10.0f);
        EXPECT_LT(std::abs(s.y - 224), 10.0f);
        EXPECT_EQ(s.colour & 0xFFFFFF, 0xFF994Du);  // (1, 0.6, 0.3) in bytes
    }
}

TEST_F(SpaceObjects, WithTheAcceleratedBackEndTheSwirlIsDrawnInsteadOfThePictureAndChildren) {
    GameObjectPtr room = Room("wormholeobject", "xpos_100 ypos_200");
    // The 0 means the room's frame was the only picture drawn: neither the thing's picture nor its
    // moon.
    EXPECT_EQ(ChildDrawsOf(BackEnd::Accelerated, room), 0u);
    EXPECT_EQ(bench.renderer.calls.size(), 1u);
}

TEST_F(SpaceObjects, TheOtherBackEndsShowThePictureAndMakeNoSwirl) {
    // With the flag off, the turned-on wormhole makes no swirl, and both other paths draw its
    // picture at 400 along with the moon.
    app.runtime.useDirect3D = false;
    for (BackEnd backEnd : {BackEnd::Surface, BackEnd::Plain}) {
        SCOPED_TRACE(int(backEnd));
        GameObjectPtr room = Room("wormholeobject", "xpos_100 ypos_200");
        EXPECT_EQ(dynamic_cast<WormholeObject&>(*Thing(room)).Swirl(), nullptr);
        ASSERT_EQ(ChildDrawsOf(backEnd, room), 2u);
        EXPECT_EQ(bench.renderer.draws[1].destination.x, 400);
        EXPECT_TRUE(bench.renderer.calls.empty());
        room->Release(false);
    }
}

TEST_F(SpaceObjects, AWormholeNeverTurnedOnDrawsNothing) {
    ObjectContent thing = SimpleObject("lonely", 48, 48);
    thing.type = "wormholeobject";
    // Created without a room and never turned on, it has no swirl, so RefreshDirectX draws nothing
    // at all.
    GameObjectPtr wormhole = thing.Create(app, &top);
    wormhole->RefreshDirectX(0, 0);
    EXPECT_TRUE(bench.renderer.draws.empty());
    EXPECT_TRUE(bench.renderer.calls.empty());
}

TEST_F(SpaceObjects, TheSwirlNeverEndsItsFadedParticlesAreBornAgainAtTheWormholesPlace) {
    GameObjectPtr room = Room("wormholeobject", "xpos_100 ypos_200");
    GameObjectPtr wormhole = Thing(room);
    const colWormhole& swirl = *dynamic_cast<WormholeObject&>(*wormhole).Swirl();
    TimerId tick = bench.clock.SetTimer(50, [&] { room->RefreshDirectX(0, 0); });
    bench.clock.AdvanceBy(1000);
    // Alpha falls by 0.02 every 100 ms.
    EXPECT_NEAR(swirl.Particles()[0].sngA, 0.8f, 1e-4);

    // Moved, it is reborn where it now stands once its particles have faded (5 s).
    wormhole->Setxpos(150);
    // 1000 + 60000 ms at one drawing per 50 ms is 61000 / 50 = 1220 drawings, each with its own
    // swirl call.
    bench.clock.AdvanceBy(60000);
    bench.clock.KillTimer(tick);
    EXPECT_EQ(bench.renderer.calls.size(), 1220u);  // a swirl every drawing, for a minute and more
    const auto& last = bench.renderer.calls.back().sprites;
    ASSERT_EQ(last.size(), 100u);
    // 174 is the new x 150 plus 24: particle 0 was reborn at the moved centre.
    EXPECT_FLOAT_EQ(last[0].x, 174);
    EXPECT_FLOAT_EQ(last[0].y, 224);
    // No particle is left at zero alpha, because each faded one has been reborn.
    for (const Particle& p : swirl.Particles()) EXPECT_GT(p.sngA, 0.0f);
}

TEST_F(SpaceObjects, TurnedOnAgainTheWormholeStartsAFreshSwirl) {
    GameObjectPtr room = Room("wormholeobject", "xpos_100 ypos_200");
    auto& wormhole = dynamic_cast<WormholeObject&>(*Thing(room));
    bench.clock.AdvanceBy(1000);
    // A single drawing after 1000 ms already shows alpha 0.8, the same as twenty drawings in the
    // previous test, so the fade follows clock time, not the number of drawings.
    room->RefreshDirectX(0, 0);
    EXPECT_NEAR(wormhole.Swirl()->Particles()[0].sngA, 0.8f, 1e-4);
    room->TurnOff();
    wormhole.Setxpos(0);
    // TurnOn after TurnOff builds a new swirl at full alpha, centred on the new x 0 plus 24.
    room->TurnOn();
    EXPECT_FLOAT_EQ(wormhole.Swirl()->Particles()[0].sngA, 1.0f);
    EXPECT_FLOAT_EQ(wormhole.Swirl()->Particles()[0].sngX, 24);

    wormhole.Release(false);  // the particles go with it
    EXPECT_EQ(wormhole.Swirl(), nullptr);
}

// Content with faults: a warning naming the file (and line), and the objects still move.
TEST_F(SpaceObjects, FaultyContentIsReportedAndTheObjectsStillMove) {
    struct Case {
        const char* type;
        const char* place;    // the children-file line's preferences
        bool missingPicture;
        const char* warning;  // part of the message
        int line;             // of the file the warning names (0: not a text line)
    };
    const Case cases[] = {
        {"shootingStar", "xpos_far ypos_200", false, "\"xpos_far\" is not a position", 1},
        {"wormholeobject", "xpos_100 ypos_2OO", false, "\"ypos_2OO\" is not a position", 1},
        {"wormholeobject", "xpos_100 ypos_200", true, "cannot be read", 0},
        {"shootingStar", "xpos_100 ypos_200", true, "cannot be read", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.place);
        app.diag.Clear();
        bench.renderer.calls.clear();
        // pic.bmp is added again in the other rows, so each row alone decides whether the picture
        // exists.
        if (c.missingPicture) bench.renderer.pictures.erase("pic.bmp");
        else bench.renderer.Add("pic.bmp", 48, 48);
        GameObjectPtr room = Room(c.type, c.place);
        GameObjectPtr thing = Thing(room);
        ASSERT_EQ(app.diag.Count(), 1u);
        const ContentProblem& p = app.diag.Problems()[0];
        EXPECT_NE(p.message.find(c.warning), std::string::npos) << p.message;
        EXPECT_EQ(p.line, c.line);
        EXPECT_NE(p.file.find(c.missingPicture ? "pic.bmp" : "children.txt"), std::string::npos) << p.file;

        int x = thing->xpos();
        // All three paths draw while useDirect3D is still true from SetUp.
        for (BackEnd backEnd : {BackEnd::Accelerated, BackEnd::Surface, BackEnd::Plain}) DrawWith(backEnd, *room);
        if (std::string(c.type) == "shootingStar") {
            // 1 + 1 + 20: one step for each path, Accelerated, Surface and then Plain.
            EXPECT_EQ(thing->xpos(), x + 1 + 1 + 20);
        } else {
            EXPECT_EQ(bench.renderer.calls.size(), 1u);  // the swirl needs no picture
        }
        room->Release(false);
    }
}

}  // namespace
