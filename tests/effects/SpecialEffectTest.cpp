// "specialeffect" on a game object: which effects start and where, only under the accelerated
// back end; effects run and end as the object is drawn; an object that is released or turned
// on again.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/EffectTestSupport.h"
#include "effects/FireworksEffects.h"
#include "effects/SpecialEffects.h"
#include "objects/ForwardingObject.h"
#include "objects/GenericObject.h"
#include "objects/ObjectContent.h"

namespace {

GenericObject& Generic(const GameObjectPtr& object) { return dynamic_cast<ForwardingObject&>(*object).Inner(); }

// A 40 x 20 object at (100, 50) under a recording logic layer.
class SpecialEffect : public ::testing::Test {
protected:
    void SetUp() override {
        app.runtime.renderer = &bench.renderer;
        app.runtime.timers = &bench.clock;
        app.runtime.useDirect3D = true;
        app.runtime.particleTextures = std::make_unique<ParticleTextures>(bench.textures);
        app.runtime.effectsRandom.Seed(3);
        bench.renderer.Add("pic.bmp", 40, 20);
        ObjectContent star = SimpleObject("star", 40, 20);
        star.preferences = "xpos_100 ypos_50";
        object = star.Create(app, &top);
        object->TurnOn();
    }
    void Send(const std::string& message) {
        bool valid = true;
        object->HandleMessage(message, nullptr, false, valid);
    }
    const EffectList& Effects() { return Generic(object).Effects(); }

    EffectBench bench;
    TempAppFolder app;
    RecordingLogicLayer top;
    GameObjectPtr object;
};

TEST_F(SpecialEffect, EachNameStartsItsEffectsAtTheirPlaces) {
    struct Case {
        const char* message;
        size_t effects;
    };
    const Case cases[] = {
        {"specialeffect_sparkles", 1},          {"specialeffect_traveler", 1},
        {"specialeffect_flowerfireworks", 1},   {"specialeffect_flowerfireworks5", 1},  // caught by the shorter name
        {"specialeffect_fireworks", 1},         {"specialeffect_randomexplosion3", 1},
        {"specialeffect_nothingknown", 0},      {"specialeffect", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        object->Release(false);  // drops the effects of the case before
        object = SimpleObject("star", 40, 20).Create(app, &top);
        object->Setxpos(100);
        object->Setypos(50);
        object->TurnOn();
        Send(c.message);
        EXPECT_EQ(Effects().Count(), c.effects);
        EXPECT_EQ(Effects().Active(), c.effects > 0);
    }
}

TEST_F(SpecialEffect, TheFireworkStartsAtTheCentreWithAHundredParticles) {
    Send("specialeffect_fireworks");
    ASSERT_EQ(Effects().Count(), 1u);
    const auto* fireworks = dynamic_cast<const colFireworks*>(&Effects().At(0));
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->ParticleCounts, 100);
    EXPECT_FLOAT_EQ(fireworks->Particles()[0].sngX, 120);  // 100 + 40 / 2
    EXPECT_FLOAT_EQ(fireworks->Particles()[0].sngY, 60);   // 50 + 20 / 2
}

TEST_F(SpecialEffect, SeveralPlacesAroundTheObject) {
    EffectList list;
    EffectArea area{100, 50, 40, 20};
    // Mode 5 (five flower fireworks) is reached only at random: 0.5 <= r * 9 < 5.5 rounds to 5.
    EXPECT_EQ(StartSpecialEffect(list, "flowerfireworks3", area, bench.Context()), 1);
    const float places[5][2] = {{120, 60}, {80, 40}, {160, 40}, {40, 80}, {160, 80}};
    // Draw random numbers until one gives mode 5, then start with that generator state.
    for (std::uint32_t seed = 1; seed < 1000; ++seed) {
        Random probe(seed);
        if (int(std::nearbyint(probe.Next() * 9)) != 5) continue;
        bench.random.Seed(seed);
        EffectList five;
        ASSERT_EQ(StartSpecialEffect(five, "randomeffect", area, bench.Context()), 5);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(five.At(i).Particles()[0].sngX, places[i][0]) << i;
            EXPECT_FLOAT_EQ(five.At(i).Particles()[0].sngY, places[i][1]) << i;
        }
        return;
    }
    FAIL() << "no seed gave mode 5";
}

