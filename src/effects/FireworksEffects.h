#pragma once
// The two fireworks: particles that hardly move themselves but are shown on a ring that grows
// by 4 pixels an update around the centre, fading until none is left.
#include "effects/EffectSystem.h"

class BurstFireworks : public EffectSystem {
public:
    void Reset(int i) override;
    bool Update() override;
    int RingRadius() const { return m_ring; }

protected:
    BurstFireworks(const EffectContext& context, float decay) : EffectSystem(context), m_decay(decay) {}
    // Every firework of a kind looks the same: its colours come from a generator started at 100.
    void BeforePlacing() override { UseOwnRandom(100); }

private:
    float m_decay;
    int m_ring = 1;
};

// texVal chooses the texture: 2 music notes, 3 flowers, 4 smileys, anything else the plain one.
class colFireworks final : public BurstFireworks {
public:
    explicit colFireworks(const EffectContext& context) : BurstFireworks(context, 0.001f) {}
    int texVal = 0;
    ParticleTexture Texture() const override;
};

class colFlowerFireworks final : public BurstFireworks {
public:
    explicit colFlowerFireworks(const EffectContext& context) : BurstFireworks(context, 0.03f) {}
    ParticleTexture Texture() const override { return ParticleTexture::Glow; }
};
