#pragma once
// A wormhole: under the accelerated back end a never-ending swirl of particles stands in for the
// object (its picture and children are not drawn there); the surface and plain back ends show
// its picture as any object's. The swirl is made each time the object is turned on.
#include <memory>

#include "effects/SwirlEffects.h"
#include "objects/ForwardingObject.h"

class WormholeObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;

    // The swirl is centred on a 48 x 48 object at (xpos, ypos), in the object's own coordinates:
    // a parent's position does not move it.
    static constexpr int kCentreOffset = 24;
    static constexpr int kParticles = 100;

    void TurnOn() override;
    void RefreshDirectX(int offsetX, int offsetY) override;
    void Release(bool finalRelease) override;

    // The swirl made at the last TurnOn under the accelerated back end, if any.
    const colWormhole* Swirl() const { return m_swirl.get(); }

private:
    std::unique_ptr<colWormhole> m_swirl;
};
