#pragma once
// Effects whose particles fly apart: an explosion with a texture drawn at random, and a trail
// that travels along the screen from its left edge.
#include "effects/EffectSystem.h"

class colRandomExplosion final : public EffectSystem {
public:
    explicit colRandomExplosion(const EffectContext& context) : EffectSystem(context) {}
    void Reset(int i) override;
    bool Update() override;
    ParticleTexture Texture() const override { return m_texture; }

protected:
    void BeforePlacing() override;

private:
    ParticleTexture m_texture = ParticleTexture::Music;
};

class colTraveler final : public EffectSystem {
public:
    explicit colTraveler(const EffectContext& context) : EffectSystem(context) {}
    void Reset(int i) override;
    bool Update() override;
    ParticleTexture Texture() const override { return ParticleTexture::Particle; }
};
