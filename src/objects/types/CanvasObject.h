#pragma once
// Forwards everything to the generic object; its own behaviour is added where the type is built.
#include "objects/ForwardingObject.h"

class CanvasObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
