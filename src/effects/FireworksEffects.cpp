#include "effects/FireworksEffects.h"

#include <cmath>

namespace {

// Where on the burst ring particle i is shown: its distance from the centre (as a step beyond
// the ring radius) and on which side of the centre.
struct RingPlace {
    int beyond;
    float side;
};

RingPlace RingPlaceOf(int i) {
    if (i % 6 == 0) return {10, -1};
    if (i % 5 == 0) return {10, +1};
    if (i % 4 == 0) return {5, -1};
    if (i % 3 == 0) return {5, +1};
    if (i % 2 != 0) return {0, +1};
    return {0, -1};
}

}  // namespace

void BurstFireworks::Reset(int i) { ResetOnSpiral(i, 0.01f, 0.01f, m_decay); }

bool BurstFireworks::Update() {
    float t = TimeStep(5);
    m_ring += 4;
    const float n = float(N());
    return MoveLiving(t, true, [this, n](int i, const Particle&) {
        float theta = n > 0 ? float(i) / n * 3.14f : 0;
        RingPlace place = RingPlaceOf(i);
        float reach = place.side * float(m_ring + place.beyond);
        ShowAt(i, m_x + reach * std::cos(theta), m_y + reach * std::sin(theta));
    });
}

ParticleTexture colFireworks::Texture() const {
    switch (texVal) {
        case 2: return ParticleTexture::Music;
        case 3: return ParticleTexture::Flower;
        case 4: return ParticleTexture::Smiley;
        default: return ParticleTexture::Particle;
    }
}
