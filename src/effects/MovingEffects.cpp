#include "effects/MovingEffects.h"

#include <cmath>

void colRandomExplosion::BeforePlacing() {
    UseOwnRandom(100);  // every explosion starts from the same numbers, as the fireworks do
    // Halves to even, as every rounding here.
    switch (int(std::nearbyint(Rnd() * 4))) {
        case 0: m_texture = ParticleTexture::Smiley; break;
        case 1: m_texture = ParticleTexture::Sun2; break;
        case 2: m_texture = ParticleTexture::Heart; break;
        default: m_texture = ParticleTexture::Music; break;
    }
}

void colRandomExplosion::Reset(int i) { ResetOnSpiral(i, std::cos(float(i)), std::sin(float(i)), 0.004f); }

bool colRandomExplosion::Update() {
    return MoveLiving(TimeStep(5), true, [this](int i, const Particle& p) { ShowAt(i, p.sngX, p.sngY); });
}

void colTraveler::Reset(int i) { ResetOnSpiral(i, std::cos(float(i)), std::sin(float(i)), 0.0008f); }

bool colTraveler::Update() {
    const float n = float(N());
    return MoveLiving(TimeStep(5), true, [this, n](int i, const Particle& p) {
        // The shown x starts at the screen's left edge and moves about 5 pixels an update,
        // wherever the particle itself is; the shown y follows the particle.
        float theta = n > 0 ? float(i) / n * 3.14f : 0;
        float x = m_vertices[size_t(i)].x + std::cos(theta) + 5;
        ShowAt(i, x, p.sngY + std::sin(theta));
    });
}
