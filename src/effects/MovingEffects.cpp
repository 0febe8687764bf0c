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

void colRandomExplosion::Reset(int i) {
    float x, y;
    SpiralPlace(i, x, y);
    Particle& p = m_particles[size_t(i)];
    p.ResetIt(x, y, std::cos(float(i)), std::sin(float(i)), 0, 0, kPointSize);
    ResetBrightColour(p, 0.004f);
}

bool colRandomExplosion::Update() {
    float t = TimeStep(5);
    bool alive = false;
    for (int i = 0; i < int(m_particles.size()); ++i) {
        Particle& p = m_particles[size_t(i)];
        p.UpdateParticle(t);
        if (!p.Alive()) {
            ++m_deadCount;
            continue;
        }
        alive = true;
        ShowAt(i, p.sngX, p.sngY);
    }
    return !alive;
}

void colTraveler::Reset(int i) {
    float x, y;
    SpiralPlace(i, x, y);
    Particle& p = m_particles[size_t(i)];
    p.ResetIt(x, y, std::cos(float(i)), std::sin(float(i)), 0, 0, kPointSize);
    ResetBrightColour(p, 0.0008f);
}

bool colTraveler::Update() {
    float t = TimeStep(5);
    bool alive = false;
    const float n = float(N());
    for (int i = 0; i < int(m_particles.size()); ++i) {
        Particle& p = m_particles[size_t(i)];
        p.UpdateParticle(t);
        if (!p.Alive()) {
            ++m_deadCount;
            continue;
        }
        alive = true;
        // The shown x starts at the screen's left edge and moves about 5 pixels an update,
        // wherever the particle itself is; the shown y follows the particle.
        float theta = n > 0 ? float(i) / n * 3.14f : 0;
        PointSprite& v = m_vertices[size_t(i)];
        float x = v.x + std::cos(theta) + 5;
        ShowAt(i, x, p.sngY + std::sin(theta));
    }
    return !alive;
}
