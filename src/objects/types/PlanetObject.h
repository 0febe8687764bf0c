#pragma once
// A planet in a space scene: it looks and behaves as any object (its states, animations and
// scripts come from its content); the type names it for the content and the saved progress.
#include "objects/ForwardingObject.h"

class PlanetObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
