#pragma once
// A menu never has children; score values go to its children of type "scoring".
#include "objects/ForwardingObject.h"

class MenuObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
    void AddChildObject(GameObjectPtr) override {}
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
};
