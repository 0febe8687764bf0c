/*
 * Placement and motion for the galaxy and the wormhole, whose particles get no speed or
 * acceleration, so each stays where Reset put it and only fades.
 */
#include "effects/SwirlEffects.h"

#include <cmath>

void colGalaxy2::Reset(int i) {
    // For example, i = 0 gives 60·sin(20) ≈ 54.8; a negative s puts the particle on the opposite
    // side of the centre.
    float s = 60.0f * std::sin(20.0f / float(i + 1));
    Particle& p = m_particles[size_t(i)];
    p.ResetIt(m_x + s * std::cos(float(i)), m_y + s * std::sin(float(i)), 0, 0, 0, 0, kPointSize);
    float r = Rnd(), g = Rnd(), b = Rnd();
    p.ResetColor(r, g, b, 1.0f, 0.05f);
}

bool colGalaxy2::Update() {
    // The galaxy keeps no dead count: it is always drawn.
    return MoveLiving(TimeStep(1), false, [this](int i, const Particle& p) { ShowAt(i, p.sngX, p.sngY); });
}

void colWormhole::Reset(int i) {
    // Each rebirth of particle 0 widens the bands of the spiral by 10.
    if (i == 0) m_divisor += 10;
    int k = int(std::nearbyint(float(i) / m_divisor));
    // For example, with a divisor of 20 and i = 50, k = round(2.5) = 2 and r = 0.625·e² ≈ 4.62.
    float r = float(i) / 80.0f * std::exp(float(k % 3));
    Particle& p = m_particles[size_t(i)];
    p.ResetIt(m_x + r * std::cos(float(i)), m_y + r * std::sin(float(i)), 0, 0, 0, 0, kPointSize);
    p.ResetColor(1.0f, 0.6f, 0.3f, 1.0f, 0.02f);
}

bool colWormhole::Update() {
    float t = TimeStep(1);
    for (int i = 0; i < int(m_particles.size()); ++i) {
        Particle& p = m_particles[size_t(i)];
        p.UpdateParticle(t);
        // A reborn particle is shown at its new place in this same step.
        if (!p.Alive()) Reset(i);  // born again
        ShowAt(i, p.sngX, p.sngY);
    }
    return false;
}
