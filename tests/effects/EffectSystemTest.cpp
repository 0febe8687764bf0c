// The effect systems on the virtual clock: where particles are placed, how they move and fade,
// when an effect ends, what it draws, and the effect pass that frees finished effects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "effects/EffectList.h"
#include "effects/FireworksEffects.h"
#include "effects/MovingEffects.h"
#include "effects/SwirlEffects.h"
#include "effects/EffectTestSupport.h"

namespace {

// Sets the particle count and position before Begin, so Begin builds the particles with both; the
// default count is 100.
template <typename Kind>
std::unique_ptr<Kind> Started(EffectBench& bench, float x, float y, int count = 100) {
    auto effect = std::make_unique<Kind>(bench.Context());
    effect->ParticleCounts = count;
    effect->ReLocate(x, y);
    effect->Begin();
    return effect;
}

using MakeEffect = std::function<std::unique_ptr<EffectSystem>(EffectBench&)>;

TEST(EffectSystems, SpiralKindsBeginWithinAPixelOfTheCentreFullyOpaque) {
    struct Case {
        const char* name;
        MakeEffect make;
    };
    const Case cases[] = {
        {"fireworks", [](EffectBench& b) { return Started<colFireworks>(b, 100, 200); }},
        {"flower fireworks", [](EffectBench& b) { return Started<colFlowerFireworks>(b, 100, 200); }},
        {"random explosion", [](EffectBench& b) { return Started<colRandomExplosion>(b, 100, 200); }},
        {"traveler", [](EffectBench& b) { return Started<colTraveler>(b, 100, 200); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectBench bench;
        auto effect = c.make(bench);
        // Asking for 100 particles gives 101 simulated ones, so the loop checks indices 0 to 100.
        ASSERT_EQ(effect->Particles().size(), 101u);  // N + 1 simulated
        for (const Particle& p : effect->Particles()) {
            EXPECT_LE(std::hypot(p.sngX - 100, p.sngY - 200), 1.11f);
            EXPECT_FLOAT_EQ(p.sngA, 1.0f);
            EXPECT_GE(p.sngR, 0.1f);
            EXPECT_LE(p.sngR, 1.0f);
        }
        EXPECT_FLOAT_EQ(effect->Particles()[0].sngX, 100);  // atan(0) = 0: particle 0 sits on the centre
    }
}

TEST(EffectSystems, ParticlesMoveAndFadeByTheTimeGoneBy) {
    EffectBench bench;
    auto explosion = Started<colRandomExplosion>(bench, 300, 300);
    // auto drops the reference, so before is a copy that keeps the starting positions for
    // comparison.
    auto before = explosion->Particles();

    explosion->Update();  // no time gone by: nothing moves
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(explosion->Particles()[i].sngX, before[i].sngX);

    bench.clock.AdvanceBy(100);  // one time unit, times 5 for this kind
    // Update returns false while the effect still runs and true once it has ended.
    EXPECT_FALSE(explosion->Update());
    for (int i : {1, 2, 7, 50}) {
        const Particle& p = explosion->Particles()[size_t(i)];
        // One unit scaled by 5 moves particle i by 5 along angle i radians; for particle 1 that is
        // about (2.70, 4.21). Alpha drops by 0.004 × 5 to 0.98.
        EXPECT_NEAR(p.sngX, before[size_t(i)].sngX + 5 * std::cos(float(i)), 1e-3) << i;
        EXPECT_NEAR(p.sngY, before[size_t(i)].sngY + 5 * std::sin(float(i)), 1e-3) << i;
        EXPECT_NEAR(p.sngA, 1 - 0.004f * 5, 1e-5) << i;
        EXPECT_EQ(explosion->Vertices()[size_t(i)].x, p.sngX);  // shown where it is
    }

    // A long pause moves and fades by the whole time in one step: 5 s is 250 units, all gone.
    bench.clock.AdvanceBy(5000);
    // 50 more units times 5 is 250, which with the first 5 gives the 255 checked next. Alpha would
    // be 0.98 − 1.0, below zero, so the effect reports itself done.
    EXPECT_TRUE(explosion->Update());
    EXPECT_NEAR(explosion->Particles()[1].sngX, before[1].sngX + 255 * std::cos(1.0f), 1e-2);
}

TEST(EffectSystems, FireworksShowTheirParticlesOnAGrowingRingUntilAllHaveFaded) {
    EffectBench bench;
    auto fireworks = Started<colFlowerFireworks>(bench, 400, 300);
    bench.clock.AdvanceBy(100);
    EXPECT_FALSE(fireworks->Update());
    // After one time unit the ring radius equals the 5 pixels of one scaled step.
    EXPECT_EQ(fireworks->RingRadius(), 5);
    struct Case {
        int i;
        float reach;  // signed distance from the centre along angle i / N * 3.14
    };
    const Case cases[] = {{6, -15}, {5, 15}, {4, -10}, {3, 10}, {7, 5}, {2, -5}, {12, -15}};
    for (const auto& c : cases) {
        // The angle uses N = 100 as the particle count, matching the default count given to
        // Started.
        float theta = float(c.i) / 100 * 3.14f;
        const PointSprite& v = fireworks->Vertices()[size_t(c.i)];
        EXPECT_NEAR(v.x, 400 + c.reach * std::cos(theta), 1e-3) << c.i;
        EXPECT_NEAR(v.y, 300 + c.reach * std::sin(theta), 1e-3) << c.i;
        // The vertex colour's top byte holds alpha: round((1 − 0.15) × 255) = round(216.75) = 217.
        EXPECT_EQ(v.colour >> 24, ARGB(std::lround((1 - 0.03f * 5) * 255))) << c.i;
    }
    // Alpha 0.85 left, losing 0.15 a time unit: gone within 600 ms more.
    bench.clock.AdvanceBy(500);
    // At 600 ms in total alpha is 1 − 0.15 × 6 = 0.1, still visible. The next 100 ms takes it
    // below zero, and all 101 particles count as dead.
    EXPECT_FALSE(fireworks->Update());
    bench.clock.AdvanceBy(100);
    EXPECT_TRUE(fireworks->Update());
    EXPECT_EQ(fireworks->DeadCount(), 101);
}

TEST(EffectSystems, FireworksTextureFollowsTexVal) {
    // texVal 0, 1 and the out-of-range 9 give the plain particle texture, and 2, 3 and 4 pick
    // music, flower and smiley.
    const std::pair<int, ParticleTexture> cases[] = {{0, ParticleTexture::Particle}, {1, ParticleTexture::Particle},
                                                     {2, ParticleTexture::Music},    {3, ParticleTexture::Flower},
                                                     {4, ParticleTexture::Smiley},   {9, ParticleTexture::Particle}};
    for (auto [texVal, texture] : cases) {
        EffectBench bench;
        colFireworks fireworks(bench.Context());
        fireworks.texVal = texVal;
        fireworks.ParticleCounts = 10;
        fireworks.Begin();
        bench.clock.AdvanceBy(50);
        fireworks.Update();
        fireworks.Render();
        // A render with a texture present makes exactly one draw call.
        ASSERT_EQ(bench.renderer.calls.size(), 1u) << texVal;
        EXPECT_EQ(bench.renderer.calls[0].texture, bench.TextureOf(texture)) << texVal;
    }
}

TEST(EffectSystems, EveryFireworkOfAKindLooksTheSameAndLeavesTheGameRandomAlone) {
    EffectBench bench;
    // next is the first value of a generator seeded 7. The last check expects the bench's
    // generator to give that same value, so starting two fireworks must not draw from it.
    double next = Random(7).Next();
    auto a = Started<colFireworks>(bench, 10, 10);
    auto b = Started<colFireworks>(bench, 10, 10);
    // Both fireworks get identical colours even though the game's random is untouched, so their
    // colours come from another source.
    for (size_t i = 0; i < a->Particles().size(); ++i) EXPECT_EQ(a->Particles()[i].sngR, b->Particles()[i].sngR);
    EXPECT_EQ(bench.random.Next(), next);
}

TEST(EffectSystems, TheTravelerStartsAtTheLeftEdgeAndMovesAboutFivePixelsAnUpdate) {
    EffectBench bench;
    auto traveler = Started<colTraveler>(bench, 400, 300);
    bench.clock.AdvanceBy(50);
    traveler->Update();
    // Particle 0 has angle 0, so one update takes x from 0 to 0 + 5 + cos 0 = 6. A second update
    // with no time gone by adds another 6, giving 12.
    EXPECT_FLOAT_EQ(traveler->Vertices()[0].x, 6);  // cos 0 + 5 from 0
    float theta = 30.0f / 100 * 3.14f;
    // Particle 30's angle is 30 / 100 × 3.14 ≈ 0.942, so x is cos 0.942 + 5 ≈ 5.59.
    EXPECT_NEAR(traveler->Vertices()[30].x, std::cos(theta) + 5, 1e-4);
    EXPECT_NEAR(traveler->Vertices()[30].y, traveler->Particles()[30].sngY + std::sin(theta), 1e-4);
    traveler->Update();  // no time at all: it still travels
    EXPECT_FLOAT_EQ(traveler->Vertices()[0].x, 12);
}

TEST(EffectSystems, TheGalaxyIsPlacedOnItsCurveAndFadesWithinTwoSeconds) {
    EffectBench bench;
    auto galaxy = Started<colGalaxy2>(bench, 200, 100);
    for (int i : {0, 3, 40}) {
        // Particle i is placed 60 sin(20 / (i + 1)) from the centre along angle i. For i = 0 that
        // is about 54.8; for i = 3 it is 60 sin 5 ≈ −57.5, which puts the particle on the opposite
        // side.
        float s = 60 * std::sin(20.0f / float(i + 1));
        EXPECT_NEAR(galaxy->Particles()[size_t(i)].sngX, 200 + s * std::cos(float(i)), 1e-3);
        EXPECT_NEAR(galaxy->Particles()[size_t(i)].sngY, 100 + s * std::sin(float(i)), 1e-3);
    }
    bench.clock.AdvanceBy(1900);
    EXPECT_FALSE(galaxy->Update());
    // 1900 ms is 19 units at 0.05 each, leaving alpha at 0.05. The next 200 ms takes it below
    // zero, so Update reports the end.
    EXPECT_NEAR(galaxy->Particles()[5].sngA, 1 - 0.05f * 19, 1e-4);
    galaxy->Render();
    EXPECT_EQ(bench.renderer.calls.size(), 1u);
    bench.clock.AdvanceBy(200);
    EXPECT_TRUE(galaxy->Update());
}

TEST(EffectSystems, TheWormholeNeverEndsItsParticlesAreBornAgain) {
    EffectBench bench;
    auto wormhole = Started<colWormhole>(bench, 400, 300);
    const Particle first = wormhole->Particles()[0];
    // Wormhole particles begin with red 1 and green 0.6.
    EXPECT_FLOAT_EQ(first.sngR, 1.0f);
    EXPECT_FLOAT_EQ(first.sngG, 0.6f);
    bench.clock.AdvanceBy(4000);  // 40 units, alpha down by 0.8
    EXPECT_FALSE(wormhole->Update());
    EXPECT_NEAR(wormhole->Particles()[7].sngA, 0.2f, 1e-4);
    bench.clock.AdvanceBy(2000);
    EXPECT_FALSE(wormhole->Update());
    // After 60 units, alpha would be 1 − 1.2, below zero. Instead of the effect ending, the
    // particle is reset to full alpha.
    EXPECT_FLOAT_EQ(wormhole->Particles()[7].sngA, 1.0f);  // born again
    wormhole->Render();
    EXPECT_EQ(bench.renderer.calls.size(), 1u);
}

TEST(EffectSystems, RenderDrawsTheFirstNParticlesAsOnePointList) {
    EffectBench bench;
    auto explosion = Started<colRandomExplosion>(bench, 300, 300, 40);
    bench.clock.AdvanceBy(50);
    explosion->Update();
    explosion->Render();
    ASSERT_EQ(bench.renderer.calls.size(), 1u);
    // Only the first 40 of the 41 simulated particles are sent, as point sprites of size 10 at the
    // particles' own positions.
    EXPECT_EQ(bench.renderer.calls[0].sprites.size(), 40u);
    EXPECT_FLOAT_EQ(bench.renderer.calls[0].size, 10.0f);
    EXPECT_EQ(bench.renderer.calls[0].sprites[3].x, explosion->Particles()[3].sngX);
}

TEST(EffectSystems, NothingIsDrawnWithoutATexture) {
    EffectBench bench;
    // Removing the glow texture makes flower fireworks skip drawing entirely rather than draw with
    // no texture.
    bench.textures.Set(ParticleTexture::Glow, nullptr);
    auto fireworks = Started<colFlowerFireworks>(bench, 1, 1);
    bench.clock.AdvanceBy(50);
    fireworks->Update();
    fireworks->Render();
    EXPECT_TRUE(bench.renderer.calls.empty());
}

// The effect pass over a list: finished effects are dropped (their particles with them), the
// others are drawn, and the flag clears once the list is empty.
TEST(EffectPass, FinishedEffectsAreFreedAndTheOthersDrawn) {
    EffectBench bench;
    EffectList list;
    list.Add(Started<colFlowerFireworks>(bench, 10, 10));  // ends after 700 ms
    list.Add(Started<colFlowerFireworks>(bench, 10, 10));
    list.Add(Started<colWormhole>(bench, 10, 10));          // never ends
    list.Add(Started<colFlowerFireworks>(bench, 10, 10));
    EXPECT_TRUE(list.Active());
    bench.clock.AdvanceBy(1000);
    // At 1000 ms the three flower fireworks, which end after 700 ms, are removed in one pass. One
    // of them sits right after the wormhole, so a removal must not skip the following entry.
    list.Pass();
    ASSERT_EQ(list.Count(), 1u);  // three finished effects gone in one pass
    EXPECT_EQ(bench.renderer.calls.size(), 1u);  // the wormhole between them was drawn
    EXPECT_EQ(bench.renderer.calls[0].texture, bench.TextureOf(ParticleTexture::Particle));
    EXPECT_TRUE(list.Active());
}

TEST(EffectPass, TheFlagClearsWithTheLastEffectAndAClearFlagRunsNothing) {
    EffectBench bench;
    EffectList list;
    list.Add(Started<colGalaxy2>(bench, 10, 10));
    // While the flag is clear, Pass neither updates nor removes, so the galaxy stays listed past
    // its two seconds.
    list.SetActive(false);
    bench.clock.AdvanceBy(5000);
    list.Pass();
    EXPECT_EQ(list.Count(), 1u);  // not updated while the flag is clear
    list.SetActive(true);
    // With the flag set again, one pass removes the finished galaxy without drawing it; the list
    // empties and the flag turns false.
    list.Pass();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FALSE(list.Active());
    EXPECT_TRUE(bench.renderer.calls.empty());
}

}  // namespace