TEST_F(SpecialEffect, StartedTwiceBothRunAndEndInTheirOwnTime) {
    Send("specialeffect_flowerfireworks");
    bench.clock.AdvanceBy(300);
    Send("specialeffect_flowerfireworks");
    ASSERT_EQ(Effects().Count(), 2u);
    bench.clock.AdvanceBy(100);
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(Effects().Count(), 2u);
    EXPECT_EQ(bench.renderer.calls.size(), 4u);  // two passes a draw, both effects each time
    bench.clock.AdvanceBy(400);  // the first is 800 ms old: gone; the second lives on
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(Effects().Count(), 1u);
    bench.clock.AdvanceBy(400);
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(Effects().Count(), 0u);
    EXPECT_FALSE(Effects().Active());
}

TEST_F(SpecialEffect, EffectsRunWhileTheObjectIsHiddenButOnlyTheAcceleratedDrawingRunsThem) {
    Send("specialeffect_sparkles");
    object->SetVisible(false);
    bench.clock.AdvanceBy(50);
    object->RefreshDirectXDD(0, 0);  // the surface back end's walk knows no effects
    EXPECT_TRUE(bench.renderer.calls.empty());
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(bench.renderer.calls.size(), 2u);
}

TEST_F(SpecialEffect, NothingIsCreatedWithoutTheAcceleratedBackEnd) {
    app.runtime.useDirect3D = false;
    Send("specialeffect_fireworks");
    Send("specialeffect_randomeffect");
    EXPECT_EQ(Effects().Count(), 0u);
    EXPECT_FALSE(Effects().Active());
}

TEST_F(SpecialEffect, EffectsLeaveTheGamesRandomNumbersAlone) {
    // A game must play the same whichever renderer draws it, so effects use numbers of their own.
    app.runtime.random.Seed(5);
    Send("specialeffect_sparkles");
    Send("specialeffect_randomeffect");
    bench.clock.AdvanceBy(50);
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(app.runtime.random.Next(), Random(5).Next());
}

TEST_F(SpecialEffect, AReleasedObjectDropsItsEffects) {
    Send("specialeffect_fireworks");
    Send("specialeffect_sparkles");
    ASSERT_EQ(Effects().Count(), 2u);
    object->Release(false);
    EXPECT_EQ(Effects().Count(), 0u);
    bench.clock.AdvanceBy(50);
    object->RefreshDirectX(0, 0);  // nothing left to draw, nothing broken
    EXPECT_TRUE(bench.renderer.calls.empty());
}

TEST_F(SpecialEffect, TurningOnAgainPausesTheEffectsUntilTheNextStarts) {
    Send("specialeffect_sparkles");
    object->TurnOff();
    object->TurnOn();
    EXPECT_FALSE(Effects().Active());
    bench.clock.AdvanceBy(50);
    object->RefreshDirectX(0, 0);
    EXPECT_TRUE(bench.renderer.calls.empty());
    Send("specialeffect_traveler");
    object->RefreshDirectX(0, 0);
    EXPECT_EQ(bench.renderer.calls.size(), 4u);  // both run again
}

TEST_F(SpecialEffect, ARandomEffectDirectiveStartsOneOfTheNineWhenItsAnimationStarts) {
    // The animation directive "randomeffect" sends the message each time the animation starts.
    object->Release(false);
    ObjectContent star = SimpleObject("star", 40, 20);
    star.states = Join({StateLines("default", "nothing", "still", "nothing"),
                        StateLines("glad", "nothing", "shine", "nothing")});
    star.animations = Join({AnimationLines("still", 100, "nonloop", {"f1"}),
                            {"shine", "100", "nonloop", "randomeffect", "f1", "statedone"}});
    object = star.Create(app, &top);
    object->TurnOn();
    EXPECT_EQ(Effects().Count(), 0u);
    object->ProcessState("glad");
    EXPECT_GE(Effects().Count(), 1u);
    EXPECT_TRUE(Effects().Active());
}

}  // namespace
