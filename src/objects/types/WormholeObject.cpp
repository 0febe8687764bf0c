#include "objects/types/WormholeObject.h"

#include "shell/Runtime.h"

void WormholeObject::TurnOn() {
    ForwardingObject::TurnOn();
    // Particle effects exist only where the accelerated back end draws them. Turned on again,
    // the wormhole starts a fresh swirl and drops the old one.
    if (!Inner().GetRuntime().useDirect3D) return;
    m_swirl = std::make_unique<colWormhole>(Inner().EffectsContext());
    m_swirl->ParticleCounts = kParticles;
    m_swirl->ReLocate(float(xpos() + kCentreOffset), float(ypos() + kCentreOffset));
    m_swirl->Begin();
}

void WormholeObject::RefreshDirectX(int /*offsetX*/, int /*offsetY*/) {
    // Neither the picture nor the children: the swirl is the wormhole. Before the first TurnOn
    // there is no swirl and nothing is drawn.
    if (!m_swirl) return;
    // The object may have moved since the last frame.
    m_swirl->ReLocate(float(xpos() + kCentreOffset), float(ypos() + kCentreOffset));
    m_swirl->Update();
    m_swirl->Render();
}

void WormholeObject::Release(bool finalRelease) {
    m_swirl.reset();  // its particles go with the object
    ForwardingObject::Release(finalRelease);
}
