#pragma once
// A mini-game screen: score values go to its children of type "menu"; the outcome of the game
// ("done", "won", "lost") goes up to the logic layer unchanged.
#include "objects/ForwardingObject.h"

class SubgameObject : public ForwardingObject {
public:
    using ForwardingObject::ForwardingObject;
    void HandleMessage(const std::string& message, GameObject* child, bool verifyMode, bool& isValid) override;
};
