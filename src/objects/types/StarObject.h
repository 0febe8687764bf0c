#pragma once
// A star in a space scene: it looks and behaves as any object (a twinkle is an animation of its
// content); the type names it for the content and the saved progress.
#include "objects/ForwardingObject.h"

class StarObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
