#pragma once
// Forwards everything to the generic object: this type adds no behaviour of its own.
#include "objects/ForwardingObject.h"

class ToolObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
};
