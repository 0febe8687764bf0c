#pragma once
// Effects that stay in place: a galaxy of coloured points that fades within two seconds, and
// the wormhole's swirl, whose faded particles are born again so it never ends.
#include "effects/EffectSystem.h"

class colGalaxy2 final : public EffectSystem {
public:
    explicit colGalaxy2(const EffectContext& context) : EffectSystem(context) {}
    void Reset(int i) override;
    bool Update() override;
    ParticleTexture Texture() const override { return ParticleTexture::Particle; }

protected:
    bool AlwaysDraws() const override { return true; }
};

class colWormhole final : public EffectSystem {
public:
    explicit colWormhole(const EffectContext& context) : EffectSystem(context) {}
    void Reset(int i) override;
    bool Update() override;  // never finished
    ParticleTexture Texture() const override { return ParticleTexture::Particle; }

protected:
    bool AlwaysDraws() const override { return true; }
    void AfterPlacing() override { m_divisor = 10; }
};
